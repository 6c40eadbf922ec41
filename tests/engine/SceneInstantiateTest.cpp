/*
 * Checks what a copy made by instantiate() contains, where it is placed and when its hooks run.
 * The originals are templates or live objects; the copy is inspected through its fields, and the
 * order of hooks through the shared journal that Recorder writes and take() returns and empties.
 * Hooks fire inside instantiate() or setActive(), so these tests run no frames.
 */
#include "SceneRecorder.h"
#include "engine/math/Vectors.h"
#include "support/EngineTest.h"

using namespace eng;
using namespace scenetest;

namespace {

class SceneInstantiateTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The journal is a static that outlives a test, so lines left by an earlier one would
        // break the exact comparisons below.
        journal().clear();
    }
};

struct Waypoint {
    Handle<Transform> point;
    float wait = 0;
    // Nested values need their own describe(), or the handles inside Holder::path could not be
    // repointed.
    template <class V>
    void describe(V& v) {
        v("point", point);
        v("wait", wait);
    }
};

class Holder : public Recorder {
public:
    int count = 0;
    std::string label;
    Handle<Object> child;        // inside the tree
    Handle<Object> outside;      // a live object elsewhere
    Handle<Holder> peer;         // a component inside the tree
    Handle<Transform> self;      // the root's own transform
    std::vector<Waypoint> path;  // nested handles
    // Left out of describe() on purpose: the copy should hold the initial 0, not the original's 9.
    int notCopied = 0;

    template <class V>
    void describe(V& v) {
        // The base part goes first; without this call the fields that the base describes would be
        // skipped.
        Recorder::describe(v);
        v("count", count);
        v("label", label);
        v("child", child);
        v("outside", outside);
        v("peer", peer);
        v("self", self);
        v("path", path);
    }
};

} // namespace

TEST_F(SceneInstantiateTest, CopiesFieldsAndRepointsReferencesIntoTheCopy) {
    Object& outside = createObject("Outside");
    Object& t = Scene::instance().createTemplate("Guard");
    Object& eyes = Scene::instance().createTemplate("Eyes");
    eyes.setParent(&t);
    // Being inactive, Eyes gets only its clone line in the journal and no awake.
    eyes.setActive(false);
    Holder& root = t.addComponent<Holder>();
    Holder& inner = eyes.addComponent<Holder>();
    root.count = 7;
    root.label = "x";
    root.child = eyes;
    root.outside = outside;
    root.peer = inner;
    root.self = t.transform();
    root.path = {{eyes.transform(), 1.5f}, {outside.transform(), 2.0f}};
    root.notCopied = 9;
    inner.setEnabled(false);
    EXPECT_TRUE(journal().empty());  // templates are never ticked

    // Passing a component copies the whole object tree and returns the matching component of the
    // copy.
    Holder& copy = instantiate(root);
    Object& c = copy.object();
    Object& copiedEyes = c.child(0);
    EXPECT_EQ(c.name(), "Guard(Clone)");
    EXPECT_EQ(copiedEyes.name(), "Eyes");
    EXPECT_FALSE(copiedEyes.activeSelf());
    EXPECT_FALSE(c.isTemplate());
    EXPECT_EQ(copy.count, 7);
    EXPECT_EQ(copy.label, "x");
    EXPECT_EQ(copy.notCopied, 0);
    // Handles to something inside the copied tree move to the counterpart in the copy; handles to
    // anything else, such as `outside`, keep their target.
    EXPECT_EQ(copy.child.get(), &copiedEyes);
    EXPECT_EQ(copy.outside.get(), &outside);
    EXPECT_EQ(copy.peer.get(), copiedEyes.getComponent<Holder>());
    EXPECT_EQ(copy.self.get(), &c.transform());
    ASSERT_EQ(copy.path.size(), 2u);
    EXPECT_EQ(copy.path[0].point.get(), &copiedEyes.transform());
    EXPECT_EQ(copy.path[1].point.get(), &outside.transform());
    EXPECT_EQ(copy.path[0].wait, 1.5f);
    EXPECT_FALSE(copiedEyes.getComponent<Holder>()->enabled());
    // The template keeps its own references.
    EXPECT_EQ(root.child.get(), &eyes);
    // After-clone hooks first, then creation where active.
    EXPECT_EQ(take(), (Lines{"Guard(Clone).clone", "Eyes.clone", "Guard(Clone).awake", "Guard(Clone).enable"}));
}

TEST_F(SceneInstantiateTest, PlacementKeepsLocalOrSetsTheWorldPose) {
    Object& parent = createObject("Parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setRotation(euler(0, 90, 0));
    Object& t = Scene::instance().createTemplate("T");
    t.transform().setLocalPosition({0, 0, 1});

    Object& kept = instantiate(t, &parent);
    EXPECT_EQ(kept.parent(), &parent);
    EXPECT_TRUE(equal(kept.transform().localPosition(), {0, 0, 1}));
    // The parent's 90 degree turn about y carries local (0,0,1) to (1,0,0); added to (10,0,0) this
    // gives (11,0,0).
    EXPECT_TRUE(equal(kept.transform().position(), {11, 0, 0}));

    // A given pose is in world space, so the parent's offset and turn must not show in the result.
    Object& posed = instantiate(t, glm::vec3(1, 2, 3), euler(0, 45, 0), &parent);
    EXPECT_TRUE(equal(posed.transform().position(), {1, 2, 3}));
    EXPECT_LT(angle(posed.transform().rotation(), euler(0, 45, 0)), 0.01f);
}

TEST_F(SceneInstantiateTest, LiveOriginalIsCopiedAndOnlyTheCopyIsCreated) {
    Object& a = createObject("A");
    a.addComponent<Recorder>();
    // Drops A's own awake and enable, leaving only what the copying causes.
    take();
    Object& b = instantiate(a);
    EXPECT_EQ(take(), (Lines{"A(Clone).clone", "A(Clone).awake", "A(Clone).enable"}));
    EXPECT_EQ(findObjectsOfType<Recorder>().size(), 2u);
    EXPECT_EQ(findObjectsOfType<Recorder>()[1], b.getComponent<Recorder>());
}

TEST_F(SceneInstantiateTest, CopyUnderAnInactiveParentWaitsForActivation) {
    Object& parent = createObject("P");
    parent.setActive(false);
    Object& t = Scene::instance().createTemplate("T");
    t.addComponent<Recorder>();
    instantiate(t, &parent);
    // The clone hook does not wait for activation; awake and enable do.
    EXPECT_EQ(take(), (Lines{"T(Clone).clone"}));
    parent.setActive(true);
    EXPECT_EQ(take(), (Lines{"T(Clone).awake", "T(Clone).enable"}));
}
