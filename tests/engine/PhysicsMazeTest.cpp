// The grid-backed queries on the maze agree exactly with a brute-force reference over all colliders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/EngineTest.h"
#include "support/Maze.h"
#include "PhysicsReference.h"

using namespace eng;
using spytest::FixtureRandom;
using spytest::Maze;
using spytest::ReferenceCaster;

namespace {

constexpr int kPropLayer = 12;
// The engine answers in float and the reference in double, so distances can only agree to within a
// small slack.
constexpr double kEps = 1e-4;

// The maze with glass, capsules, rotated props, spheres, and triggers and disabled colliders that
// every query must pass by.
struct MazeWorld {
    // The colliders are built from this maze, and tests also draw their ray origins from its open
    // cells, so both must stay together.
    Maze maze;
    PhysicsWorld world;
    // Ids of the unit capsules in the store, kept so that a test can move them later.
    std::vector<ColliderId> capsules;

    // Fixed seeds give each instance the same contents, so a failing ray number can be run again.
    // Walls go in first, then 40 panes, 20 capsules, 60 props and 6 pairs of a trigger and a
    // disabled sphere.
    MazeWorld() {
        maze.addTo(world);
        for (const Box& pane : maze.glassPanes(40, 7)) world.add({pane, Maze::kGlassLayer});
        int body = 0;
        // Each capsule is added as a moving shape with a body number of its own, 0 to 19.
        for (const Capsule& c : maze.capsules(20, 11))
            capsules.push_back(world.add({c, Maze::kUnitLayer, false, true, body++}));
        FixtureRandom rng(99);
        const auto& open = maze.openCells();
        for (int i = 0; i < 60; ++i) {
            const glm::ivec2 cell = open[rng.below(int(open.size()))];
            // The small y offset keeps an all-zero draw from being normalized, which would give
            // NaN and spoil the rotation.
            const glm::vec3 axis = glm::normalize(glm::vec3(rng.range(-1, 1), rng.range(-1, 1), rng.range(-1, 1)) +
                                                  glm::vec3(0, 0.01f, 0));
            const glm::quat q = glm::angleAxis(rng.range(0.0f, 6.28f), axis);
            const glm::vec3 half(rng.range(0.05f, 0.4f), rng.range(0.05f, 0.6f), rng.range(0.05f, 0.4f));
            const glm::vec3 centre = Maze::cellCenter(cell, rng.range(0.2f, 1.6f));
            // Of every four props two are turned boxes, one is a sphere and one a capsule, so 60
            // props make 30, 15 and 15. The capsule's segment follows the random turn, reaching
            // half.y to each side of the centre.
            switch (i % 4) {
            case 0:
            case 1: world.add({Box{centre, q, half}, kPropLayer}); break;
            case 2: world.add({Sphere{centre, half.x}, kPropLayer}); break;
            default: world.add({Capsule{centre - q * glm::vec3(0, half.y, 0), centre + q * glm::vec3(0, half.y, 0), half.x},
                                kPropLayer});
            }
        }
        for (int i = 0; i < 6; ++i) {
            const glm::ivec2 cell = open[rng.below(int(open.size()))];
            // A 3 m cube around an open cell also covers its neighbours, so many rays start in or
            // cross one. A query that failed to skip triggers would soon disagree with the
            // reference.
            world.add({Box{Maze::cellCenter(cell, 1.0f), glm::identity<glm::quat>(), glm::vec3(1.5f)}, 0, true});
            const ColliderId off = world.add({Sphere{Maze::cellCenter(open[rng.below(int(open.size()))], 1.0f), 0.4f}, 0});
            world.setEnabled(off, false);
        }
    }
};

// The masks range from everything to a single layer, so a ray often has to pass through shapes it
// may not report and go on to one behind them. The bound passed to below must match the length of
// the array.
LayerMask randomMask(FixtureRandom& rng) {
    const LayerMask masks[] = {kDefaultRaycastLayers, kAllLayers, 1 << Maze::kWallLayer,
                               (1 << Maze::kWallLayer) | (1 << Maze::kGlassLayer),
                               (1 << Maze::kUnitLayer) | (1 << kPropLayer), 1 << Maze::kFloorLayer};
    return masks[rng.below(6)];
}

// Starts inside an open cell, 0.02 clear of its borders, so no start lies on a wall face. It can
// still lie inside a prop or capsule, since those stand in open cells too.
glm::vec3 randomOrigin(FixtureRandom& rng, const Maze& maze) {
    const glm::ivec2 cell = maze.openCells()[rng.below(int(maze.openCells().size()))];
    return {float(cell.x) + rng.range(0.02f, 0.98f), rng.range(0.02f, 1.98f), float(cell.y) + rng.range(0.02f, 0.98f)};
}

glm::vec3 randomDirection(FixtureRandom& rng) {
    // Mostly flat, as view cones cast, with some steep rays onto the floor and over the walls.
    const float flat = rng.below(4) == 0 ? 1.0f : 0.05f;
    // Three times out of four y stays within 0.05 before normalizing, which gives a nearly level
    // ray; otherwise it spans the full range.
    glm::vec3 d(rng.range(-1, 1), rng.range(-1, 1) * flat, rng.range(-1, 1));
    // A draw close to zero length can't be normalized reliably, so +x takes its place.
    if (glm::dot(d, d) < 1e-4f) d = {1, 0, 0};
    return glm::normalize(d);
}

// Compares one engine answer with the reference; a differing collider is accepted only on an exact
// geometric tie, where the reference finds the engine's collider at the same distance.
struct Agreement {
    // Counted so that tests can demand enough hits: a run where both sides found nothing would
    // otherwise pass without testing much.
    int rays = 0, hits = 0, ties = 0;

