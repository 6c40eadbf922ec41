#include "support/EngineTest.h"

#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/NavFixtures.h"

using namespace eng;
using spytest::navFloor;
using spytest::navWall;

namespace {

const glm::quat kIdentity = glm::identity<glm::quat>();

float pathLength(const std::vector<glm::vec3>& corners) {
    float length = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

// The closest the path comes to the rectangle [lo, hi] in x and z.
float clearance(const std::vector<glm::vec3>& corners, glm::vec2 lo, glm::vec2 hi) {
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 1; i < corners.size(); ++i)
        for (int k = 0; k <= 100; ++k) {
            const glm::vec3 p = glm::mix(corners[i - 1], corners[i], k / 100.0f);
            const glm::vec2 q(p.x, p.z);
            best = std::min(best, glm::distance(q, glm::clamp(q, lo, hi)));
        }
    return best;
}

bool horizontallyNear(glm::vec3 a, glm::vec3 b, float d) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)) < d; }

} // namespace

class NavMeshTest : public spytest::EngineTest {
protected:
    NavMesh& nav() { return Engine::get<NavMesh>(); }
};

TEST_F(NavMeshTest, PathGoesAroundAnObstacle) {
    NavBuildInput in{{navFloor(0, 0, 12, 12)}, {}};
    for (int z = 2; z < 10; ++z) in.obstacles.push_back(navWall(5, float(z)));
    ASSERT_TRUE(nav().build(in));

    const glm::vec3 from(2, 0, 6), to(10, 0, 6);
    NavPath path;
    ASSERT_TRUE(nav().calculatePath(from, to, path));
    EXPECT_EQ(path.status(), NavPathStatus::Complete);
    const auto& c = path.corners();
    ASSERT_GE(c.size(), 3u);
    EXPECT_TRUE(horizontallyNear(c.front(), from, 0.05f));
    EXPECT_TRUE(horizontallyNear(c.back(), to, 0.05f));
    // It keeps the agent's radius off the wall and must go round one of its ends.
    EXPECT_GT(clearance(c, {5, 2}, {6, 10}), 0.25f);
    EXPECT_GT(pathLength(c), glm::distance(from, to) + 2.0f);
    for (const auto& p : c) EXPECT_NEAR(p.y, 0.0f, 0.05f);
}

TEST_F(NavMeshTest, PolygonsCoverTheWalkableArea) {
    // A 12 x 12 floor with a 2 x 2 block: walkable is the floor less the agent radius at its edge,
    // less the block grown by the radius (corners rounded off).
    ASSERT_TRUE(nav().build({{navFloor(0, 0, 12, 12)}, {NavBox{{6, 1, 6}, kIdentity, {1, 1, 1}}}}));
    float area = 0.0f;
    int polygons = 0;
    nav().forEachPolygon([&](std::span<const glm::vec3> outline) {
        ASSERT_GE(outline.size(), 3u);
        for (size_t i = 0; i < outline.size(); ++i) {
            const glm::vec3 a = outline[i], b = outline[(i + 1) % outline.size()];
            area += a.x * b.z - b.x * a.z;
            EXPECT_NEAR(a.y, 0.0f, 0.05f);
        }
        ++polygons;
    });
    EXPECT_GT(polygons, 4);
    const float expected = 11.4f * 11.4f - 2.6f * 2.6f;
    EXPECT_NEAR(std::abs(area) * 0.5f, expected, expected * 0.03f);
}

TEST_F(NavMeshTest, UnreachableGoalGivesAPartialPathThatCountsAsFound) {
    // A closed ring of walls around [8, 12] x [8, 12].
    NavBuildInput in{{navFloor(0, 0, 16, 16)}, {}};
    for (int i = 7; i <= 12; ++i) {
        in.obstacles.push_back(navWall(float(i), 7));
        in.obstacles.push_back(navWall(float(i), 12));
        in.obstacles.push_back(navWall(7, float(i)));
        in.obstacles.push_back(navWall(12, float(i)));
    }
    ASSERT_TRUE(nav().build(in));
    const glm::vec3 goal(10, 0, 10);
    ASSERT_TRUE(nav().samplePosition(goal, 0.1f)) << "the ring's inside is walkable";

    NavPath path;
    EXPECT_TRUE(nav().calculatePath({2, 0, 2}, goal, path));
    EXPECT_EQ(path.status(), NavPathStatus::Partial);
    ASSERT_GE(path.corners().size(), 2u);
    // It ends outside the ring, just off its wall nearest to the goal.
    const glm::vec3 end = path.corners().back();
    EXPECT_FALSE(end.x > 7 && end.x < 13 && end.z > 7 && end.z < 13);
    EXPECT_LT(glm::distance(end, goal), 4.0f);
}

