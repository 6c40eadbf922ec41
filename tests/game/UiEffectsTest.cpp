// Effects: placed and self-destroying effects, bursts with counts, the fly-and-append flight, and
// end actions that survive a pause, a quit or a teardown in the middle of a flight.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/core/Loop.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/AppendEffect.h"
#include "game/ui/BaseEffectStatic.h"
#include "game/ui/BurshEffect.h"
#include "game/ui/DravikUISet.h"
#include "game/ui/SimpleNavigation.h"
#include "support/EngineTest.h"

using namespace game;

namespace {

// A minimal controller for flight targets: the Append trigger leads from any state to Pop. No
// transition leads out of Pop, so the state still shows later that the target was poked.
const char* kTargetController = R"({"controllers": [{"name": "Target",
  "parameters": [{"name": "Append", "type": "trigger"}],
  "layers": [{"name": "Base", "states": [{"name": "Idle"}, {"name": "Pop", "length": 0.2}],
              "anyState": [{"to": "Pop", "conditions": [{"parameter": "Append"}]}]}]}]})";

// Provides a navigation with a holder for effects, a flight template with easily computed motion,
// and a UI set that uses this template as its default. Tests alter the template or make instances
// from it.
class UiEffectsTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::AnimationLibrary::instance().loadControllers(nlohmann::json::parse(kTargetController), "test");
        // Effects made from a template are put under the navigation's effects holder, so both must
        // exist before the first effect is made.
        eng::Scene::instance().load([&] {
            eng::Object& root = eng::createObject("Navigation");
            eng::Object& effects = eng::createObject("Effects");
            effects.setParent(&root, false);
            navigation = &root.addComponent<SimpleNavigation>();
            navigation->effectsHolder = eng::Handle<eng::Object>(effects);
        });
        fly = &makeFlyTemplate();
        ui = std::make_shared<DravikUISet>();
        // AnimationFlyAppend uses this template when it is given no other.
        ui->prefabDefaultAppendEffect = eng::Handle<AppendEffect>(*fly);
    }

    // Flies for 0.5 s in a straight line, bursting particles at its end.
    AppendEffect& makeFlyTemplate() {
        // A template serves only as a pattern; the effects that fly are copies of it.
        eng::Object& t = eng::Scene::instance().createTemplate("Fly");
        auto& effect = t.addComponent<AppendEffect>();
        effect.LiveTime = 0.5f;
        // Linear from 0 to 1, so the share of time flown equals the share of the way. The scale
        // curve stays at 1 throughout.
        effect.positionOffsetCurve = eng::AnimationCurve::linear(0, 0, 1, 1);
        effect.scaleCurve = eng::AnimationCurve::linear(0, 1, 1, 1);
        eng::Object& burst = eng::Scene::instance().createTemplate("Burst");
        effect.particlesOnDestroy = eng::Handle<eng::ParticleSystem>(burst.addComponent<eng::ParticleSystem>());
        return effect;
    }
    // Creates a target at the given point whose animator can take the Append trigger.
    eng::Transform& makeTarget(glm::vec3 at) {
        eng::Object& o = eng::createObject("Target");
        o.transform().setPosition(at);
        o.addComponent<eng::Animator>().setController(eng::AnimationLibrary::instance().controller("Target"));
        return o.transform();
    }
    // Returned as a plain component, the form in which a flight takes its element.
    eng::Component& makeElement() {
        eng::Object& o = eng::createObject("Coin");
        return o.addComponent<eng::RectTransform>();
    }

    SimpleNavigation* navigation = nullptr;
    AppendEffect* fly = nullptr;
    std::shared_ptr<DravikUISet> ui;
};