    // distanceOfGot is how far along the ray the reference finds the collider the engine named, or
    // empty if it finds none there. The ASSERT macros leave only this function, so callers must
    // look at HasFatalFailure to stop their own loop.
    void check(const ReferenceCaster& ref, const std::optional<RayHit>& got, const std::optional<spytest::RefHit>& want,
               std::optional<double> distanceOfGot, const char* what, int index) {
        ++rays;
        ASSERT_EQ(got.has_value(), want.has_value()) << what << " #" << index;
        if (!got) return;
        ++hits;
        EXPECT_NEAR(got->distance, want->distance, kEps) << what << " #" << index;
        if (got->collider != want->collider) {
            // A tie is held to 1e-6, far tighter than kEps: a collider that is merely close behind
            // the right one still fails. An empty distance fails as well.
            ASSERT_TRUE(distanceOfGot && std::fabs(*distanceOfGot - want->distance) < 1e-6)
                << what << " #" << index << ": collider " << got->collider << " vs " << want->collider;
            ++ties;
        }
        (void)ref;
    }
};

} // namespace

class PhysicsMazeTest : public ::testing::Test {
protected:
    // Built on first use and then shared by the tests that call it, as building it for each test
    // would repeat all the work. A test that changes the store must undo the change, or make its
    // own MazeWorld as the moving test does.
    static MazeWorld& scene() {
        static MazeWorld w;
        return w;
    }
};

TEST_F(PhysicsMazeTest, MazeIsDeterministicWithFifteenHundredWalls) {
    const Maze a(1), b(1), c(2);
    EXPECT_EQ(int(a.wallCells().size()), Maze::kWallCount);
    EXPECT_EQ(a.wallCells(), b.wallCells());
    EXPECT_NE(a.wallCells(), c.wallCells());
    EXPECT_EQ(a.glassPanes(10, 3).size(), 10u);
    EXPECT_EQ(a.capsules(20, 3).size(), 20u);
}

TEST_F(PhysicsMazeTest, RandomRaysAgreeWithBruteForce) {
    MazeWorld& s = scene();
    const ReferenceCaster ref(s.world);
    FixtureRandom rng(2024);
    Agreement agree;
    for (int i = 0; i < 6000; ++i) {
        const glm::vec3 o = randomOrigin(rng, s.maze);
        const glm::vec3 d = randomDirection(rng);
        // Half the rays are unlimited, the rest end after 0.5 to 20 m, so hits beyond the limit
        // have to be dropped as well.
        const float maxD = rng.below(2) ? kInfinity : rng.range(0.5f, 20.0f);
        const LayerMask mask = randomMask(rng);
        const auto got = s.world.raycast(o, d, maxD, mask);
        const auto want = ref.raycast(o, d, maxD, mask);
        std::optional<double> gotRef;
        if (got) gotRef = ref.rayDistance(got->collider, o, d);
        agree.check(ref, got, want, gotRef, "ray", i);
        if (::testing::Test::HasFatalFailure()) return;
    }
    // More than half of the 6000 rays have to hit something. Ties should be rare for random rays,
    // so more than three would point to wrong colliders passing as ties.
    EXPECT_GT(agree.hits, 3000);
    EXPECT_LE(agree.ties, 3);
}

