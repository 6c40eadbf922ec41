/*
 * Pins down the order in which components get their hooks: creation and enabling at once, start
 * before the first tick, then the physics, update and late phases. Test components write to a
 * shared journal or act on the scene from inside a hook, and the tests drive frames of a fixed
 * length and compare what take() returns. Since take() also empties the journal, each comparison
 * covers only what happened since the previous one. The frame length matters, because it decides
 * whether a physics step falls into a frame.
 */
#include <stdexcept>

#include "SceneRecorder.h"
#include "support/EngineTest.h"

using namespace eng;
using namespace scenetest;

namespace {

class SceneLifecycleTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal().clear();
    }
    // 1/100 s frames: a physics step every other frame.
    void frame() { frames(1, 0.01f); }
};

class Early : public Recorder {
public:
    // A lower order runs earlier: Early's hooks come before those of a plain Recorder, even one
    // created sooner.
    static constexpr int hookOrder = -10;
};

class Thrower : public Component {
public:
    int updates = 0;
    void update() override {
        // Counted before the throw, so the number shows that the hook is called again after it has
        // failed.
        ++updates;
        throw std::runtime_error("boom");
    }
};

// Adds a Recorder to "B" from its first update.
class Spawner : public Component {
public:
    Handle<Object> target;
    void update() override {
        if (target) {
            target->addComponent<Recorder>();
            // Clearing the handle limits this to one Recorder, however many updates follow.
            target = nullptr;
        }
    }
};

// Makes an object in its creation hook and wakes `sleeper` from its start.
class Builder : public Recorder {
public:
    Handle<Object> sleeper;
    void awake() override {
        Recorder::awake();
        // The new object's awake and enable run inside this call, and so land between this
        // component's own awake and enable.
        createObject("Made").addComponent<Recorder>();
    }
    void start() override {
        Recorder::start();
        // Wakes an object while the start pass is under way, to show that it can still join that
        // pass.
        if (sleeper) sleeper->setActive(true);
    }
};

class Shy : public Recorder {
public:
    void onBecameVisible() override {
        // Noted before the throw, so the journal proves the call and the log proves the failure
        // was caught.
        note("visible");
        throw std::logic_error("seen");
    }
};

} // namespace

TEST_F(SceneLifecycleTest, CreationAndEnableRunInsideAddComponentAndStartBeforeTheFirstTick) {
    Object& a = createObject("A");
    a.addComponent<Recorder>();
    EXPECT_EQ(take(), (Lines{"A.awake", "A.enable"}));
    frame();  // 0.01 s: no physics step yet
    EXPECT_EQ(take(), (Lines{"A.start", "A.update", "A.late"}));
    frame();
    EXPECT_EQ(take(), (Lines{"A.fixed", "A.update", "A.late"}));
}

TEST_F(SceneLifecycleTest, StartComesAtTheHeadOfThePhysicsPhaseWhenAStepRuns) {
    createObject("A").addComponent<Recorder>();
    take();
    // 0.05 s holds two steps of 0.02 s, with 0.01 s left over. Start still runs just once, ahead
    // of both.
    frames(1, 0.05f);  // two physics steps
    EXPECT_EQ(take(), (Lines{"A.start", "A.fixed", "A.fixed", "A.update", "A.late"}));
}

TEST_F(SceneLifecycleTest, ObjectCreatedInactiveIsCreatedAtFirstActivationOnly) {
    Object& a = createObject("A");
    a.setActive(false);
    a.addComponent<Recorder>();
    // The object is inactive, but this frame still counts 0.01 s towards the next physics step.
    frame();
    EXPECT_TRUE(take().empty());
    a.setActive(true);
    EXPECT_EQ(take(), (Lines{"A.awake", "A.enable"}));
    a.setActive(false);
    a.setActive(true);
    // Awake does not repeat on the second activation. No frame has run since the first one, so
    // start is still due.
    EXPECT_EQ(take(), (Lines{"A.disable", "A.enable"}));
    frame();  // the second 0.01 s frame: a physics step, with the start ahead of it
    EXPECT_EQ(take(), (Lines{"A.start", "A.fixed", "A.update", "A.late"}));
}

TEST_F(SceneLifecycleTest, ChildOfInactiveParentWakesWhenTheParentActivates) {
    Object& parent = createObject("P");
    parent.setActive(false);
    Object& child = createObject("C");
    child.setParent(&parent);
    child.addComponent<Recorder>();
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag stays true; only the parent's state holds back its creation.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_TRUE(take().empty());
    parent.setActive(true);
    EXPECT_EQ(take(), (Lines{"C.awake", "C.enable"}));
}

TEST_F(SceneLifecycleTest, DisabledComponentIsCreatedButNeitherEnabledNorStartedNorTicked) {
    Object& a = createObject("A");
    a.setActive(false);
    // The component is added while the object is inactive, so it can be disabled before its hooks
    // would have run.
    Recorder& r = a.addComponent<Recorder>();
    r.setEnabled(false);
    a.setActive(true);
    EXPECT_EQ(take(), (Lines{"A.awake"}));
    frames(3, 0.01f);
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(r.isActiveAndEnabled());
    r.setEnabled(true);
    EXPECT_EQ(take(), (Lines{"A.enable"}));
    frame();
    // Three frames plus this one make 0.04 s, so the second physics step falls here, after the
    // delayed start.
    EXPECT_EQ(take(), (Lines{"A.start", "A.fixed", "A.update", "A.late"}));
}

