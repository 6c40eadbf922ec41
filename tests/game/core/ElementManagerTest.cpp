/*
 * Creates and releases elements through ElementManager, with and without a SimplePooling object in
 * the scene. The manager looks for a pool on its first use and keeps that answer, so a test has to
 * create its pool before the first InstantiateElement. Poolable components then go to the pool and
 * return to it. The others are copied from the template and destroyed on release.
 */
#include "support/EngineTest.h"

#include "engine/scene/Scene.h"
#include "game/core/ElementManager.h"
#include "game/core/SimplePooling.h"

using namespace game;

namespace {

// Has no IPoolable, so it is copied and destroyed even when a pool exists.
struct Card : eng::Component {};
// Differs from Card only by IPoolable, which is what makes the pool accept it.
struct PooledCard : eng::Component, IPoolable {};

class ElementManagerTest : public spytest::EngineTest {
protected:
    template <class T>
    T& makeTemplate(const std::string& name) {
        return eng::Scene::instance().createTemplate(name).addComponent<T>();
    }
    SimplePooling& makePool(std::vector<SimplePooling::ElementPrecache> prewarm = {}) {
        // The prewarm list must be there when the pool is created, so the object starts inactive.
        auto& o = eng::createObject("Pool");
        o.setActive(false);
        auto& pool = o.addComponent<SimplePooling>();
        pool.prewarm = std::move(prewarm);
        o.setActive(true);
        return pool;
    }
    // Creates the parent on first use and returns the same object afterwards, so tests that need
    // no parent add nothing to the scene.
    eng::Object& parent() { return parent_ ? *parent_ : *(parent_ = &eng::createObject("Parent")); }
    eng::Object* parent_ = nullptr;
};

TEST_F(ElementManagerTest, WithoutAPoolElementsAreCopiesAndReleasingDestroysThem) {
    auto& prefab = makeTemplate<Card>("Card");
    auto& manager = ElementManager::Instance();
    Card& a = manager.InstantiateElement(&parent().transform(), prefab);
    EXPECT_NE(&a, &prefab);
    EXPECT_EQ(a.object().parent(), &parent());
    // Copies made without a pool carry "(Clone)" in their name and pooled objects do not, so the
    // name shows which path was taken.
    EXPECT_EQ(a.object().name(), "Card(Clone)");
    EXPECT_FALSE(manager.hasPooling());

    eng::Handle<Card> now(a), later(manager.InstantiateElement(&parent().transform(), prefab));
    // With true the object is destroyed within the call. With false it lives until the frame ends.
    manager.RemoveElement(*now, true);
    EXPECT_FALSE(now);
    manager.RemoveElement(*later, false);
    EXPECT_TRUE(later);  // until the end of the frame
    frames(1);
    EXPECT_FALSE(later);
}

TEST_F(ElementManagerTest, APoolCreatedAfterTheFirstUseIsNeverAsked) {
    auto& prefab = makeTemplate<PooledCard>("Card");
    auto& manager = ElementManager::Instance();
    // This call finds no pool, and the manager remembers that. The pool made on the next line is
    // therefore never used, neither for creating nor for releasing.
    eng::Handle<PooledCard> first(manager.InstantiateElement(nullptr, prefab));
    auto& pool = makePool();
    PooledCard& second = manager.InstantiateElement(nullptr, prefab);
    EXPECT_EQ(second.object().name(), "Card(Clone)");
    manager.RemoveElement(second, true);
    EXPECT_TRUE(pool.pooling().empty());
    EXPECT_TRUE(first);
}

TEST_F(ElementManagerTest, ThePoolReusesReleasedObjectsLastInFirstOut) {
    auto& pool = makePool();
    auto& prefab = makeTemplate<PooledCard>("Card");
    auto& plain = makeTemplate<Card>("Plain");
    auto& manager = ElementManager::Instance();
    PooledCard& a = manager.InstantiateElement(&parent().transform(), prefab);
    EXPECT_TRUE(manager.hasPooling());
    PooledCard& b = manager.InstantiateElement(&parent().transform(), prefab);
    EXPECT_EQ(a.object().name(), "Card");
    EXPECT_EQ(a.object().parent(), &parent());
    manager.RemoveElement(b, true);
    // Pools are found by template name. The reference is kept, so the checks below see the lists
    // change as objects move between them.
    const auto& cards = pool.pooling().at("Card");
    EXPECT_EQ(cards.active.size(), 1u);
    ASSERT_EQ(cards.inactive.size(), 1u);
    EXPECT_FALSE(b.object().activeSelf());
    // A released object is switched off and moved under the pool's holder, so it no longer belongs
    // to its former parent.
    EXPECT_EQ(b.object().parent(), &pool.inactiveHolder()->object());

    PooledCard& again = manager.InstantiateElement(&parent().transform(), prefab);
    EXPECT_EQ(&again, &b);
    // This also needs each parent to be active, so it shows that the object has left the inactive
    // holder.
    EXPECT_TRUE(again.object().activeInHierarchy());
    EXPECT_TRUE(cards.inactive.empty());

    // Components that are not poolable take the fallback.
    eng::Handle<Card> copy(manager.InstantiateElement(nullptr, plain));
    EXPECT_EQ(copy->object().name(), "Plain(Clone)");
    manager.RemoveElement(*copy, true);
    EXPECT_FALSE(copy);
}

TEST_F(ElementManagerTest, PrewarmRegistersAtLeastOneAndLogsUnsupportedTemplates) {
    auto& prefab = makeTemplate<PooledCard>("Card");
    auto& plain = makeTemplate<Card>("Plain");
    // An object of the scene itself, unlike the two templates above.
    auto& own = eng::createObject("Own").addComponent<PooledCard>();
    eng::Handle<eng::Object> gone(eng::createObject("Gone"));
    // Leaves gone as an empty handle, to stand for a template that no longer exists.
    eng::destroyImmediate(*gone);
    auto& pool = makePool({{{eng::Handle<eng::Object>(prefab.object())}, 0, false},
                           {{eng::Handle<eng::Object>(plain.object()), gone}, 3, false},
                           {{eng::Handle<eng::Object>(own.object())}, 2, true}});
    // A count of 0 was asked for, yet one copy is made, so the name is registered.
    EXPECT_EQ(pool.pooling().at("Card").inactive.size(), 1u);
    EXPECT_EQ(log->count(eng::LogLevel::Error, "pooling tryed pool not supported object Plain"), 1u);
    // The shorter text also matches the line for Plain, so 2 means one line for Plain and one for
    // the destroyed object, whose name is empty. The count of 3 does not repeat the message.
    EXPECT_EQ(log->count(eng::LogLevel::Error, "pooling tryed pool not supported object "), 2u);
    // A scene template joins its own pool as the last of its copies.
    const auto& ownPool = pool.pooling().at("Own").inactive;
    // Two were asked for, and the scene object is one of them, so only one extra copy was made.
    ASSERT_EQ(ownPool.size(), 2u);
    EXPECT_EQ(ownPool.back().get(), &own.object());
    EXPECT_EQ(own.object().parent(), &pool.inactiveHolder()->object());
    EXPECT_FALSE(own.object().activeSelf());
}

} // namespace
