/*
 * Checks how an entity view runs its state stack and mediators, how an owner's list appends,
 * queries and removes its sub-entities, and how a prefab view swaps the instance it shows. Results
 * are read through a journal that the probes write to, through live views over the list, or
 * through handles that turn false once their object is destroyed. Ordinary destruction waits for
 * the end of the frame, so the tests step frames between asking for it and checking it. The
 * fixtures build their objects and templates in SetUp after the engine's own set-up has run.
 */
#include "support/EngineTest.h"

#include <iterator>
#include <memory>

#include "engine/scene/Scene.h"
#include "game/EntityProbes.h"
#include "game/entities/PrefabView.h"
#include "game/entities/SubentityList.h"
#include "game/entities/SubentityModel.h"

using namespace spytest;

class EntityViewTest : public EngineTest {};

// A component type the probe entity is not, so that asking for it can fail.
class OtherView : public eng::Component {};

TEST_F(EntityViewTest, MediatorsTickInRegistrationOrderWithTheStateStackFirst) {
    auto& e = eng::createObject("unit").addComponent<ProbeEntity>();
    EXPECT_EQ(e.behaviour(), nullptr) << "no stack before Init";
    EXPECT_EQ(e.CurrentBehaviourState(), nullptr);
    // The names have to be set before Init, which builds the mediators from them in this order.
    e.mediatorNames = {"combat", "stats"};
    e.Init(std::make_shared<ProbeModel>());
    e.behaviour()->Push(std::make_shared<ProbeState>(*e.journal, "state"), true);
    // Taking the journal also empties it, so the checks below see just what the frames add.
    e.journal->take();

    frames(1);
    EXPECT_EQ(e.journal->take(), "state.update, combat.update, stats.update");
    // The default frame above was too short to reach a physics step; a step of exactly
    // fixedDeltaTime reaches one. The fixed calls come before the updates, and the state has no
    // entry among them.
    eng::Loop::instance().step(eng::Time::fixedDeltaTime());
    EXPECT_EQ(e.journal->take(), "combat.fixed, stats.fixed, state.update, combat.update, stats.update");

    const auto journal = e.journal;  // e is gone after the frame
    // Destruction is deferred: the entity still gets its updates in the coming frame, and the
    // mediators are cleared after them.
    eng::destroy(e.object());
    frames(1, 0.001f);  // too short for a physics step
    EXPECT_EQ(journal->take(), "state.update, combat.update, stats.update, combat.clear, stats.clear")
        << "the stack's own clear leaves its states alone";
}

TEST_F(EntityViewTest, InitAgainDropsEveryEarlierMediatorUncleared) {
    auto& e = eng::createObject("unit").addComponent<ProbeEntity>();
    e.mediatorNames = {"old"};
    auto first = std::make_shared<ProbeModel>();
    e.Init(first);
    const auto firstStack = e.behaviour();
    e.mediatorNames = {"new"};
    const auto second = std::make_shared<ProbeModel>();
    const eng::Handle<ProbeEntity> got = e.InitAndGet<ProbeEntity>(second);
    EXPECT_EQ(got.get(), &e);
    EXPECT_EQ(e.Model(), second);
    EXPECT_NE(e.behaviour(), firstStack) << "a new stack";
    EXPECT_EQ(e.prepared, 2);
    // The journal has not been emptied since the first Init, so a lone "new.update" shows both
    // that the old mediator no longer ticks and that it was dropped without a clear entry.
    frames(1);
    EXPECT_EQ(e.journal->take(), "new.update");
    EXPECT_FALSE(e.InitAndGet<OtherView>(first)) << "not that type";
}

// ---- owner lists ----

class Spawner : public eng::Component {};

struct DropModel : game::SubentityModel<Spawner> {
    // The parameter hides the member of the same name, so value(value) sets the member from the
    // argument.
    explicit DropModel(eng::Handle<Spawner> owner, int value) : SubentityModel(std::move(owner)), value(value) {}
    int value;
};