TEST_F(SceneLifecycleTest, ComponentEnabledDuringFrameHooksStartsAtTheHeadOfTheLatePhase) {
    Object& b = createObject("B");
    Spawner& s = createObject("S").addComponent<Spawner>();
    s.target = b;
    frame();
    // B is enabled during the update phase: it gets no update in this frame, but it is started
    // before its first late update.
    EXPECT_EQ(take(), (Lines{"B.awake", "B.enable", "B.start", "B.late"}));
    frame();
    EXPECT_EQ(take(), (Lines{"B.fixed", "B.update", "B.late"}));
}

TEST_F(SceneLifecycleTest, SceneLoadRunsEveryCreationBeforeAnyStart) {
    // Creation hooks are held back until the callback returns, which is why the journal is still
    // empty inside it.
    Scene::instance().load([&] {
        createObject("A").addComponent<Recorder>();
        Object& b = createObject("B");
        b.addComponent<Recorder>();
        b.setActive(false);
        createObject("C").addComponent<Recorder>();
        EXPECT_TRUE(journal().empty());
    });
    // B was switched off before the load ended, so it is not created at all.
    EXPECT_EQ(take(), (Lines{"A.awake", "A.enable", "C.awake", "C.enable"}));
    frame();
    EXPECT_EQ(take("start"), (Lines{"A.start", "C.start"}));
}

TEST_F(SceneLifecycleTest, HooksRunByTypeOrderThenCreationOrder) {
    createObject("A").addComponent<Recorder>();
    createObject("B").addComponent<Early>();
    createObject("C").addComponent<Recorder>();
    createObject("D").addComponent<Early>();
    take();
    frame();
    // Both Early components lead, although A was created first; within one type order, creation
    // order decides.
    EXPECT_EQ(take("start"), (Lines{"B.start", "D.start", "A.start", "C.start"}));
    frame();
    EXPECT_EQ(take("update"), (Lines{"B.update", "D.update", "A.update", "C.update"}));
}

TEST_F(SceneLifecycleTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    Thrower& t = createObject("T").addComponent<Thrower>();
    // Added after the Thrower, so A's updates show that the frame continues past the exception.
    createObject("A").addComponent<Recorder>();
    take();
    frame();
    frame();
    EXPECT_EQ(take("update"), (Lines{"A.update", "A.update"}));
    EXPECT_EQ(t.updates, 2);
    EXPECT_EQ(log->count(LogLevel::Error, "runtime_error: boom"), 2u);
}

TEST_F(SceneLifecycleTest, PauseAndQuitReachOnlyEnabledComponentsOnActiveObjects) {
    createObject("A").addComponent<Recorder>();
    Object& b = createObject("B");
    b.addComponent<Recorder>();
    b.setActive(false);
    createObject("C").addComponent<Recorder>().setEnabled(false);
    // Drops the creation lines and the disable lines of B and C, so that only the three loop
    // events remain.
    take();
    Loop::instance().setPaused(true);
    Loop::instance().setPaused(false);
    Loop::instance().quit();
    EXPECT_EQ(take(), (Lines{"A.pause", "A.resume", "A.quit"}));
}

TEST_F(SceneLifecycleTest, ActiveTokenFollowsEnableAndLifeTokenFollowsDestroy) {
    Object& a = createObject("A");
    Recorder& r = a.addComponent<Recorder>();
    std::weak_ptr<const void> life = r.lifeToken();
    // Only weak pointers are kept here, because a strong copy would keep a token alive and hide
    // its expiry.
    std::weak_ptr<const void> active = r.activeToken();
    EXPECT_FALSE(active.expired());
    r.setEnabled(false);
    EXPECT_TRUE(active.expired());
    r.setEnabled(true);
    // Enabling again issues a new token; the earlier one stays expired, so work tied to it does
    // not come back.
    std::weak_ptr<const void> renewed = r.activeToken();
    EXPECT_FALSE(renewed.expired());
    a.setActive(false);
    EXPECT_TRUE(renewed.expired());
    EXPECT_FALSE(life.expired());
    destroyImmediate(a);
    // `r` must not be used after the destroy; the weak pointer can still be asked.
    EXPECT_TRUE(life.expired());
}

TEST_F(SceneLifecycleTest, ObjectsMadeAndWokenByHooksJoinTheSameFrame) {
    Object& sleeper = createObject("S");
    sleeper.setActive(false);
    sleeper.addComponent<Recorder>();
    createObject("W").addComponent<Builder>().sleeper = sleeper;
    EXPECT_EQ(take(), (Lines{"W.awake", "Made.awake", "Made.enable", "W.enable"}));
    frame();
    // S.start follows Made.start although S's component is older, because S was woken only during
    // W.start. Updates and late updates return to creation order: S, W, Made.
    EXPECT_EQ(take(), (Lines{"W.start", "S.awake", "S.enable", "Made.start", "S.start", "S.update", "W.update",
                             "Made.update", "S.late", "W.late", "Made.late"}));
}

TEST_F(SceneLifecycleTest, ReportsSentToAnObjectReachOnlyItsEnabledComponentsAndAreGuarded) {
    Object& a = createObject("A");
    a.addComponent<Shy>();
    a.addComponent<Shy>().setEnabled(false);
    a.addComponent<Recorder>();
    take();
    Scene::instance().sendToObject(a, &Component::onBecameVisible);
    Scene::instance().sendToObject(a, &Component::onApplicationPause, true);
    // One "visible" from the enabled Shy, since Recorder writes nothing for that hook. The pause
    // reaches both enabled components, hence two lines.
    EXPECT_EQ(take(), (Lines{"A.visible", "A.pause", "A.pause"}));
    EXPECT_EQ(log->count(LogLevel::Error, "logic_error: seen"), 1u);
}