TEST_F(PhysicsMazeTest, GrazingRaysAlongFacesAndEdgesAgreeWithBruteForce) {
    // Rays in the planes of wall faces: along cell borders, along the wall tops and along the
    // floor, where every hit is on an edge or a face seen edge-on.
    MazeWorld& s = scene();
    const ReferenceCaster ref(s.world);
    FixtureRandom rng(5);
    Agreement agree;
    const float heights[] = {0.0f, 1.0f, 2.0f, 0.5f};
    for (int i = 0; i < 3000; ++i) {
        const glm::ivec2 cell = s.maze.openCells()[rng.below(int(s.maze.openCells().size()))];
        const float y = heights[rng.below(4)];
        glm::vec3 o(float(cell.x) + 0.5f, y, float(cell.y) + 0.5f);
        glm::vec3 d(0.0f);
        // For cell (4, 7), case 0 starts at x = 4 and runs along z in the border plane. Case 1
        // does the same at z = 7 along x. Case 2 leaves the centre (4.5, 7.5) diagonally and so
        // passes exactly through corners such as (5, 8). The last starts on corner (4, 7) and runs
        // along x.
        switch (rng.below(4)) {
        case 0: o.x = float(cell.x); d.z = rng.below(2) ? 1.0f : -1.0f; break;
        case 1: o.z = float(cell.y); d.x = rng.below(2) ? 1.0f : -1.0f; break;
        case 2: d = glm::normalize(glm::vec3(rng.below(2) ? 1 : -1, 0, rng.below(2) ? 1 : -1)); break;  // corners
        default: o.x = float(cell.x); o.z = float(cell.y); d.x = rng.below(2) ? 1.0f : -1.0f; break;
        }
        const LayerMask mask = 1 << Maze::kWallLayer | 1 << Maze::kFloorLayer;
        const auto got = s.world.raycast(o, d, kInfinity, mask);
        // The reference gets 1e30 where the engine gets kInfinity; across a maze this size both
        // mean no limit.
        const auto want = ref.raycast(o, d, 1e30, mask);
        std::optional<double> gotRef;
        if (got) gotRef = ref.rayDistance(got->collider, o, d);
        agree.check(ref, got, want, gotRef, "grazing", i);
        if (::testing::Test::HasFatalFailure()) return;
    }
    // Ties are not capped here as they are for random rays: neighbouring walls share faces and
    // edges, so a ray along them can meet two at the same distance.
    EXPECT_GT(agree.hits, 2000);
}