TEST_F(NavMeshTest, PathIsInvalidWhenAnEndIsOffTheMesh) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        glm::vec3 from, to;
    };
    const Case cases[] = {
        {"start beyond the floor", {20, 0, 5}, {5, 0, 5}},
        {"start high above", {5, 4, 5}, {8, 0, 8}},
        {"goal beyond the floor", {5, 0, 5}, {5, 0, 14}},
        {"start not a number", {nan, 0, 5}, {5, 0, 5}},
    };
    ASSERT_TRUE(nav().build({{navFloor(0, 0, 10, 10)}, {}}));
    for (const auto& c : cases) {
        NavPath path;
        EXPECT_FALSE(nav().calculatePath(c.from, c.to, path)) << c.what;
        EXPECT_EQ(path.status(), NavPathStatus::Invalid) << c.what;
        EXPECT_TRUE(path.corners().empty()) << c.what;
    }
    // Within reach of the mesh both ends snap onto it.
    NavPath near;
    EXPECT_TRUE(nav().calculatePath({5, 1.0f, 5}, {8, 0, 8}, near));
    EXPECT_EQ(near.status(), NavPathStatus::Complete);
}

TEST_F(NavMeshTest, NoMeshAnswersNothing) {
    NavPath path;
    EXPECT_FALSE(nav().calculatePath({0, 0, 0}, {1, 0, 1}, path));
    EXPECT_FALSE(nav().samplePosition({0, 0, 0}, 100.0f));
    EXPECT_FALSE(nav().build({{}, {navWall(0, 0)}}));
    EXPECT_TRUE(log->contains("nothing walkable"));
    EXPECT_TRUE(nav().empty());
}

TEST_F(NavMeshTest, SamplePositionFindsTheNearestPointWithinEuclideanDistance) {
    // The walkable area ends an agent radius inside the floor's edge, [0.3, 9.7], give or take the
    // voxel on which an edge falls.
    ASSERT_TRUE(nav().build({{navFloor(0, 0, 10, 10)}, {}}));
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        glm::vec3 p;
        float d;
        bool found;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {{5, 1.5f, 5}, 2.0f, true, {5, 0, 5}},    // straight above
        {{5, 1.5f, 5}, 1.0f, false, {}},
        {{-2.2f, 0, 5}, 3.0f, true, {0.3f, 0, 5}},  // 2.5 beside the edge
        {{-2.2f, 0, 5}, 2.0f, false, {}},
        // 2 off the corner along each axis: inside a box of half size 2.5, yet 2.83 away.
        {{-1.7f, 0, -1.7f}, 2.5f, false, {}},
        {{-1.7f, 0, -1.7f}, 3.0f, true, {0.3f, 0, 0.3f}},
        {{40, 0, 40}, inf, true, {9.7f, 0, 9.7f}},
        {{5, 0, 5}, -1.0f, false, {}},
        {{5, 0, 5}, std::numeric_limits<float>::quiet_NaN(), false, {}},
    };
    for (const auto& c : cases) {
        const auto hit = nav().samplePosition(c.p, c.d);
        ASSERT_EQ(hit.has_value(), c.found) << c.p.x << "," << c.p.y << "," << c.p.z << " within " << c.d;
        if (!hit) continue;
        EXPECT_LT(glm::distance(hit->position, c.expected), 0.15f) << c.p.x << "," << c.p.z;
        EXPECT_NEAR(hit->distance, glm::distance(hit->position, c.p), 1e-4f);
        EXPECT_LE(hit->distance, c.d);
    }
}