TEST_F(UiEffectsTest, AnEffectWithoutAutoDestroyStaysAndOneWithItGoesAfterItsLife) {
    eng::Object& t = eng::Scene::instance().createTemplate("Glow");
    t.addComponent<eng::ParticleSystem>();
    auto& glow = t.addComponent<BaseEffect>();
    // Two copies of one template, so the difference in their fate comes from the arguments to Show
    // alone.
    BaseEffect& kept = BaseEffectStatic::MakeSimpleEffectFromPrefab(glow);
    BaseEffect& brief = BaseEffectStatic::MakeSimpleEffectFromPrefab(glow);
    EXPECT_FALSE(kept.object().activeSelf());  // made switched off
    EXPECT_TRUE(navigation->GetEffectParent().object().activeInHierarchy());  // the holder stays on
    EXPECT_EQ(kept.object().parent(), &navigation->GetEffectParent().object());
    // The override has to come before Show, which starts the particles with it.
    kept.SetOverrideDuration(1.5f).Show({1, 2, 3}, false, false);
    brief.Show({1, 2, 3}, true, true);
    EXPECT_TRUE(kept.object().activeSelf());
    EXPECT_EQ(kept.transform().position(), glm::vec3(1, 2, 3));
    // This call moves the effect to z = -5 whatever the given depth; the one above kept its 3.
    EXPECT_EQ(brief.transform().position(), glm::vec3(1, 2, -5));
    EXPECT_FLOAT_EQ(kept.getComponent<eng::ParticleSystem>()->duration, 1.5f);
    EXPECT_TRUE(kept.getComponent<eng::ParticleSystem>()->isPlaying());
    // The brief effect is destroyed during the frames below, and its reference must not be used
    // after that.
    eng::Handle<BaseEffect> keptHandle(kept), briefHandle(brief);
    // The life is 5 s: still there at 4.9 s, gone at 5.1 s. The kept one outlasts 15 s.
    frames(49, 0.1f);
    EXPECT_TRUE(briefHandle);
    frames(2, 0.1f);
    EXPECT_FALSE(briefHandle);
    frames(100, 0.1f);
    EXPECT_TRUE(keptHandle);
}

// One row of the burst table: the tag to look for, whether an object with it is in the scene,
// where the burst should show and whether a warning is due.
struct BurstCase {
    const char* pointTag;
    bool spotExists;
    glm::vec3 expected;
    bool warns;
};

// Names a row by its tag in the test output.
std::ostream& operator<<(std::ostream& os, const BurstCase& c) { return os << "tag '" << c.pointTag << "'"; }

class UiBurstTest : public UiEffectsTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(UiBurstTest, ABurstShowsAtItsTaggedPointOrElseAtTheGivenOne) {
    const BurstCase c = GetParam();
    if (c.spotExists) {
        eng::Object& spot = eng::createObject("Spot");
        // Tagged before Show is called, since the point is looked up there.
        spot.setTag("Spot");
        spot.transform().setPosition({7, 8, 9});
    }
    eng::Object& t = eng::Scene::instance().createTemplate("Burst");
    // Two bursts, so the test can tell that the count changes the first and leaves the second
    // alone.
    t.addComponent<eng::ParticleSystem>().bursts = {{0.5f, 30, 1, 0.01f}, {1.0f, 10, 1, 0.01f}};
    auto& pattern = t.addComponent<BurshEffect>();
    pattern.pointTag = c.pointTag;
    BurshEffect& burst = BaseEffectStatic::MakeSimpleEffectFromPrefab(pattern);
    // The first burst moves from 0.5 s to 0 and its 30 particles become 12.
    burst.Show({1, 2, 3}, 12);
    EXPECT_EQ(burst.transform().position(), c.expected);
    EXPECT_EQ(log->count(eng::LogLevel::Warning, "no scene object tagged"), c.warns ? 1u : 0u);
    const auto& bursts = burst.getComponent<eng::ParticleSystem>()->bursts;
    EXPECT_EQ(bursts[0], (eng::ParticleBurst{0.0f, 12, 1, 0.01f}));  // the count replaces the first burst
    EXPECT_EQ(bursts[1].count, 10);
}

// No tag uses the given point silently, a tag that is found uses the object's place, and a tag
// without an object falls back to the given point with a warning. The depth is -5 in all three.
INSTANTIATE_TEST_SUITE_P(Points, UiBurstTest,
                         ::testing::Values(BurstCase{"", false, {1, 2, -5}, false},
                                           BurstCase{"Spot", true, {7, 8, -5}, false},
                                           BurstCase{"Spot", false, {1, 2, -5}, true}));