// Fans of every size (so whole packets and their remainders), flat rays among walls, props and
// capsules, from starts on cell borders, at the heights of wall faces and outside the maze, with
// steep, axis-aligned and zero directions mixed in, which take the one-ray walk.
void checkFansAgainstSingleRays(const PhysicsWorld& world, const Maze& maze, uint32_t seed) {
    FixtureRandom rng(seed);
    std::vector<glm::vec3> dirs;
    std::vector<RayHit> fan;
    const float heights[] = {0.0f, 1.0f, 2.0f, 1.2f};
    int hits = 0;
    for (int f = 0; f < 400; ++f) {
        glm::vec3 o = randomOrigin(rng, maze);
        // These three conditions overlap, and the later write to x wins: fan 0 meets all of them
        // and starts at x = -1.5, at one of the listed heights.
        if (f % 3 == 0) o.y = heights[rng.below(4)];
        if (f % 5 == 0) o.x = std::floor(o.x);
        if (f % 7 == 0) o.x = -1.5f;
        const float maxD = rng.below(3) ? rng.range(0.5f, 14.0f) : kInfinity;
        const LayerMask mask = randomMask(rng);
        // Sizes run from 1 to 23 and then repeat, so 400 fans try each size at least 17 times.
        // With 8 lanes, 23 rays make two full packets and leave 7 over.
        dirs.assign(size_t(1 + f % 23), glm::vec3(0.0f));
        const float yaw = rng.range(0.0f, 6.2831853f);
        for (size_t i = 0; i < dirs.size(); ++i) {
            // Neighbouring rays are 0.02 rad apart, so the widest fan spans 0.44 rad, about 25
            // degrees.
            const float a = yaw + 0.02f * float(i);
            switch (rng.below(10)) {
            case 0: dirs[i] = randomDirection(rng); break;
            case 1: dirs[i] = glm::vec3(rng.below(2) ? 1.0f : -1.0f, 0.0f, 0.0f); break;
            case 2: dirs[i] = glm::normalize(glm::vec3(rng.below(2) ? 1 : -1, 0, rng.below(2) ? 1 : -1)); break;
            case 3: dirs[i] = glm::vec3(0.0f); break;
            // This direction has length 3, not 1, so the fan has to treat the length just as the
            // single cast does.
            case 4: dirs[i] = glm::vec3(3.0f * std::sin(a), 0.0f, 3.0f * std::cos(a)); break;
            default: dirs[i] = glm::vec3(std::sin(a), 0.0f, std::cos(a));
            }
        }
        // The same output list serves fans of changing size, so entries left from a longer fan
        // must not survive; the size check below would catch them.
        world.raycastFan(o, dirs, maxD, mask, fan);
        ASSERT_EQ(fan.size(), dirs.size());
        for (size_t i = 0; i < dirs.size(); ++i) {
            const auto one = world.raycast(o, dirs[i], maxD, mask);
            // A miss shows up in two forms: the fan marks the entry with kNoCollider, while the
            // single cast returns an empty optional.
            ASSERT_EQ(fan[i].collider != kNoCollider, one.has_value()) << "fan " << f << " ray " << i;
            if (!one) continue;
            ++hits;
            EXPECT_EQ(fan[i].collider, one->collider) << "fan " << f << " ray " << i;
            // No tolerance here: the fan must do its arithmetic so that it ends in the same floats
            // as the one-ray walk, whatever the number of lanes.
            EXPECT_EQ(fan[i].distance, one->distance) << "fan " << f << " ray " << i;
            EXPECT_EQ(fan[i].point, one->point) << "fan " << f << " ray " << i;
            EXPECT_EQ(fan[i].normal, one->normal) << "fan " << f << " ray " << i;
        }
    }
    EXPECT_GT(hits, 1500);
}

TEST_F(PhysicsMazeTest, FansAnswerBitForBitAsRayByRay) {
    MazeWorld& s = scene();
    const int widest = PhysicsWorld::widestFanLanes();
    for (const int lanes : {4, 8, 16}) {
        SCOPED_TRACE(lanes);
        s.world.setFanLanes(lanes);
        // A request wider than the machine supports is cut down to the widest: where that is 8,
        // asking for 16 gives 8 and the check simply runs at 8 again.
        EXPECT_EQ(s.world.fanLanes(), std::min(lanes, widest));
        checkFansAgainstSingleRays(s.world, s.maze, 77);
    }
    // The store is shared with the other tests, so the width is put back. A fatal failure in the
    // helper returns only from the helper, so this line is still reached.
    s.world.setFanLanes(widest);
}

TEST_F(PhysicsMazeTest, FansWithShapesBesideTheGridAnswerAsRayByRay) {
    // A moving shape far outside the static bounds is kept beside the grid: fans then take the
    // one-ray walk.
    MazeWorld w;
    // The test needs its own MazeWorld because it adds a shape for good. Body 99 stays clear of
    // the capsules' 0 to 19.
    const ColliderId outside = w.world.add({Box{glm::vec3(-4.0f, 1.0f, 30.0f), glm::identity<glm::quat>(), glm::vec3(1.0f)},
                                            Maze::kWallLayer, false, true, 99});
    checkFansAgainstSingleRays(w.world, w.maze, 78);
    std::vector<glm::vec3> dirs;
    for (int i = 0; i < 9; ++i) dirs.push_back(glm::normalize(glm::vec3(-1.0f, 0.0f, 0.1f * float(i - 4))));
    std::vector<RayHit> fan;
    w.world.raycastFan({-1.5f, 1.0f, 30.0f}, dirs, 10.0f, 1 << Maze::kWallLayer, fan);
    int onIt = 0;
    for (const RayHit& h : fan) onIt += h.collider == outside;
    // The box's near face is at x = -3, 1.5 from the start. The steepest ray has drifted 0.6 in z
    // by then, less than the half size of 1, so by these numbers all nine rays reach it.
    EXPECT_GE(onIt, 5);
}