class Drop : public game::EntityView<DropModel, Drop> {};

using DropList = game::SubentityList<Spawner, Drop, DropModel>;

class EntitySubentityTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        spawner = &eng::createObject("field").addComponent<Spawner>();
        // The owner stands away from the origin so that world and local positions differ: a drop
        // placed at local (1, 2, 3) would end up at world (11, 2, 3).
        spawner->transform().setPosition({10, 0, 0});
        // Being a template, the source is copied by Append; an ordinary scene object is taken over
        // as it is.
        source = &eng::Scene::instance().createTemplate("drop").addComponent<Drop>();
        list = std::make_unique<DropList>(eng::Handle<Spawner>(*spawner));
    }
    Drop& append(int value, std::optional<glm::vec3> at = std::nullopt) {
        return list->Append(std::make_shared<DropModel>(eng::Handle<Spawner>(*spawner), value), *source, nullptr, at,
                            std::nullopt, true);
    }
    // Walks the view from begin to end, so the filter runs against the list as it is at the time
    // of the call.
    static int count(const DropList::View& v) { return int(std::ranges::distance(v.begin(), v.end())); }

    Spawner* spawner = nullptr;
    Drop* source = nullptr;
    std::unique_ptr<DropList> list;
};

TEST_F(EntitySubentityTest, AppendInstantiatesUnderTheOwnerPlacesAndInitialises) {
    Drop& d = append(3, glm::vec3(1, 2, 3));
    EXPECT_NE(&d, source);
    EXPECT_EQ(d.object().parent(), &spawner->object());
    EXPECT_EQ(d.transform().position(), glm::vec3(1, 2, 3)) << "world position";
    ASSERT_TRUE(d.behaviour());
    EXPECT_EQ(d.Model()->value, 3);
    EXPECT_EQ(d.Model()->owner.get(), spawner);

    auto& loose = eng::createObject("loose").addComponent<Drop>();
    loose.transform().setPosition({5, 0, 5});
    Drop& adopted = list->Append(std::make_shared<DropModel>(eng::Handle<Spawner>(*spawner), 4), loose, nullptr,
                                 std::nullopt, std::nullopt, false);
    EXPECT_EQ(&adopted, &loose) << "not a template: the object itself";
    EXPECT_EQ(loose.object().parent(), &spawner->object());
    EXPECT_EQ(loose.transform().position(), glm::vec3(5, 0, 5)) << "moved keeping its world position";
}

TEST_F(EntitySubentityTest, QueriesAreLiveAndSkipTheSubjectAndDestroyedEntities) {
    Drop& a = append(1);
    Drop& b = append(2);
    // The views are made once and counted again after each change below. A null predicate means no
    // filter.
    const auto all = list->Find(nullptr);
    const auto even = list->Find([](Drop& d) { return d.Model()->value % 2 == 0; });
    const auto othersThanA = list->FindOthersFor(eng::Handle<Drop>(a), nullptr);
    EXPECT_EQ(count(all), 2);
    EXPECT_EQ(count(even), 1);
    EXPECT_EQ(count(othersThanA), 1);
    EXPECT_EQ(&*othersThanA.begin(), &b);

    append(4);
    EXPECT_EQ(count(all), 3) << "appended later, still seen";
    EXPECT_EQ(count(even), 2);
    EXPECT_EQ(count(othersThanA), 2);

    // The list is not told of this, yet its views skip the dead entity. Values 1 and 4 remain,
    // which gives the sum of 5.
    eng::destroyImmediate(b.object());
    EXPECT_EQ(count(all), 2);
    int seen = 0;
    for (Drop& d : *list) seen += d.Model()->value;
    EXPECT_EQ(seen, 5);
}