TEST_F(NavMeshTest, TooSmallCornerBufferReportsTheFullCount) {
    // A zig-zag through two staggered walls needs several corners.
    NavBuildInput in{{navFloor(0, 0, 14, 10)}, {}};
    for (int z = 0; z < 7; ++z) in.obstacles.push_back(navWall(4, float(z)));
    for (int z = 3; z < 10; ++z) in.obstacles.push_back(navWall(9, float(z)));
    ASSERT_TRUE(nav().build(in));
    NavPath path;
    ASSERT_TRUE(nav().calculatePath({1, 0, 1}, {13, 0, 9}, path));
    const int n = static_cast<int>(path.corners().size());
    ASSERT_GE(n, 4);

    std::vector<glm::vec3> small(2, glm::vec3(-1));
    EXPECT_EQ(path.getCorners(small), n);
    EXPECT_EQ(small[0], path.corners()[0]);
    EXPECT_EQ(small[1], path.corners()[1]);
    // Grown to the reported count, the buffer takes every corner.
    std::vector<glm::vec3> grown(static_cast<size_t>(n));
    EXPECT_EQ(path.getCorners(grown), n);
    EXPECT_EQ(grown, path.corners());
    EXPECT_EQ(path.getCorners({}), n);
}

TEST_F(NavMeshTest, OneCellCorridorStaysOpen) {
    // A corridor one unit wide and 30 long between two rows of unit boxes, crossing several tiles,
    // with its only entrances at the two ends; the whole world is shifted against the voxel grid so
    // the walls fall on voxel edges and inside voxels.
    for (const float shift : {0.0f, 0.03f, 0.05f, 0.08f}) {
        NavBuildInput in{{navFloor(shift, shift, 34 + shift, 5 + shift)}, {}};
        for (int x = 2; x < 32; ++x) {
            in.obstacles.push_back(navWall(x + shift, 1 + shift));
            in.obstacles.push_back(navWall(x + shift, 3 + shift));
        }
        ASSERT_TRUE(nav().build(in));
        const float mid = 2.5f + shift;
        for (float x = 3.0f; x < 31.0f; x += 0.25f)
            ASSERT_TRUE(nav().samplePosition({x + shift, 0, mid}, 0.05f)) << "closed at x = " << x << ", shift " << shift;

        NavPath path;
        ASSERT_TRUE(nav().calculatePath({2.5f + shift, 0, mid}, {31.5f + shift, 0, mid}, path));
        EXPECT_EQ(path.status(), NavPathStatus::Complete) << "shift " << shift;
        EXPECT_LT(pathLength(path.corners()), 29.5f) << "the path runs through, not around; shift " << shift;
    }
}

TEST_F(NavMeshTest, RebuildAfterRemovingAnObstacleOpensThePathAndTouchesOnlyItsTiles) {
    // Floor of 4 x 2 tiles; a wall across it at x = 9 (inside tile column 1) splits it in two.
    const float t = NavMesh::kTileSize;
    NavBuildInput in{{navFloor(0, 0, 4 * t, 2 * t)}, {}};
    for (int z = 0; z < 13; ++z) in.obstacles.push_back(navWall(9, float(z)));
    ASSERT_TRUE(nav().build(in));
    ASSERT_EQ(nav().tileGrid(), glm::ivec2(4, 2));
    const glm::vec3 from(3, 0, 3), to(20, 0, 3);
    NavPath path;
    ASSERT_TRUE(nav().calculatePath(from, to, path));
    ASSERT_EQ(path.status(), NavPathStatus::Partial);

    EXPECT_EQ(nav().rebuild(in), 0) << "nothing changed";

    struct Case {
        int removedZ;  // the wall box taken out
        int tiles;     // tiles its bordered bounds reach
    };
    const Case cases[] = {
        {3, 1},   // z in [3, 4]: well inside tile row 0
        {6, 2},   // z in [6, 7]: across the border between rows 0 and 1 at 6.4
        {12, 1},  // z in [12, 13]: beyond the floor's edge at 12.8 only row 1 counts
    };
    for (const auto& c : cases) {
        NavBuildInput opened = in;
        std::erase(opened.obstacles, navWall(9, float(c.removedZ)));
        ASSERT_EQ(opened.obstacles.size(), in.obstacles.size() - 1);
        EXPECT_EQ(nav().rebuild(opened), c.tiles) << "gap at z = " << c.removedZ;
        const glm::vec3 gap(9.5f, 0, c.removedZ + 0.5f);
        if (c.removedZ < 12) {
            EXPECT_TRUE(nav().samplePosition(gap, 0.2f)) << "gap at z = " << c.removedZ;
            ASSERT_TRUE(nav().calculatePath(from, to, path));
            EXPECT_EQ(path.status(), NavPathStatus::Complete) << "gap at z = " << c.removedZ;
        }
        // Putting the box back closes the wall again.
        EXPECT_EQ(nav().rebuild(in), c.tiles);
        ASSERT_TRUE(nav().calculatePath(from, to, path));
        EXPECT_EQ(path.status(), NavPathStatus::Partial) << "gap at z = " << c.removedZ;
    }

    // A changed floor means a new tile grid: everything is rebuilt.
    NavBuildInput wider = in;
    wider.walkable = {navFloor(0, 0, 5 * t, 2 * t)};
    EXPECT_EQ(nav().rebuild(wider), 10);
    EXPECT_EQ(nav().tileGrid(), glm::ivec2(5, 2));
}