TEST_F(PhysicsMazeTest, RaycastAllMatchesEveryColliderOnTheRay) {
    MazeWorld& s = scene();
    const ReferenceCaster ref(s.world);
    FixtureRandom rng(77);
    for (int i = 0; i < 600; ++i) {
        const glm::vec3 o = randomOrigin(rng, s.maze);
        const glm::vec3 d = randomDirection(rng);
        const float maxD = rng.range(1.0f, 15.0f);
        const auto hits = s.world.raycastAll(o, d, maxD, kAllLayers);
        std::vector<std::pair<double, ColliderId>> want;
        ref.forEachCandidate(kAllLayers, false, [&](ColliderId id, const Shape&) {
            const auto t = ref.rayDistance(id, o, d);
            // The limit is inclusive. Triggers are already left out of the candidates, as the
            // engine has to leave them out of its own list.
            if (t && *t <= maxD) want.push_back({*t, id});
        });
        std::sort(want.begin(), want.end());
        ASSERT_EQ(hits.size(), want.size()) << "ray #" << i;
        std::set<ColliderId> seen;
        for (size_t k = 0; k < hits.size(); ++k) {
            // insert reports false for an id already present, so a collider that the ray meets in
            // several grid cells must still be listed only once.
            EXPECT_TRUE(seen.insert(hits[k].collider).second);
            EXPECT_NEAR(hits[k].distance, want[k].first, kEps);
            if (k > 0) {
                EXPECT_LE(hits[k - 1].distance, hits[k].distance);
            }
        }
        std::set<ColliderId> wantIds;
        for (const auto& w : want) wantIds.insert(w.second);
        // Distances are compared by position but ids as sets, because two colliders at the same
        // distance may come in either order.
        EXPECT_EQ(seen, wantIds) << "ray #" << i;
    }
}

TEST_F(PhysicsMazeTest, SphereCastsAgreeWithSphereTracing) {
    MazeWorld& s = scene();
    const ReferenceCaster ref(s.world);
    FixtureRandom rng(31);
    int hits = 0;
    for (int i = 0; i < 1500; ++i) {
        const glm::vec3 o = randomOrigin(rng, s.maze);
        const glm::vec3 d = randomDirection(rng);
        const float radius = rng.range(0.05f, 0.8f);
        const float maxD = rng.range(0.5f, 15.0f);
        const LayerMask mask = randomMask(rng);
        const auto got = s.world.sphereCast(o, radius, d, maxD, mask);
        const auto want = ref.sphereCast(o, radius, d, maxD, mask);
        ASSERT_EQ(got.has_value(), want.has_value())
            << "cast #" << i << " o " << o.x << "," << o.y << "," << o.z << " d " << d.x << "," << d.y << "," << d.z
            << " r " << radius << " max " << maxD << " mask " << mask << " want " << (want ? want->collider : 0u) << " at "
            << (want ? want->distance : 0.0);
        if (!got) continue;
        ++hits;
        EXPECT_NEAR(got->distance, want->distance, kEps) << "cast #" << i;
        if (got->collider != want->collider) {
            // A tie: the engine's collider is touched at the same travel.
            const glm::dvec3 at = glm::dvec3(o) + glm::dvec3(d) * want->distance;
            // The sphere's centre is put where the reference stopped. With 1e-5 added to the
            // radius, the engine's collider must be in reach there, or it was not a tie.
            EXPECT_TRUE(ref.touches(got->collider, at, radius + 1e-5)) << "cast #" << i;
        }
        // The reported point lies on the hit shape, one radius from the centre.
        const glm::vec3 centre = o + d * got->distance;
        EXPECT_NEAR(glm::length(got->point - centre), radius, 1e-3) << "cast #" << i;
        // Measured with the reference's own distance function, so a point beside or inside the
        // shape's surface isn't hidden by the engine agreeing with itself.
        EXPECT_NEAR(ReferenceCaster::distance(s.world.desc(got->collider).shape, got->point), 0.0, 1e-4);
    }
    EXPECT_GT(hits, 800);
}