TEST_F(EntitySubentityTest, RemoveAndClearDestroyOnlyWhenAsked) {
    Drop& a = append(1);
    Drop& b = append(2);
    Drop& c = append(3);
    // Handles can be asked whether their object still lives; the references would dangle after
    // destruction.
    const eng::Handle<Drop> ha(a), hb(b), hc(c);
    list->Remove(a, false, 0.0f);
    // Both removals leave the list at once, so only c is counted below, while b's object lives on
    // for half a second.
    list->Remove(b, true, 0.5f);
    EXPECT_EQ(count(list->Find(nullptr)), 1);
    frames(1);
    EXPECT_TRUE(ha);
    EXPECT_TRUE(hb) << "destroyed after its delay";
    // With the frame before, 41 frames or about 0.68 s have passed, well beyond the delay of 0.5
    // s.
    frames(40);
    EXPECT_FALSE(hb);
    list->Clear(true);
    EXPECT_EQ(count(list->Find(nullptr)), 0);
    EXPECT_TRUE(hc) << "destroyed at the end of the frame";
    frames(1);
    EXPECT_FALSE(hc);
    // Removed earlier without destruction, a was no longer in the list and so was out of Clear's
    // reach.
    EXPECT_TRUE(ha);
}

// ---- shown template instance ----

class Rig : public eng::Component {};

class EntityPrefabViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        holder = &eng::createObject("holder");
        holder->transform().setPosition({0, 1, 0});
        pistol = eng::Handle<Rig>(eng::Scene::instance().createTemplate("pistol").addComponent<Rig>());
        rifle = eng::Handle<Rig>(eng::Scene::instance().createTemplate("rifle").addComponent<Rig>());
        // An offset on the template makes the later check for a zero local position prove that the
        // instance is reset to the holder.
        pistol->transform().setLocalPosition({3, 3, 3});
        view.holder = eng::Handle<eng::Transform>(holder->transform());
    }
    eng::Object* holder = nullptr;
    eng::Handle<Rig> pistol, rifle;
    game::PrefabView<Rig> view;
};

TEST_F(EntityPrefabViewTest, ShowsOneInstanceAtTheHolderAndReportsChanges) {
    bool updated = false;
    const auto shown = view.SetView(pistol, updated);
    EXPECT_TRUE(updated);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->object().parent(), holder);
    EXPECT_EQ(shown->transform().localPosition(), glm::vec3(0.0f));

    EXPECT_EQ(view.SetView(pistol, updated), shown);
    EXPECT_FALSE(updated) << "already shown";
    EXPECT_FALSE(view.CheckToChangeView(pistol));

    // A null template takes the shown instance away, which counts as a change.
    EXPECT_TRUE(view.CheckToChangeView(nullptr, updated));
    EXPECT_TRUE(updated);
    EXPECT_FALSE(view.HasElement());
    frames(1);
    EXPECT_FALSE(shown) << "not caching: destroyed";
    EXPECT_FALSE(view.CheckToChangeView(nullptr)) << "two absent templates are equal";
}

TEST_F(EntityPrefabViewTest, CachingHidesAndReusesEarlierInstances) {
    view.isCaching = true;
    bool updated = false;
    const auto first = view.SetView(pistol, updated);
    const auto second = view.SetView(rifle, updated);
    // Lets any pending destruction happen, so that a live first handle proves the instance was
    // kept.
    frames(1);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->object().activeSelf());
    EXPECT_EQ(view.SetView(pistol, updated), first) << "the hidden one comes back";
    EXPECT_TRUE(first->object().activeSelf());
    EXPECT_FALSE(second->object().activeSelf());
    // Hidden instances stay under the holder, and showing the pistol again made no third one.
    EXPECT_EQ(holder->childCount(), 2u);

    eng::destroyImmediate(second->object());
    const auto again = view.SetView(rifle, updated);
    EXPECT_TRUE(again) << "a destroyed cached instance is replaced";
    EXPECT_NE(again, second);

    view.holder = nullptr;
    EXPECT_FALSE(view.SetView(pistol, updated)) << "no holder: nothing shown";
    // The change from the rifle is still reported although no instance could be shown.
    EXPECT_TRUE(updated);
}
