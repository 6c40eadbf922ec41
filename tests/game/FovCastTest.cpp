// View cones among walls and glass: edge searches at corners, glass, static mode, the spike filter
// and the 2D cone.
#include <cmath>
#include <vector>

#include "FovFixtures.h"
#include "engine/physics/Collider.h"
#include "game/fov/MainFOVGenerator2D.h"

using namespace game;
using namespace fovtest;

namespace {

constexpr float kPi = 3.14159265f;

struct Vertex {
    float yaw;       // degrees from +z toward +x, seen from the view point
    float distance;  // from the view point
    glm::vec3 point;
};

class FovCastTest : public FovTest {
protected:
    static std::vector<Vertex> contour(const MainFOVGeneratorBase& gen) {
        const glm::vec3 o = gen.ViewPoint().position();
        std::vector<Vertex> out;
        for (const auto& p : gen.MainViewPoints()) {
            const glm::vec3 d = p.Point() - o;
            out.push_back({std::atan2(d.x, d.z) * 180.0f / kPi, glm::length(d), p.Point()});
        }
        return out;
    }
    // A guard at eye height 1 looking along +z: 80 degrees, 10 m, 17 main rays 5 degrees apart.
    MainFOVGenerator& guard(bool tracking = true, float distance = 10.0f) {
        return cone({0, 1, 0}, 0.0f, [&](MainFOVGenerator& g, QualityPreset& p) {
            g.SetViewingDistance(distance);
            g.SetMaskWall(kWalls);
            p.angleBetweenRays = 5.0f;
            p.ObjectsTracking = tracking;
            p.trackingRaysCount = 10;
        });
    }
};

TEST_F(FovCastTest, EdgeSearchFindsAWallCornerBetweenTwoRays) {
    const float cornerYaw = std::atan2(0.3f, 5.0f) * 180.0f / kPi;  // the corner at x 0.3, z 5
    struct Case {
        const char* name;
        bool wallOnLeft;
        bool tracking;
        float maxGap;  // degrees between the vertices on either side of the corner
    };
    const Case cases[] = {
        {"wall left, far right", true, true, 0.5f},
        {"far left, wall right", false, true, 0.5f},
        {"no edge search: main rays only", true, false, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A thin wall, so that no sub-ray between the main rays meets its side face.
        eng::Object& w = c.wallOnLeft ? wall({-4.85f, 1, 5.05f}, {10.3f, 2, 0.1f}) : wall({5.3f, 1, 5.05f}, {10, 2, 0.1f});
        MainFOVGenerator& gen = guard(c.tracking);
        frames(1);
        const auto v = contour(gen);
        auto onWall = [](const Vertex& x) { return std::fabs(x.point.z - 5.0f) < 1e-3f; };
        int flips = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_TRUE(onWall(v[i]) || std::fabs(v[i].distance - 10.0f) < 1e-3f) << i;
            if (i == 0 || onWall(v[i]) == onWall(v[i - 1])) continue;
            ++flips;
            const Vertex& wallSide = onWall(v[i]) ? v[i] : v[i - 1];
            const Vertex& farSide = onWall(v[i]) ? v[i - 1] : v[i];
            EXPECT_LE(std::fabs(v[i].yaw - v[i - 1].yaw), c.maxGap + 1e-3f);
            if (c.wallOnLeft) {
                EXPECT_LE(wallSide.yaw, cornerYaw);
                EXPECT_GE(farSide.yaw, cornerYaw);
            } else {
                EXPECT_GE(wallSide.yaw, cornerYaw);
                EXPECT_LE(farSide.yaw, cornerYaw);
            }
            if (c.tracking) {
                EXPECT_NEAR(std::fabs(v[i].yaw - v[i - 1].yaw), 0.5f, 1e-3f);
            }
        }
        EXPECT_EQ(flips, 1);
        eng::destroyImmediate(gen.object());
        eng::destroyImmediate(w);
    }
}

TEST_F(FovCastTest, HitEventsComeFromMainRaysThatEndOnSomething) {
    wall({-4.85f, 1, 5.05f}, {10.3f, 2, 0.1f});  // the left half of the view
    MainFOVGenerator& gen = guard();
    std::vector<int> hitRays;
    gen.RaycastHitEvent.add([&](int ray, const ConeHit& hit, bool additional) {
        EXPECT_FALSE(additional);
        EXPECT_NEAR(hit.point.z, 5.0f, 1e-3f);
        EXPECT_EQ(hit.object->name(), "Wall");
        hitRays.push_back(ray);
    });
    frames(1);
    // Rays 0 to 8 (-40 to 0 degrees) end on the wall; the rest, and every edge sub-ray, raise nothing.
    EXPECT_EQ(hitRays, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(FovCastTest, ClusteredEdgesDoubleTheDensityFromTheNextCalculation) {
    // Thin posts 7 degrees apart: neighbouring edge searches lie within the 10 degrees that cluster.
    for (int i = 0; i < 6; ++i) {
        const float a = (-20.0f + 7.0f * float(i)) * kPi / 180.0f;
        wall({6.0f * std::sin(a), 1, 6.0f * std::cos(a)}, {0.15f, 2, 0.15f}, "Post");
    }
    MainFOVGenerator& gen = cone({0, 1, 0}, 0.0f, [](MainFOVGenerator& g, QualityPreset& p) {
        g.SetMaskWall(kWalls);
        p.angleBetweenRays = 2.0f;  // 41 rays, 81 with double accuracy
        p.DoubleAccuracy = true;
    });
    frames(1);
    EXPECT_EQ(gen.DynamicRaysCount(), 41);
    EXPECT_GE(gen.FoundSpikesCount(), 3);
    frames(1);
    EXPECT_TRUE(gen.DoubleAccuracyIsOn());
    EXPECT_EQ(gen.DynamicRaysCount(), 81);
}

TEST_F(FovCastTest, FullBufferDropsEdgeVerticesFirstAndSaysSo) {
    for (int i = 0; i < 8; ++i) {
        const float a = (-35.0f + 10.0f * float(i)) * kPi / 180.0f;
        wall({6.0f * std::sin(a), 1, 6.0f * std::cos(a)}, {0.3f, 2, 0.3f}, "Post");
    }
    MainFOVGenerator& gen = cone({0, 1, 0}, 0.0f, [](MainFOVGenerator& g, QualityPreset& p) {
        g.SetMaskWall(kWalls);
        g.rayNumberReserveFactor = 1.0f;  // 17 rays: 22 entries for 17 main vertices and the edges
        g.disableFilterEdgeSpikes = true;  // keeps the free right edge beside the last post
        p.angleBetweenRays = 5.0f;
    });
    frames(1);
    EXPECT_GT(log->count(eng::LogLevel::Warning, "(rays count: "), 0u);
    EXPECT_EQ(log->count(eng::LogLevel::Warning, "rayNumberReserveFactor. Guard"),
              log->count(eng::LogLevel::Warning, "(rays count: "));
    EXPECT_LE(gen.RayCount(), 21);
    // Room was kept for the main rays: the right edge is still in the cone.
    const Vertex last = contour(gen).back();
    EXPECT_NEAR(last.yaw, 40.0f, 1e-3f);
}

TEST_F(FovCastTest, GlassLetsTheConeOnForItsShareOfTheRemainingDistance) {
    glass({0, 1, 4.05f}, {30, 2, 0.1f}, 0.5f);  // the pane's face at z 4
    MainFOVGenerator& gen = cone({0, 1, 0}, 0.0f, [](MainFOVGenerator& g, QualityPreset& p) {
        g.SetMaskWall(kWalls);
        g.SetMaskTranslucent(kGlass);
        g.SetTranslucentDetection(true);
        p.angleBetweenRays = 5.0f;
    });
    // The first calculation has seen no glass and no glass check yet: the pane stops the cone.
    frames(1);
    for (const Vertex& v : contour(gen)) EXPECT_NEAR(v.point.z, 4.0f, 1e-3f);
    frames(1);
    const auto v = contour(gen);
    ASSERT_FALSE(v.empty());
    for (const Vertex& x : v) {
        const float d = 4.0f / std::cos(x.yaw * kPi / 180.0f);
        EXPECT_NEAR(x.distance, d + 0.5f * (10.0f - d), 1e-3f) << x.yaw;
    }
    EXPECT_TRUE(gen.IsFindGlassOnFrame());
    // Each ray through glass counts the pane and the reach behind it.
    EXPECT_EQ(gen.MaxDistances().size(), 2u * static_cast<size_t>(gen.MainRaycastCount()));
    EXPECT_NEAR(gen.MaxDistances()[16], 4.0f, 1e-3f);  // ray 8 looks straight ahead
    EXPECT_NEAR(gen.MaxDistances()[17], 7.0f, 1e-3f);

    // A wall behind the glass stops the main rays that reach it (edge vertices lie between them).
    wall({0, 1, 6.5f}, {30, 2, 1});
    frames(1);
    for (const Vertex& x : contour(gen)) {
        if (std::fabs(std::remainder(x.yaw, 5.0f)) > 1e-3f) continue;
        const float c = std::cos(x.yaw * kPi / 180.0f), d = 4.0f / c;
        EXPECT_NEAR(x.distance, std::min(d + 0.5f * (10.0f - d), 6.0f / c), 1e-3f) << x.yaw;
    }
}

TEST_F(FovCastTest, StaticConeRecastsOnlyOnItsTimerUntilTheViewChanges) {
    wall({0, 1, 6.5f}, {30, 2, 1});
    eng::Object& door = wall({-2, 1, 3}, {1, 2, 1}, "Door");
    MainFOVGenerator& gen = cone({0, 1, 0}, 0.0f, [](MainFOVGenerator& g, QualityPreset& p) {
        g.SetMaskWall(kWalls);
        g.SetIsStatic(true);
        p.angleBetweenRays = 5.0f;
    });
    int casts = 0;
    gen.StartOfCalculationEvent.add([&](int) { ++casts; });
    frames(30);  // half a second: not yet static
    EXPECT_EQ(casts, 30);
    frames(30);
    EXPECT_TRUE(gen.CurrentStaticStatus());
    casts = 0;
    frames(60);  // one second at 0.2 s
    EXPECT_GE(casts, 4);
    EXPECT_LE(casts, 6);

    casts = 0;
    frames(1);
    while (casts == 0) frames(1);  // right after a timed recast
    casts = 0;
    gen.SetFlip(true);  // allows one recast that changes nothing
    frames(1);
    EXPECT_EQ(casts, 1);
    EXPECT_TRUE(gen.CurrentStaticStatus());
    gen.SetViewingDistance(gen.ViewingDistance());  // the same value allows nothing
    frames(1);
    EXPECT_EQ(casts, 1);

    door.transform().setPosition({40, 1, 3});  // opens the view
    frames(15);                                // the next timed recast sees the change
    EXPECT_FALSE(gen.CurrentStaticStatus());
    casts = 0;
    frames(10);
    EXPECT_EQ(casts, 10);
}

TEST_F(FovCastTest, LoneSpikeCollapsesOntoItsSuccessor) {
    struct Case {
        float backWallZ;
        bool collapses;
    };
    // Distance 15, so the spike threshold is 1 m; a slot at straight ahead lets one ray through.
    for (const Case c : {Case{8.0f, true}, Case{5.5f, false}}) {
        SCOPED_TRACE(c.backWallZ);
        eng::Object& left = wall({-7.6f, 1, 5.05f}, {15, 2, 0.1f});
        eng::Object& right = wall({7.6f, 1, 5.05f}, {15, 2, 0.1f});
        eng::Object& back = wall({0, 1, c.backWallZ + 0.5f}, {30, 2, 1});
        MainFOVGenerator& gen = guard(false, 15.0f);
        frames(1);
        float farthest = 0;
        for (const Vertex& v : contour(gen)) farthest = std::max(farthest, v.point.z);
        if (c.collapses) {
            EXPECT_NEAR(farthest, 5.0f, 1e-3f);
        } else {
            EXPECT_NEAR(farthest, c.backWallZ, 1e-3f);
        }
        // The collapsed vertex stays in the fan as a copy of its successor.
        const auto& buffer = gen.FieldOfViewPoints();
        for (int i = 1; i <= gen.RayCount(); ++i) EXPECT_LT(buffer[i].z, c.collapses ? 5.01f : c.backWallZ + 0.01f);
        for (eng::Object* o : {&gen.object(), &left, &right, &back}) eng::destroyImmediate(*o);
    }
}

TEST_F(FovCastTest, SpikeOnTheRightEdgeIsCleared) {
    // The wall ends between the last two rays: only the edge ray at 40 degrees runs on to 10 m.
    wall({-3.05f, 1, 5.05f}, {13.9f, 2, 0.1f});
    for (bool filterOff : {false, true}) {
        SCOPED_TRACE(filterOff);
        MainFOVGenerator& gen = cone({0, 1, 0}, 0.0f, [&](MainFOVGenerator& g, QualityPreset& p) {
            g.SetMaskWall(kWalls);
            g.disableFilterEdgeSpikes = filterOff;
            p.angleBetweenRays = 5.0f;
            p.ObjectsTracking = false;
        });
        frames(1);
        const auto v = contour(gen);
        ASSERT_FALSE(v.empty());
        const bool farEdgeKept = std::fabs(v.back().distance - 10.0f) < 1e-3f;
        EXPECT_EQ(farEdgeKept, filterOff);
        // Cleared vertices are zero in the buffer and gone from the world points.
        const auto& buffer = gen.FieldOfViewPoints();
        if (!filterOff) {
            EXPECT_EQ(buffer[gen.RayCount()], glm::vec3(0.0f));
            for (const Vertex& x : v) EXPECT_NEAR(x.point.z, 5.0f, 1e-3f);
        }
        for (size_t i = static_cast<size_t>(gen.RayCount()) + 1; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], glm::vec3(0.0f));
        eng::destroyImmediate(gen.object());
    }
}

TEST_F(FovCastTest, FlatConeCastsInThePlaneAtDepthZero) {
    eng::Object& block = eng::createObject("Block");
    block.setLayer(kWallLayer);
    block.transform().setPosition({5, 0, 0});
    block.addComponent<eng::BoxCollider2D>().setSize({1, 10});
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped);
        eng::Object& o = eng::createObject("Guard2D");
        o.setActive(false);
        o.transform().setPosition({0, 0, -1});
        auto& gen = o.addComponent<MainFOVGenerator2D>();
        o.getComponent<QualityPreset>()->angleBetweenRays = 5.0f;
        gen.SetMaskWall(kWalls);
        gen.SetFlip(flipped);
        o.setActive(true);
        frames(1);
        const glm::vec3 origin = o.transform().position();
        ASSERT_FALSE(gen.MainViewPoints().empty());
        for (const auto& p : gen.MainViewPoints()) {
            const glm::vec3 v = p.Point();
            const float yawFromX = std::atan2(v.y - origin.y, v.x - origin.x) * 180.0f / kPi;
            if (!flipped) {
                // Facing +x: the block's face at x 4.5 stops every ray.
                EXPECT_NEAR(v.x, 4.5f, 1e-3f);
                EXPECT_EQ(v.z, 0.0f);
                EXPECT_LE(std::fabs(yawFromX), 40.0f + 1e-3f);
            } else {
                // Facing -x: nothing there, every ray runs its full length in the plane.
                EXPECT_NEAR(glm::length(glm::vec2(v.x - origin.x, v.y - origin.y)), 10.0f, 1e-3f);
                EXPECT_LT(v.x, 0.0f);
            }
        }
        const auto& first = gen.MainViewPoints().front().Point();
        // The fan runs clockwise from the left edge of its facing.
        EXPECT_GT(flipped ? -first.y : first.y, 0.0f);
        eng::destroyImmediate(o);
    }
}

} // namespace