TEST_F(NavMeshTest, ObstacleTopsAndInsidesAreNeverWalkable) {
    // Blocks 2 high, roomy enough on top and inside for an agent; one lies within a tile, one
    // across the tile border at x = 6.4, where a hollow inside would survive as a tile-edge region.
    struct Case {
        const char* what;
        glm::vec3 center;
    };
    const Case cases[] = {{"inside a tile", {3.2f, 1, 3.2f}}, {"across a tile border", {6.4f, 1, 3.2f}}};
    for (const auto& c : cases) {
        ASSERT_TRUE(nav().build({{navFloor(0, 0, 12.8f, 6.4f)}, {NavBox{c.center, kIdentity, {1.5f, 1, 1.5f}}}}));
        for (const float dx : {-0.8f, -0.1f, 0.0f, 0.1f, 0.8f}) {
            const glm::vec3 p(c.center.x + dx, 0, c.center.z + dx);
            EXPECT_FALSE(nav().samplePosition(p, 0.5f)) << c.what << ": walkable inside at dx " << dx;
            EXPECT_FALSE(nav().samplePosition(p + glm::vec3(0, 2, 0), 0.5f)) << c.what << ": walkable on top";
        }
        const auto hit = nav().samplePosition(c.center + glm::vec3(0, 1, 0), 5.0f);
        ASSERT_TRUE(hit) << c.what;
        EXPECT_NEAR(hit->position.y, 0.0f, 0.05f) << c.what;
    }
}

TEST_F(NavMeshTest, RotatedWallBlocksAlongItsLength) {
    // A wall 10 long turned 45 degrees about y, between two points on either side of it.
    const glm::quat turn = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    NavBuildInput in{{navFloor(0, 0, 16, 16)}, {NavBox{{8, 1, 8}, turn, {5, 1, 0.25f}}}};
    ASSERT_TRUE(nav().build(in));
    // Turned +45 degrees, +x goes to (1, 0, -1) / sqrt 2: the wall lies along x + z = 16.
    const glm::vec3 a(6.5f, 0, 6.5f), b(9.5f, 0, 9.5f);
    NavPath path;
    ASSERT_TRUE(nav().calculatePath(a, b, path));
    EXPECT_EQ(path.status(), NavPathStatus::Complete);
    EXPECT_GT(pathLength(path.corners()), 7.0f) << "goes round an end of the wall";
}

TEST_F(NavMeshTest, MalformedShapesAreSkipped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    NavBuildInput in{{navFloor(0, 0, 10, 10)}, {NavBox{{nan, 1, 5}, kIdentity, {0.5f, 1, 0.5f}}, NavBox{{5, 1, 5}, glm::quat(0, 0, 0, 0), {1, 1, 1}}}};
    ASSERT_TRUE(nav().build(in));
    EXPECT_TRUE(log->contains("skipped 2 malformed shapes"));
    EXPECT_TRUE(nav().samplePosition({5, 0, 5}, 0.2f));
}