TEST_F(PhysicsMazeTest, OverlapsAgreeWithBruteForce) {
    MazeWorld& s = scene();
    const ReferenceCaster ref(s.world);
    FixtureRandom rng(8);
    for (int i = 0; i < 1500; ++i) {
        const glm::vec3 c = randomOrigin(rng, s.maze);
        const float r = rng.range(0.05f, 2.5f);
        const LayerMask mask = randomMask(rng);
        std::vector<ColliderId> want;
        ref.forEachCandidate(mask, false, [&](ColliderId id, const Shape&) {
            if (ref.touches(id, c, r)) want.push_back(id);
        });
        // Comparing whole vectors checks the order and rules out duplicates too. With a radius up
        // to 2.5 a sphere reaches over several cells, so the same wall can turn up more than once
        // during the search.
        EXPECT_EQ(s.world.overlapSphere(c, r, mask), want) << "sphere #" << i;
        EXPECT_EQ(s.world.checkSphere(c, r, mask), !want.empty()) << "sphere #" << i;
    }
}

TEST_F(PhysicsMazeTest, MovingAndReplacingCollidersKeepsAgreement) {
    MazeWorld s;
    // Made once, before any change, and still expected to agree after each round: the reference
    // has to read the store as it is at the time of the query.
    const ReferenceCaster ref(s.world);
    FixtureRandom rng(123);
    Agreement agree;
    std::vector<ColliderId> extra;
    for (int round = 0; round < 40; ++round) {
        // Units walk about (some far off the maze and back), props come and go.
        for (ColliderId id : s.capsules) {
            const glm::vec3 p = rng.below(10) == 0 ? glm::vec3(rng.range(-200, 200), rng.range(-50, -5), 3.0f)
                                                   : randomOrigin(rng, s.maze);
            // The capsule stands on the floor: its ends at 0.3 and 1.5 with radius 0.3 make it
            // reach from 0 to 1.8, like a unit.
            s.world.setShape(id, Capsule{{p.x, 0.3f, p.z}, {p.x, 1.5f, p.z}, 0.3f});
        }
        if (!extra.empty() && rng.below(2)) {
            // The most recent prop goes and another is added right after, so an id may be given
            // out again, and the grid must hold nothing of its former owner.
            s.world.remove(extra.back());
            extra.pop_back();
        }
        extra.push_back(s.world.add({Box{randomOrigin(rng, s.maze), glm::angleAxis(rng.range(0, 3), glm::vec3(0, 1, 0)),
                                         glm::vec3(0.3f)},
                                     kPropLayer}));
        for (int i = 0; i < 100; ++i) {
            const glm::vec3 o = randomOrigin(rng, s.maze);
            const glm::vec3 d = randomDirection(rng);
            const auto got = s.world.raycast(o, d, kInfinity, kAllLayers);
            const auto want = ref.raycast(o, d, 1e30, kAllLayers);
            std::optional<double> gotRef;
            if (got) gotRef = ref.rayDistance(got->collider, o, d);
            agree.check(ref, got, want, gotRef, "moved", round * 100 + i);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

TEST_F(PhysicsMazeTest, PlaneRaysAgreeWithBruteForce) {
    // The maze laid out in the x-y plane as 2D boxes, with turned boxes and circles.
    Maze maze;
    PhysicsWorld world;
    for (const auto& c : maze.wallCells())
        world.add({Box2D{{float(c.x) + 0.5f, float(c.y) + 0.5f}, 0.0f, {0.5f, 0.5f}}, Maze::kWallLayer});
    FixtureRandom rng(17);
    for (int i = 0; i < 60; ++i) {
        const glm::ivec2 c = maze.openCells()[rng.below(int(maze.openCells().size()))];
        const glm::vec2 centre(float(c.x) + 0.5f, float(c.y) + 0.5f);
        // Odd turns add a box at an angle in degrees, even ones a circle, 30 of each. Circles stay
        // within their cell, as 0.45 is less than half a cell; a turned box can reach over the
        // border with its corners.
        if (i % 2)
            world.add({Box2D{centre, rng.range(0, 360), {rng.range(0.05f, 0.45f), rng.range(0.05f, 0.45f)}}, kPropLayer});
        else
            world.add({Circle{centre, rng.range(0.05f, 0.45f)}, kPropLayer});
    }
    // A 3D wall straddling the plane must not be seen by plane rays.
    world.add({Box{{30, 30, 0}, glm::identity<glm::quat>(), {40, 40, 1}}, Maze::kWallLayer});
    const ReferenceCaster ref(world);
    int hits = 0;
    for (int i = 0; i < 4000; ++i) {
        const glm::ivec2 c = maze.openCells()[rng.below(int(maze.openCells().size()))];
        const glm::vec2 o(float(c.x) + rng.range(0.02f, 0.98f), float(c.y) + rng.range(0.02f, 0.98f));
        // The direction keeps its raw length, up to about 1.41, so engine and reference must
        // measure distance alike for directions that aren't unit vectors.
        glm::vec2 d(rng.range(-1, 1), rng.range(-1, 1));
        if (glm::dot(d, d) < 1e-4f) d = {0, 1};
        const float maxD = rng.below(2) ? kInfinity : rng.range(0.5f, 20.0f);
        const auto got = world.raycast2D(o, d, maxD, kAllLayers);
        const auto want = ref.raycast2D(o, d, maxD, kAllLayers);
        ASSERT_EQ(got.has_value(), want.has_value()) << "ray #" << i;
        if (!got) continue;
        ++hits;
        // Unlike in the 3D ray test no tie is excused: both sides must name the same collider.
        EXPECT_EQ(got->collider, want->collider) << "ray #" << i;
        EXPECT_NEAR(got->distance, want->distance, kEps) << "ray #" << i;
    }
    EXPECT_GT(hits, 3000);
}

class PhysicsMazeSceneTest : public spytest::EngineTest {};

TEST_F(PhysicsMazeSceneTest, SceneBuiltMazeAnswersLikeTheBareStore) {
    // The same maze once as scene objects through the physics service, once as bare shapes.
    const Maze maze;
    // The scene and the bare store have to receive the same shapes, so each pane and capsule is
    // added to both in step. A shape missing from one side would show up as a disagreement.
    maze.buildScene();
    PhysicsWorld bare;
    maze.addTo(bare);
    for (const Box& pane : maze.glassPanes(40, 7)) {
        Maze::addGlassObject(pane);
        bare.add({pane, Maze::kGlassLayer});
    }
    for (const Capsule& c : maze.capsules(20, 11)) {
        Maze::addUnitObject(c);
        bare.add({c, Maze::kUnitLayer});
    }
    FixtureRandom rng(404);
    int hits = 0;
    for (int i = 0; i < 2000; ++i) {
        const glm::vec3 o = randomOrigin(rng, maze);
        const glm::vec3 d = randomDirection(rng);
        const LayerMask mask = randomMask(rng);
        const auto got = Physics::raycast(o, d, 20.0f, mask);
        const auto want = bare.raycast(o, d, 20.0f, mask);
        ASSERT_EQ(got.has_value(), want.has_value()) << "ray #" << i;
        if (!got) continue;
        ++hits;
        EXPECT_NEAR(got->distance, want->distance, 1e-4) << "ray #" << i;
        // Ids of the bare store mean nothing in the scene, so the layers are compared instead of
        // the colliders.
        EXPECT_EQ(got->layer, bare.desc(want->collider).layer) << "ray #" << i;
        // Among these objects only the units carry a body, so a hit must name one exactly when it
        // is on the unit layer.
        EXPECT_EQ(got->rigidbody.get() != nullptr, got->layer == Maze::kUnitLayer) << "ray #" << i;
    }
    EXPECT_GT(hits, 1000);
}