TEST_F(UiEffectsTest, ARepeatingBurstRepeatsItsFirstBurstCountTimes) {
    eng::Object& t = eng::Scene::instance().createTemplate("Sparks");
    t.addComponent<eng::ParticleSystem>().bursts = {{0.2f, 30, 1, 0.05f}};
    auto& pattern = t.addComponent<BurshEffect>();
    // In this mode the count goes to the repeats instead of the particles: 1 becomes 4, while the
    // start, the 30 particles and the interval stay as they were.
    pattern.counterType = BurshEffect::CounterType::EmmisionRepeat;
    BurshEffect& sparks = BaseEffectStatic::MakeSimpleEffectFromPrefab(pattern);
    sparks.Show({0, 0, 0}, 4);
    EXPECT_EQ(sparks.getComponent<eng::ParticleSystem>()->bursts[0], (eng::ParticleBurst{0.2f, 30, 4, 0.05f}));
}

TEST_F(UiEffectsTest, TheFlightCarriesTheElementToItsTargetAndPokesItsAnimator) {
    eng::Transform& target = makeTarget({10, 20, 30});
    eng::Component& element = makeElement();
    AppendEffect& effect = BaseEffectStatic::MakeSimpleEffectFromPrefab(*fly);
    auto ended = std::make_shared<int>(0);
    // The last argument is a delay. With 0.2 s of waiting and 0.5 s of flight the end is at 0.7 s.
    effect.Show(element, eng::Handle<eng::Transform>(target), [ended] { ++*ended; }, 0.2f);
    // Show takes the element over at once: it is renamed and hung under the effect, so it travels
    // with the effect and is destroyed with it.
    EXPECT_EQ(element.object().name(), "Item");
    EXPECT_EQ(element.object().parent(), &effect.object());
    EXPECT_EQ(effect.EndPosition(), glm::vec3(10, 20, 0));  // the target's z is cleared
    // Effect and element are gone before the test ends, so only these handles may be asked about
    // them later.
    eng::Handle<AppendEffect> alive(effect);
    eng::Handle<eng::Object> item(element.object());
    // At 0.15 s, inside the delay of 0.2 s, nothing has moved.
    frames(3, 0.05f);  // still in its delay
    EXPECT_EQ(effect.transform().position(), effect.StartPosition());
    // At 0.5 s the flight has used 0.3 of its 0.5 s, so x should be near 6 of 10. The bounds are
    // wide enough for a frame more or less.
    frames(7, 0.05f);  // about half the flight
    EXPECT_GT(effect.transform().position().x, 3.0f);
    EXPECT_LT(effect.transform().position().x, 8.0f);
    EXPECT_EQ(*ended, 0);
    // At 0.85 s the flight is over and its end action has run once.
    frames(7, 0.05f);
    EXPECT_EQ(*ended, 1);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(item);
    EXPECT_EQ(target.object().getComponent<eng::Animator>()->currentStateName(0), "Pop");
    // The flight template has no particles of its own, so what is found here is the burst left at
    // its end.
    eng::ParticleSystem* particles = eng::findObjectOfType<eng::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    eng::Handle<eng::ParticleSystem> burst(*particles);
    // Runs 3.05 s, just past the burst's life.
    frames(61, 0.05f);
    EXPECT_FALSE(burst);  // gone 3 s later
    EXPECT_EQ(*ended, 1);
}

TEST_F(UiEffectsTest, AFlightThatKeepsTheTargetDepthEndsAtItsZ) {
    // Set on the template before the copy is made, so the copy starts with it.
    fly->clearZpositionTarget = false;
    AppendEffect& effect = BaseEffectStatic::MakeSimpleEffectFromPrefab(*fly);
    // Uses the form of Show that takes a point instead of a target object, with an empty end
    // action.
    effect.Show(makeElement(), glm::vec3(1, 2, 3), {}, 0.0f);
    EXPECT_EQ(effect.EndPosition(), glm::vec3(1, 2, 3));
}

