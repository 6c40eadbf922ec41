/*
 * Checks the path finder on its own, with the unit placed by hand instead of walking.
 * CalculatePath fills a waypoint buffer and sets the index of the next corner; GetPathPosition
 * then moves that index on as the unit comes near, so the order of calls and placements matters.
 * An index of -1 means there is no path left to follow. Direct queries to the navigation mesh give
 * the corner counts to compare with.
 */
#include "support/EngineTest.h"

#include "engine/NavFixtures.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Scene.h"
#include "game/entities/AiPathFinder.h"

using namespace spytest;
using game::AiPathFinder;

class EntityPathFinderTest : public EngineTest {
protected:
    // A 10 x 10 floor with a wall across z = 5 from x = 0 to 7.
    void SetUp() override {
        EngineTest::SetUp();
        eng::NavBuildInput in;
        in.walkable.push_back(navFloor(0, 0, 10, 10));
        for (int x = 0; x < 7; ++x) in.obstacles.push_back(navWall(float(x), 5));
        ASSERT_TRUE(nav().build(in));
    }
    static eng::NavMesh& nav() { return eng::Engine::get<eng::NavMesh>(); }
    AiPathFinder& finderAt(glm::vec3 p, int initialSize = 5) {
        eng::Object& o = eng::createObject("unit");
        o.setActive(false);  // the buffer is made when the component is created
        o.transform().setPosition(p);
        auto& f = o.addComponent<AiPathFinder>();
        // Must come before the activation below, or the buffer would already have been made with
        // the default size.
        f._pathWaypointsInitialSize = initialSize;
        o.setActive(true);
        return f;
    }
    // Gives 0 when no path is found, so the callers' check for more than 2 corners also catches a
    // failed query.
    static int corners(glm::vec3 from, glm::vec3 to) {
        eng::NavPath path;
        return nav().calculatePath(from, to, path) ? int(path.corners().size()) : 0;
    }
};

TEST_F(EntityPathFinderTest, TargetsOffTheMeshArePlannedToTheirNearestPointWithinReach) {
    struct Case {
        const char* what;
        glm::vec3 target;
        bool valid;
    };
    // The two targets past the edge at z = 10 bracket the search reach: 2.5 away is still pulled
    // onto the floor, 3.5 away is not.
    const Case cases[] = {
        {"on the mesh", {8, 0, 8}, true},
        {"2.5 beyond the floor's edge", {8, 0, 12.5f}, true},
        {"3.5 beyond the edge: the raw target fails", {8, 0, 13.5f}, false},
    };
    for (const Case& c : cases) {
        AiPathFinder& f = finderAt({2, 0, 2});
        f.CalculatePath(c.target);
        EXPECT_EQ(f.PathIsValid(0.0f), c.valid) << c.what;
        EXPECT_EQ(f.nextWaypointIndex(), c.valid ? 1 : -1) << c.what;
        if (c.valid) {
            // The last corner is found through the count, as the buffer can be longer than the
            // path and its end may hold something else.
            EXPECT_LT(f.pathWaypoints()[size_t(f.pathWaypointsCount() - 1)].z, 10.0f) << c.what << ": ends on the floor";
        }
    }
}

TEST_F(EntityPathFinderTest, ABufferFilledExactlyGrowsAndIsReadAgain) {
    const glm::vec3 from(2, 0, 2), to(2, 0, 8);
    const int n = corners(from, to);
    ASSERT_GT(n, 2);
    AiPathFinder& f = finderAt(from, n);
    f.CalculatePath(to);
    EXPECT_EQ(f.pathWaypointsCount(), n);
    // A buffer of n entries filled with n corners looks the same as a truncated read, so it grows
    // by 5 and is read once more.
    EXPECT_EQ(f.pathWaypoints().size(), size_t(n + 5));
}

TEST_F(EntityPathFinderTest, CornersAreHandedOutAsTheyAreReached) {
    AiPathFinder& f = finderAt({2, 0, 2});
    f.CalculatePath({2, 0, 8});
    const int n = f.pathWaypointsCount();
    ASSERT_GT(n, 2);
    const auto corner = [&](int i) { return f.pathWaypoints()[size_t(i)]; };

    EXPECT_EQ(f.GetPathPosition(), corner(1)) << "corner 0 is the start";
    const glm::vec3 dir = f.GetPathDirection();
    EXPECT_NEAR(glm::length(dir), 1.0f, 1e-5f);
    EXPECT_LT(glm::distance(dir, glm::normalize(corner(1) - glm::vec3(2, 0, 2))), 1e-5f);

    // Each placement is 0.99 from the corner, just inside the reach of 1. The loop stops before
    // the last corner, which has no successor and is handled below.
    for (int i = 1; i < n - 1; ++i) {
        f.transform().setPosition(corner(i) + glm::vec3(0.99f, 0, 0));
        EXPECT_EQ(f.GetPathPosition(), corner(i + 1)) << "within 1 of corner " << i << ": on to the next";
    }
    f.transform().setPosition(corner(n - 1) + glm::vec3(0, 0, -1));
    EXPECT_EQ(f.GetPathPosition(), std::nullopt) << "exactly 1 from the last corner finishes the path";
    EXPECT_EQ(f.nextWaypointIndex(), -1);
    EXPECT_EQ(f.GetPathDirection(), glm::vec3(0.0f));
    EXPECT_FALSE(f.PathIsValid(0.0f));
}

TEST_F(EntityPathFinderTest, ValidityNeedsALongerPathThanAsked) {
    AiPathFinder& f = finderAt({2, 0, 2});
    f.CalculatePath({2, 0, 8});
    const float d = f.pathDistance();
    EXPECT_TRUE(f.PathIsValid(d - 0.01f));
    // The comparison is strict, so asking for 0 also rejects an empty path, as the check after
    // ResetPath shows.
    EXPECT_FALSE(f.PathIsValid(d)) << "a path exactly that long is not longer";
    f.ResetPath();
    EXPECT_FALSE(f.PathIsValid(0.0f));
    EXPECT_EQ(f.pathDistance(), 0.0f);
    EXPECT_EQ(f.GetPathPosition(), std::nullopt);
}

TEST_F(EntityPathFinderTest, APathToWhereTheUnitStandsHasOnlyItsStart) {
    AiPathFinder& f = finderAt({2, 0, 2});
    f.CalculatePath({2, 0, 8});
    const float before = f.pathDistance();
    f.CalculatePath({2, 0, 2});
    ASSERT_LE(f.pathWaypointsCount(), 1);
    EXPECT_EQ(f.nextWaypointIndex(), 0);
    // The length isn't recalculated when there is no second corner. It can therefore be above 0
    // with nothing to walk, and PathIsValid has to be asked instead.
    EXPECT_EQ(f.pathDistance(), before) << "the old length is kept";
    EXPECT_FALSE(f.PathIsValid(0.0f));
}
