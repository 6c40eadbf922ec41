/*
 * Pins what happens when objects and components are destroyed, and in which order their hooks run.
 * Recorder components write lines such as "P.update" to a shared journal; take() empties it, so
 * each comparison covers only what happened since the last one. A plain destroy waits for a pass
 * at the end of the frame or for its delay, so those tests run frames afterwards, while
 * destroyImmediate has finished when it returns. Handles are used to see whether a target is gone,
 * as they can still be asked after it is destroyed.
 */
#include <algorithm>

#include "SceneRecorder.h"
#include "support/EngineTest.h"

using namespace eng;
using namespace scenetest;

namespace {

class SceneDestroyTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The journal is shared between tests, so lines left by an earlier one would spoil the
        // comparisons.
        journal().clear();
    }
};

// Notes in its hooks whether handles to itself and to `other` still resolve.
class HandleProbe : public Component {
public:
    Handle<Object> other;
    void note(const char* hook) {
        // The handle is made inside the hook, so this also checks that a component being torn down
        // can still give out a working handle.
        Handle<HandleProbe> self(*this);
        journal().push_back(std::string(hook) + (self ? " self" : " -") + (other ? " other" : " -"));
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

// Destroys its own object from its update.
class SelfDestroyer : public Recorder {
public:
    // Chooses between removal in the middle of the update pass and removal at the end of the
    // frame. Either way, destroying is the last thing update does, because this component goes
    // with its object.
    bool immediate = true;
    void update() override {
        Recorder::update();
        if (immediate)
            destroyImmediate(object());
        else
            destroy(object());
    }
};

// Destroys `next` from its own destroy hook.
class Chain : public Recorder {
public:
    Handle<Object> next;
    void onDestroy() override {
        Recorder::onDestroy();
        // This request arrives while the destroy pass is already running.
        if (next) destroy(*next);
    }
};

} // namespace

TEST_F(SceneDestroyTest, DestroyWaitsForTheEndOfFramePassAndTakesTheWholeTree) {
    Object& p = createObject("P");
    p.addComponent<Recorder>();
    Object& c = createObject("C");
    c.setParent(&p);
    c.addComponent<Recorder>();
    Handle<Object> hp(p), hc(c);
    frames(1);
    take();
    destroy(p);
    // Until the pass runs the object is still whole: its handle resolves, searches find its
    // components and its child stays attached.
    EXPECT_TRUE(hp);
    EXPECT_EQ(findObjectsOfType<Recorder>().size(), 2u);
    EXPECT_EQ(p.childCount(), 1u);
    frames(1);  // still ticked this frame, then the pass
    // Within the pass the whole tree is disabled before any of it is destroyed, parent before
    // child both times.
    EXPECT_EQ(take(), (Lines{"P.fixed", "C.fixed", "P.update", "C.update", "P.late", "C.late", "P.disable", "C.disable", "P.destroy",
                             "C.destroy"}));
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_EQ(findObjectOfType<Recorder>(true), nullptr);
    EXPECT_TRUE(Scene::instance().rootObjects().empty());
}

TEST_F(SceneDestroyTest, DestroyImmediateDetachesAtOnce) {
    Object& p = createObject("P");
    Object& c = createObject("C");
    c.setParent(&p);
    c.addComponent<Recorder>();
    Handle<Object> hc(c);
    take();
    // No frame runs in this test, so the hooks, the dead handle and the parent's empty child list
    // all come from this call.
    destroyImmediate(c);
    EXPECT_EQ(take(), (Lines{"C.disable", "C.destroy"}));
    EXPECT_FALSE(hc);
    EXPECT_EQ(p.childCount(), 0u);
    EXPECT_EQ(findObjectOfType<Recorder>(true), nullptr);
}

// Clearing a holder: every child (and its own children) goes at once, first to last, each with
// its hooks; a child that a sibling's hook destroys goes once; children that a hook adds stay.
TEST_F(SceneDestroyTest, DestroyChildrenImmediateClearsTheHolderInOrder) {
    Object& holder = createObject("H");
    holder.addComponent<Recorder>();
    std::vector<Handle<Object>> kids;
    for (const char* name : {"A", "B", "C"}) {
        Object& k = createObject(name);
        k.setParent(&holder);
        k.addComponent<Recorder>();
        kids.emplace_back(k);
    }
    Object& grandchild = createObject("A1");
    grandchild.setParent(kids[0].get());
    grandchild.addComponent<Recorder>();
    // Added last, so the grandchild is kids[3] and the indices 0 to 2 still mean A, B and C.
    kids.emplace_back(grandchild);
    // B's destroy hook destroys C at once and adds a new child to the holder.
    class Meddler : public Component {
    public:
        // The victim is a sibling that the clearing has yet to reach, so the holder's child list
        // changes while it is being worked through.
        Handle<Object> victim, holder;
        void onDestroy() override {
            if (victim) destroyImmediate(*victim);
            createObject("D").setParent(holder.get());
        }
    };
    Meddler& m = kids[1]->addComponent<Meddler>();
    m.victim = kids[2];
    m.holder = holder;
    take();

    destroyChildrenImmediate(holder);
    // A's whole tree is finished before B starts. B's Recorder was added before its Meddler, so
    // "B.destroy" is written before C goes, and C's lines appear only once.
    EXPECT_EQ(take(), (Lines{"A.disable", "A1.disable", "A.destroy", "A1.destroy", "B.disable", "B.destroy",
                             "C.disable", "C.destroy"}));
    for (const auto& k : kids) EXPECT_FALSE(k);
    ASSERT_EQ(holder.childCount(), 1u);
    EXPECT_EQ(holder.children().front()->name(), "D");
    EXPECT_EQ(findObjectsOfType<Recorder>().size(), 1u) << "the holder's own stays";
}

TEST_F(SceneDestroyTest, DelayedDestroyCountsGameTime) {
    Object& a = createObject("A");
    Handle<Object> h(a);
    Time::setTimeScale(0.5f);
    destroy(a, 1.0f);
    // 7 * 0.25 * 0.5 = 0.875, and one more frame makes exactly 1.0. These values are exact in
    // binary, so rounding cannot shift the frame in which the object goes.
    frames(7, 0.25f);  // 0.875 s of game time
    EXPECT_TRUE(h);
    frames(1, 0.25f);  // reaches 1 s
    EXPECT_FALSE(h);
}

TEST_F(SceneDestroyTest, HandlesResolveInsideDisableAndDestroyHooksAndNotAfter) {
    Object& a = createObject("A");
    Object& b = createObject("B");
    b.setParent(&a);
    HandleProbe& probe = a.addComponent<HandleProbe>();
    probe.other = b;
    Handle<HandleProbe> outside(probe);
    destroy(a);
    frames(1);
    // `other` is the child, destroyed in the same pass, and it still resolves in both hooks of its
    // parent.
    EXPECT_EQ(journal(), (Lines{"disable self other", "destroy self other"}));
    EXPECT_FALSE(outside);
    EXPECT_EQ(outside.get(), nullptr);
    // Using -> on a dead handle throws, while get() gives null.
    EXPECT_THROW(outside->note("x"), MissingReference);
}

TEST_F(SceneDestroyTest, ComponentNeverCreatedGetsNoHooksWhenDestroyed) {
    Object& a = createObject("A");
    // The object is inactive before the component is added, so the component is never created and
    // has nothing to undo.
    a.setActive(false);
    a.addComponent<Recorder>();
    destroyImmediate(a);
    EXPECT_TRUE(journal().empty());
}

TEST_F(SceneDestroyTest, ObjectDestroyingItselfInAHookDoesNotDisturbTheOthers) {
    const bool modes[] = {true, false};
    // Both rounds use the same scene, so each has to clear away what it made.
    for (bool immediate : modes) {
        SCOPED_TRACE(immediate ? "immediate" : "end of frame");
        Object& a = createObject("A");
        a.addComponent<SelfDestroyer>().immediate = immediate;
        createObject("B").addComponent<Recorder>();
        Handle<Object> ha(a);
        frames(1);
        Lines lines = take();
        // B is updated after A, so its late line shows that the frame carried on past the removed
        // object.
        EXPECT_NE(std::find(lines.begin(), lines.end(), "B.late"), lines.end());
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "A.destroy"), 1);
        // Immediate removal comes before the late hooks, so "A.late" is written only when the
        // removal waits for the end of the frame.
        EXPECT_EQ(std::find(lines.begin(), lines.end(), "A.late") != lines.end(), !immediate);
        EXPECT_FALSE(ha);
        // A is gone by now, so the Recorder found is B's. Left in place, it would carry over into
        // the next round.
        destroyImmediate(findObjectOfType<Recorder>()->object());
        take();
    }
}