TEST_F(UiEffectsTest, FlyAppendWithoutTargetFliesToTheOriginAndReportsAfterOnePointFiveSeconds) {
    auto ended = std::make_shared<int>(0);
    eng::Component& element = makeElement();
    // Neither a target nor a default point is given, so the flight goes to the origin.
    ui->AnimationFlyAppend(element, {4, 5, 6}, {}, [ended] { ++*ended; });
    // The call returns no effect; it is found through the element, which now hangs under it.
    auto* effect = element.object().getComponentInParent<AppendEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->StartPosition(), glm::vec3(4, 5, 6));
    EXPECT_EQ(effect->EndPosition(), glm::vec3(0, 0, 0));
    // At 1.4 s the report is still due and at 1.6 s it has come. The flight itself lasts only 0.5
    // s here, so the report does not simply follow its end.
    frames(14, 0.1f);
    EXPECT_EQ(*ended, 0);
    frames(2, 0.1f);
    EXPECT_EQ(*ended, 1);
    frames(20, 0.1f);
    EXPECT_EQ(*ended, 1);

    // A default target point serves when there is no target.
    eng::Component& other = makeElement();
    ui->AnimationFlyAppend(other, {0, 0, 0}, {}, {}, {}, glm::vec3(3, 3, 3));
    // The default point loses its depth just as a target does: z goes from 3 to 0.
    EXPECT_EQ(other.object().getComponentInParent<AppendEffect>()->EndPosition(), glm::vec3(3, 3, 0));
}

// The ways to cut a flight short. The order matters, because the names below are looked up by
// value.
enum class Cut { Pause, Quit, DestroyEffect, Teardown };

std::ostream& operator<<(std::ostream& os, Cut c) {
    // A new kind of cut needs its name at the same position here and an entry in the list of
    // values at the bottom.
    const char* names[] = {"pause", "quit", "effect destroyed", "teardown"};
    return os << names[static_cast<int>(c)];
}

class UiPendingEndTest : public UiEffectsTest, public ::testing::WithParamInterface<Cut> {};

// Holds two end actions open at once, the delayed report of a fly-append and the action of a
// direct flight. It then cuts both short and checks that each has run exactly once.
TEST_P(UiPendingEndTest, EndActionsCutShortRunOnceAtOnceAndNeverAgain) {
    // The counters are shared with the actions, so they can still be read after a teardown has
    // destroyed the engine's objects.
    auto handedOver = std::make_shared<int>(0);
    auto flown = std::make_shared<int>(0);
    eng::Component& coin = makeElement();
    ui->AnimationFlyAppend(coin, {0, 0, 0}, eng::Handle<eng::Transform>(makeTarget({1, 1, 0})), [handedOver] { ++*handedOver; });
    AppendEffect& direct = BaseEffectStatic::MakeSimpleEffectFromPrefab(*fly);
    direct.Show(makeElement(), glm::vec3(2, 2, 0), [flown] { ++*flown; }, 0.0f);
    // At 0.3 s neither the flight of 0.5 s nor the report at 1.5 s is due, so both are still
    // pending.
    frames(3, 0.1f);
    ASSERT_EQ(*handedOver + *flown, 0);

    switch (GetParam()) {
    // A pause and a quit run both actions inside the call; no frame passes before the checks
    // below.
    case Cut::Pause: eng::Loop::instance().setPaused(true); break;
    case Cut::Quit: eng::Loop::instance().quit(); break;
    case Cut::DestroyEffect:
        // Destroying the effects cuts only the flights. The report runs on its own time and
        // arrives during the 15 frames, which reach 1.9 s in all.
        eng::destroy(coin.object().getComponentInParent<AppendEffect>()->object());
        eng::destroy(direct.object());
        frames(1);
        // The fly-append's report is still to come; the flights' own actions came at once.
        EXPECT_EQ(*flown, 1);
        frames(15, 0.1f);
        break;
    // The reset must run what is pending while it takes the engine down, since no later frame
    // could.
    case Cut::Teardown: eng::Engine::reset(); break;
    }
    EXPECT_EQ(*handedOver, 1);
    EXPECT_EQ(*flown, 1);
    // The scene and its objects are gone after a reset, so the rest applies to the other cuts
    // only.
    if (GetParam() == Cut::Teardown) return;
    eng::Loop::instance().setPaused(false);
    // Another 4 s pass the moments at which both actions would have come by themselves, so a
    // second run would show up here.
    frames(40, 0.1f);
    EXPECT_EQ(*handedOver, 1);
    EXPECT_EQ(*flown, 1);
    // An action that has run must also leave the pending list, or a later pause or quit could run
    // it again.
    EXPECT_EQ(PendingEndActions::Instance().PendingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cuts, UiPendingEndTest, ::testing::Values(Cut::Pause, Cut::Quit, Cut::DestroyEffect, Cut::Teardown));

} // namespace
