/*
 * Checks the pose arithmetic of scene objects: how local position, rotation and scale combine with
 * a parent's, and how the same transform maps points, directions and vectors. Expected values are
 * worked out by hand for a yaw of 90 degrees, which turns +z to +x and +x to -z. Further tests
 * cover what reparenting preserves and when the change counter moves. Comparisons go through near,
 * since rotations leave small rounding errors.
 */
#include "engine/math/Vectors.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class TransformTest : public spytest::EngineTest {};

::testing::AssertionResult near(glm::vec3 a, glm::vec3 b, float tol = 1e-4f) {
    // The tolerance bounds the length of the difference, not each component. Checks on Euler
    // angles pass a wider one, as their values are in degrees.
    if (magnitude(a - b) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

} // namespace

TEST_F(TransformTest, ChildWorldPoseComposesPositionRotationAndScale) {
    Object& p = createObject("P");
    p.transform().setPosition({0, 0, 5});
    p.transform().setRotation(euler(0, 90, 0));
    p.transform().setLocalScale({2, 2, 2});
    Object& c = createObject("C");
    c.setParent(&p, false);
    // Scale applies first, then rotation, then the parent's position: (1,0,0) becomes (2,0,0),
    // turns to (0,0,-2) and lands at (0,0,3). The two yaws of 90 add up to 180.
    c.transform().setLocalPosition({1, 0, 0});
    c.transform().setLocalRotation(euler(0, 90, 0));
    EXPECT_TRUE(near(c.transform().position(), {0, 0, 3}));  // +x turned to -z, doubled
    EXPECT_TRUE(near(c.transform().forward(), {0, 0, -1}));
    EXPECT_TRUE(near(c.transform().lossyScale(), {2, 2, 2}));
    EXPECT_TRUE(near(c.transform().eulerAngles(), {0, 180, 0}, 1e-3f));
}

TEST_F(TransformTest, PointsDirectionsAndVectorsRoundTrip) {
    Object& o = createObject("O");
    o.transform().setPosition({1, 2, 3});
    o.transform().setRotation(euler(30, 60, 10));
    // Three different factors make a mixed-up axis show. They also separate the mappings: a vector
    // along z grows by 4, while a direction keeps its length.
    o.transform().setLocalScale({2, 3, 4});
    const Transform& t = o.transform();
    const glm::vec3 samples[] = {{0, 0, 0}, {1, 0, 0}, {-2, 5, 0.5f}};
    for (glm::vec3 s : samples) {
        EXPECT_TRUE(near(t.inverseTransformPoint(t.transformPoint(s)), s));
        EXPECT_TRUE(near(t.inverseTransformDirection(t.transformDirection(s)), s));
        EXPECT_TRUE(near(t.inverseTransformVector(t.transformVector(s)), s));
    }
    EXPECT_TRUE(near(t.transformPoint({0, 0, 0}), {1, 2, 3}));
    EXPECT_NEAR(magnitude(t.transformDirection({0, 0, 1})), 1.0f, 1e-6f);  // scale ignored
    EXPECT_TRUE(near(t.transformDirection({0, 0, 1}), t.forward()));
    EXPECT_TRUE(near(t.transformVector({0, 0, 1}), t.forward() * 4.0f));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
    Object& p = createObject("P");
    p.transform().setPosition({5, 0, 0});
    p.transform().setRotation(euler(0, 90, 0));
    p.transform().setLocalScale({2, 2, 2});
    Object& kept = createObject("Kept");
    kept.transform().setPosition({1, 1, 1});
    kept.transform().setRotation(euler(0, 30, 0));
    // By default the world pose is kept and the local one recomputed: under a parent scaled by 2
    // the local scale must become 0.5 for the world scale to stay 1.
    kept.setParent(&p);
    EXPECT_TRUE(near(kept.transform().position(), {1, 1, 1}));
    EXPECT_LT(angle(kept.transform().rotation(), euler(0, 30, 0)), 0.01f);
    EXPECT_TRUE(near(kept.transform().lossyScale(), {1, 1, 1}));

    Object& local = createObject("Local");
    local.transform().setPosition({1, 0, 0});
    local.setParent(&p, false);
    EXPECT_TRUE(near(local.transform().localPosition(), {1, 0, 0}));
    // Here the local pose is kept, so the object moves in the world: (1,0,0) doubles to (2,0,0),
    // turns to (0,0,-2) and is offset by (5,0,0).
    EXPECT_TRUE(near(local.transform().position(), {5, 0, -2}));

    local.setParent(nullptr);
    EXPECT_EQ(local.parent(), nullptr);
    EXPECT_TRUE(near(local.transform().position(), {5, 0, -2}));
}

TEST_F(TransformTest, ParentingIntoOwnSubtreeIsRefused) {
    Object& a = createObject("A");
    Object& b = createObject("B");
    b.setParent(&a);
    // Since b already hangs below a, this would close a loop. The call is refused with one logged
    // error and leaves both parent links as they were; parenting to itself counts as the same
    // mistake.
    a.setParent(&b);
    a.setParent(&a);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(log->count(LogLevel::Error), 2u);
}

TEST_F(TransformTest, ChangeCountMovesWhenTheObjectOrAnAncestorMoves) {
    Object& p = createObject("P");
    Object& c = createObject("C");
    Object& other = createObject("Other");
    c.setParent(&p);
    (void)c.transform().position();
    const uint64_t before = c.transform().changeCount();
    const uint64_t otherBefore = other.transform().changeCount();
    p.transform().setPosition({1, 0, 0});
    const uint64_t afterOne = c.transform().changeCount();
    EXPECT_NE(afterOne, before);
    p.transform().setPosition({2, 0, 0});  // child not read in between: still flagged as moved
    EXPECT_NE(c.transform().changeCount(), before);
    EXPECT_TRUE(near(c.transform().position(), {2, 0, 0}));
    const uint64_t read = c.transform().changeCount();
    // The child sits at its parent's origin, so this turn changes its rotation but not its
    // position. The count has to move for that too, and readers should test it for inequality
    // rather than expect a certain step.
    p.transform().setRotation(euler(0, 90, 0));
    EXPECT_NE(c.transform().changeCount(), read);
    EXPECT_EQ(other.transform().changeCount(), otherBefore);
}

TEST_F(TransformTest, RotateTranslateAndLookAt) {
    Object& o = createObject("O");
    Transform& t = o.transform();
    t.setRotation(euler(0, 90, 0));
    t.translate({0, 0, 2});  // along its own forward, +x
    EXPECT_TRUE(near(t.position(), {2, 0, 0}));
    t.translate({0, 0, 1}, Space::World);
    EXPECT_TRUE(near(t.position(), {2, 0, 1}));
    t.rotate(kUp, 90, Space::World);
    EXPECT_TRUE(near(t.forward(), {0, 0, -1}));
    // The target is straight above (2,0,1), so the view direction is parallel to world up. That
    // leaves the roll open, and only forward is checked.
    t.lookAt({2, 5, 1});
    EXPECT_TRUE(near(t.forward(), {0, 1, 0}));
    // Replaces the rotation left by lookAt instead of adding to it; a roll of 90 turns +x to +y.
    t.setLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(near(t.right(), {0, 1, 0}));
    EXPECT_TRUE(near(t.localEulerAngles(), {0, 0, 90}, 1e-3f));
}