TEST_F(SceneDestroyTest, DestroyingOneComponentLeavesItsObject) {
    Object& a = createObject("A");
    Recorder& r = a.addComponent<Recorder>();
    Handle<Recorder> hr(r);
    take();
    destroy(r);
    frames(1);
    // The component is marked before its first frame and still gets its start, update and late
    // hooks before the pass removes it.
    EXPECT_EQ(take(), (Lines{"A.start", "A.update", "A.late", "A.disable", "A.destroy"}));
    EXPECT_FALSE(hr);
    EXPECT_EQ(a.componentCount(), 0u);
    EXPECT_EQ(a.getComponent<Recorder>(), nullptr);
}

TEST_F(SceneDestroyTest, DestroyRequestedByADestroyHookCompletesInTheSamePass) {
    Object& a = createObject("A");
    Object& b = createObject("B");
    Object& c = createObject("C");
    // Only A is destroyed by the test. B's request comes from A's hook and C's from B's, so the
    // pass must keep taking new requests until none are left.
    a.addComponent<Chain>().next = b;
    b.addComponent<Chain>().next = c;
    c.addComponent<Recorder>();
    Handle<Object> hc(c);
    destroy(a);
    frames(1);
    // The argument narrows the lines to the destroy hooks, leaving out those of the frame itself.
    EXPECT_EQ(take("destroy"), (Lines{"A.destroy", "B.destroy", "C.destroy"}));
    EXPECT_FALSE(hc);
}

TEST_F(SceneDestroyTest, EngineResetTearsTheSceneDownWithoutHooksAndHandlesReadNone) {
    Object& a = createObject("A");
    Recorder& r = a.addComponent<Recorder>();
    Handle<Object> ha(a);
    Handle<Recorder> hr(r);
    Handle<Transform> ht(a.transform());
    // Drops the lines from setup, so any line found after the reset would come from the teardown.
    take();
    Engine::reset();
    EXPECT_TRUE(journal().empty());
    // Only the handles are asked after the reset; the references a and r must not be used any
    // more.
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hr);
    EXPECT_FALSE(ht);
}
