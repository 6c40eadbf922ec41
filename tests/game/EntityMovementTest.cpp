/*
 * Drives a unit through its movable state and checks where it ends up, how its velocity and
 * heading change, and how it gets round obstacles. A test spawns a Mover, gives orders to its
 * state and runs frames, which apply them at 1/60 s each. The expected values are worked out by
 * hand from that frame time, so changing a default speed, acceleration or range breaks the
 * numbers. The second fixture adds a navigation mesh, where the state's Tick takes corners from a
 * path finder and turns them into move orders.
 */
#include "support/EngineTest.h"

#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/NavFixtures.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vectors.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/EntityMovers.h"

using namespace spytest;

class EntityMovementTest : public EngineTest {
protected:
    // Init has to run before a test touches the state: the Mover creates and pushes it in Prepare,
    // and until then the pointer is empty.
    Mover& spawn(glm::vec3 at) {
        eng::Object& o = eng::createObject("unit");
        o.transform().setPosition(at);
        Mover& m = o.addComponent<Mover>();
        m.Init(std::make_shared<MoverModel>());
        return m;
    }
    // Heading in degrees about up, +z being 0 and +x 90.
    static float heading(const eng::Transform& t) {
        const glm::vec3 f = t.forward();
        // The arguments are swapped against the usual y, x order so that +z reads 0 and +x reads
        // 90. Results lie between -180 and 180, and straight back can come out with either sign.
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

TEST_F(EntityMovementTest, ArrivalWithAndWithoutSmoothing) {
    struct Case {
        const char* what;
        float acceleration;
        float expectedStopZ;
    };
    // From z = 0.03 at full speed 6 toward z = 1 (range 0.05), 0.1 a frame: the arrival frame
    // starts at z = 0.93. Without smoothing the step is cut to land 0.05 short. With smoothing
    // the unit moves its whole velocity step past the point, then slows by 1/6 a frame until its
    // speed is 0.1 or less: 1.03 plus 0.1 * (5/6 + (5/6)^2 + ... + (5/6)^23).
    double tail = 0;
    // Slowing from 6, the speed is still about 0.109 after 22 frames and about 0.091 after 23,
    // which is under the 0.1 limit. The sum is therefore cut at 23 and comes to about 0.492, for a
    // stop near z = 1.522.
    for (int n = 1; n <= 23; ++n) tail += 0.1 * std::pow(5.0 / 6.0, n);
    const Case cases[] = {
        {"no smoothing", 0.0f, 0.95f},
        {"smoothed", 10.0f, float(1.03 + tail)},
    };
    for (const Case& c : cases) {
        Mover& m = spawn({0, 0, 0.03f});
        m.state->SetAcceleration(c.acceleration);
        // Without this the smoothed unit would start from rest and could not cover 0.9 in nine
        // frames, so the two cases would not reach the arrival frame together.
        if (c.acceleration > 0) m.state->_velocity = {0, 0, 6};  // already at full speed
        m.state->MoveTo(glm::vec3(0, 0, 1), 6.0f);
        // Nine steps of 0.1 lead to z = 0.93. The remaining 0.07 is still more than the range of
        // 0.05, so the order must stand for one more frame.
        frames(9);
        EXPECT_NEAR(m.transform().position().z, 0.93f, 1e-4f) << c.what;
        ASSERT_TRUE(m.state->movePoint()) << c.what;
        frames(1);
        EXPECT_FALSE(m.state->movePoint()) << c.what << ": arrived";
        // Longer than the 23 frames of slowing down, so both cases are at rest when checked.
        frames(40);
        EXPECT_NEAR(m.transform().position().z, c.expectedStopZ, 1e-3f) << c.what;
        EXPECT_EQ(m.state->_velocity, glm::vec3(0.0f)) << c.what;
        EXPECT_EQ(m.state->lastMoveDir().x, 0.0f) << c.what;
        EXPECT_GT(m.state->lastMoveDir().z, 0.0f) << c.what << ": the facing fallback keeps the last motion";
    }
}

TEST_F(EntityMovementTest, SmoothedVelocityClosesASixthOfItsGapPerFrame) {
    Mover& m = spawn({0, 0, 0});
    // The point is far enough away that arrival can't disturb the three measured frames.
    m.state->MoveTo(glm::vec3(0, 0, 100), 6.0f);
    std::vector<float> speeds;
    for (int i = 0; i < 3; ++i) {
        frames(1);
        speeds.push_back(m.state->_velocity.z);
    }
    // The gap to 6 shrinks by a sixth each time: 0 + 6/6 = 1, then 1 + 5/6 = 1.833, then about
    // 2.528.
    EXPECT_NEAR(speeds[0], 1.0f, 1e-5f);
    EXPECT_NEAR(speeds[1], 1.0f + 5.0f / 6.0f, 1e-5f);
    EXPECT_NEAR(speeds[2], 6.0f - 6.0f * std::pow(5.0f / 6.0f, 3.0f), 1e-4f);
}

TEST_F(EntityMovementTest, OrdersWithinRangeClearAtOnceAndRangesStay) {
    Mover& m = spawn({0, 0, 0});
    m.state->MoveTo(glm::vec3(0.04f, 0, 0), 5.0f);
    EXPECT_FALSE(m.state->movePoint()) << "0.04 away is already there";
    frames(5);
    EXPECT_EQ(m.transform().position(), glm::vec3(0.0f));

    m.state->MoveTo(glm::vec3(0.3f, 0, 0), 5.0f, 0.5f);
    EXPECT_FALSE(m.state->movePoint()) << "within the new range";
    // This order names no range. With the initial 0.05 the point at 0.45 would stay open; it
    // clears only because the 0.5 of the previous order still applies.
    m.state->MoveTo(glm::vec3(0.45f, 0, 0));
    EXPECT_FALSE(m.state->movePoint()) << "the range stays for later orders";
    EXPECT_EQ(m.state->moveTargetRange(), 0.5f);
}

TEST_F(EntityMovementTest, AUnitStandingOnItsPointArrivesWithoutADirection) {
    for (const float acceleration : {0.0f, 10.0f}) {
        Mover& m = spawn({0, 0, 0});
        m.state->SetAcceleration(acceleration);
        // With a range of 0, only the exact point counts as reached.
        m.state->MoveTo(glm::vec3(1, 0, 0), 2.0f, 0.0f);
        m.transform().setPosition({1, 0, 0});  // put there by something else
        frames(3);
        const glm::vec3 p = m.transform().position();
        // The vector from the unit to its point has zero length here. Normalising it would give
        // NaN, which would then spread into the position.
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << "acceleration " << acceleration;
        EXPECT_EQ(p, glm::vec3(1, 0, 0));
        EXPECT_FALSE(m.state->movePoint());
    }
}

TEST_F(EntityMovementTest, TurningFollowsTheRotationSpeed) {
    struct Case {
        float rotationSpeed;
        float afterOneFrame;  // degrees turned toward +x at 60 frames a second
    };
    // Each frame closes (frame time x speed) of the remaining angle, at most all of it.
    const Case cases[] = {{5.0f, 7.5f}, {30.0f, 45.0f}, {60.0f, 90.0f}, {600.0f, 90.0f}, {0.0f, 90.0f}};
    for (const Case& c : cases) {
        Mover& m = spawn({0, 0, 0});
        m.state->SetRotationSpeed(c.rotationSpeed);
        m.state->SetDirection(glm::vec3(1, 0, 0));
        frames(1);
        EXPECT_NEAR(heading(m.transform()), c.afterOneFrame, 1e-3f) << "speed " << c.rotationSpeed;
    }
    Mover& m = spawn({0, 0, 0});
    m.state->SetDirection(glm::vec3(1, 0, 0));
    frames(10);
    // The default speed leaves 11/12 of the angle after each frame, so about 37.7 degrees remain
    // after ten.
    EXPECT_NEAR(90.0f - heading(m.transform()), 90.0f * std::pow(11.0f / 12.0f, 10.0f), 1e-2f);
}

TEST_F(EntityMovementTest, FacingPrefersTheLookPointThenTheDirectionThenTheLastMove) {
    Mover& m = spawn({0, 0, 0});
    // Speed 0 turns fully within one frame, so each check below sees the chosen facing and not a
    // partial turn.
    m.state->SetRotationSpeed(0.0f);
    m.state->SetLastDirection(glm::vec3(-1, 5, 0));
    frames(1);
    EXPECT_NEAR(heading(m.transform()), -90.0f, 1e-3f) << "last move, vertical part dropped";
    m.state->SetDirection(glm::vec3(0, 0, -1));
    frames(1);
    // Compared without its sign, since 180 and -180 are the same heading.
    EXPECT_NEAR(std::fabs(heading(m.transform())), 180.0f, 1e-3f);
    // The direction set above is still in place, so the change to 45 degrees shows that the look
    // point outranks it.
    m.state->SetLookPoint(glm::vec3(3, 7, 3));
    frames(1);
    EXPECT_NEAR(heading(m.transform()), 45.0f, 1e-3f);
    EXPECT_NEAR(m.transform().forward().y, 0.0f, 1e-6f) << "never tilts";

    // Clearing the look point lets the direction decide again. That direction has no horizontal
    // part, so there is no heading to take from it and the old 45 degrees must survive.
    m.state->SetLookPoint(std::nullopt);
    m.state->SetDirection(glm::vec3(0, 1, 0));
    frames(1);
    EXPECT_NEAR(heading(m.transform()), 45.0f, 1e-3f) << "straight up keeps the heading";
}

TEST_F(EntityMovementTest, AFacingLockKeepsTheLastDirectionWhileMoving) {
    Mover& m = spawn({0, 0, 0});
    m.state->SetAcceleration(0.0f);
    m.state->SetLastDirection(glm::vec3(0, 0, -1));
    // The lock is a point in game time. Ten frames end at about 0.17 s, inside it; the 30 after
    // them end at about 0.67 s, past it.
    m.state->LockFacingUntil(0.5f);
    m.state->MoveTo(glm::vec3(10, 0, 0), 1.0f);
    frames(10);
    EXPECT_EQ(m.state->lastMoveDir(), glm::vec3(0, 0, -1));
    frames(30);
    EXPECT_EQ(m.state->lastMoveDir(), glm::vec3(1, 0, 0));
}

TEST_F(EntityMovementTest, AnObstacleAheadSideStepsTheMovePoint) {
    eng::Object& wall = eng::createObject("wall");
    wall.transform().setPosition({0, 1, 1});
    wall.addComponent<eng::BoxCollider>().setSize({4, 2, 1});  // faces z = 0.5 toward the unit

    struct Case {
        const char* what;
        glm::vec3 point;
        bool adjusted;
        float turn;  // degrees about up
    };
    const Case cases[] = {
        {"straight at the face turns right", {0, 0, 3}, true, 30.0f},
        {"the face seen on the left turns left", {-0.5f, 0, 3}, true, -30.0f},
        {"the face seen on the right turns right", {0.5f, 0, 3}, true, 30.0f},
        {"away from the wall", {0, 0, -3}, false, 0.0f},
        {"no hit within the probe", {3, 0, 0}, false, 0.0f},
    };
    for (const Case& c : cases) {
        Mover& m = spawn({0, 0, 0});
        m.state->MoveTo(c.point, 1.0f);
        // Called directly with no frame run, so the unit is still at the origin and the probe sees
        // exactly the geometry of the case.
        m.state->MoveObstacleAdjust();
        ASSERT_TRUE(m.state->movePoint()) << c.what;
        EXPECT_EQ(m.state->movePointAdjusted(), c.adjusted) << c.what;
        // The way to the point is turned by 30 degrees and doubled in length: (0, 0, 3) becomes
        // about (3, 0, 5.2). Since the unit stands at the origin, the point itself serves as the
        // offset.
        const glm::vec3 want = c.adjusted ? 2.0f * (eng::angleAxis(c.turn, eng::kUp) * c.point) : c.point;
        EXPECT_LT(glm::distance(*m.state->movePoint(), want), 1e-4f) << c.what;
        m.state->MoveTo(c.point);
        EXPECT_FALSE(m.state->movePointAdjusted()) << "a new order clears the mark";
        eng::destroyImmediate(m.object());
    }
}

// ---- along a navigation path ----

class EntityPathTest : public EntityMovementTest {
protected:
    // A 10 x 10 floor with a wall across z = 5 from x = 0 to 7: the way from the south half to
    // the north half goes round its east end.
    void SetUp() override {
        EntityMovementTest::SetUp();
        eng::NavBuildInput in;
        in.walkable.push_back(navFloor(0, 0, 10, 10));
        for (int x = 0; x < 7; ++x) in.obstacles.push_back(navWall(float(x), 5));
        ASSERT_TRUE(nav().build(in));
    }
    static eng::NavMesh& nav() { return eng::Engine::get<eng::NavMesh>(); }
    static bool inWall(glm::vec3 p) { return p.x > 0 && p.x < 7 && p.z > 5 && p.z < 6; }
};

TEST_F(EntityPathTest, AUnitWalksThePathAroundTheWallToItsGoal) {
    Mover& m = spawn({2, 0, 2});
    auto& finder = m.object().addComponent<game::AiPathFinder>();
    const glm::vec3 goal(2, 0, 8);
    finder.CalculatePath(goal);
    ASSERT_TRUE(finder.PathIsValid(0.0f));
    // The straight line is only 6 long. Round the corners at (7, 5) and (7, 6) it is about 5.83 +
    // 1 + 5.39 = 12.2.
    EXPECT_GT(finder.pathDistance(), 12.0f) << "round the wall, not through it";
    m.state->follow = &finder;

    float maxX = 0;
    // Twenty seconds at speed 3 would cover 60 units, ample for the path. The position is checked
    // on every frame, so a brief cut through the wall can't go unseen.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        frames(1);
        const glm::vec3 p = m.transform().position();
        ASSERT_FALSE(inWall(p)) << "in the wall at " << p.x << "," << p.z << " on frame " << frame;
        maxX = std::max(maxX, p.x);
    }
    // The finder drops the last corner while the unit is still up to 1 away. The unit gets closer
    // than that only because its last move order stays in force.
    EXPECT_LT(glm::distance(glm::vec2(m.transform().position().x, m.transform().position().z), glm::vec2(2, 8)), 0.3f);
    EXPECT_GT(maxX, 7.0f) << "went round the east end";
    EXPECT_EQ(finder.nextWaypointIndex(), -1) << "the path is done";
}

TEST_F(EntityPathTest, PathsWithMoreCornersThanTheBufferAreReadWhole) {
    // Walls alternately open at the east and the west end make a zig-zag with many corners.
    eng::NavBuildInput in;
    in.walkable.push_back(navFloor(0, 0, 10, 20));
    for (int row = 0; row < 4; ++row)
        for (int x = 0; x < 8; ++x) in.obstacles.push_back(navWall(row % 2 ? float(x + 2) : float(x), float(3 + 4 * row)));
    ASSERT_TRUE(nav().build(in));

    Mover& m = spawn({5, 0, 1});
    auto& finder = m.object().addComponent<game::AiPathFinder>();
    finder.CalculatePath({5, 0, 19});
    eng::NavPath direct;
    ASSERT_TRUE(nav().calculatePath({5, 0, 1}, {5, 0, 19}, direct));
    ASSERT_GT(direct.corners().size(), 5u) << "more corners than the first buffer";
    ASSERT_EQ(finder.pathWaypointsCount(), int(direct.corners().size()));
    // The buffer must stay larger than the path, because one filled to the brim can't be told from
    // one that was cut off. Only the first pathWaypointsCount entries belong to the path.
    EXPECT_GT(finder.pathWaypoints().size(), direct.corners().size());
    for (size_t i = 0; i < direct.corners().size(); ++i) EXPECT_EQ(finder.pathWaypoints()[i], direct.corners()[i]);
    EXPECT_LT(glm::distance(finder.pathWaypoints()[direct.corners().size() - 1], glm::vec3(5, 0, 19)), 0.2f)
        << "the last corner is the goal: nothing was cut off";
}
