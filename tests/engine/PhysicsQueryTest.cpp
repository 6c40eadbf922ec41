// The store's queries on small fixtures: exact hits on faces, edges and corners, the start rule,
// masks, triggers, sphere casts, overlaps, plane rays, odd input, and store updates.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/physics/Narrowphase.h"
#include "engine/physics/PhysicsWorld.h"

using namespace eng;

namespace {

const glm::quat kNoTurn = glm::identity<glm::quat>();
// NaN makes ordered comparisons false, so a guard written as "less than zero" lets it through.
// That is why the odd input cases try it apart from negative numbers.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The unit cube [0, 1]^3.
Box unitCube() { return Box{{0.5f, 0.5f, 0.5f}, kNoTurn, {0.5f, 0.5f, 0.5f}}; }

// Compares axis by axis with an absolute tolerance. It takes no label, so a failure points into
// this helper and doesn't name the table row that caused it.
void expectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

} // namespace

// Treats the box as closed: a ray that lies in a face, runs along an edge or touches one corner
// counts as a hit. The rows shifted by 0.0001 pin the other side of that limit.
TEST(PhysicsQueryTest, RaysMeetBoxFacesEdgesAndCornersExactly) {
    const float s3 = std::sqrt(3.0f);
    struct Case {
        const char* what;
        glm::vec3 origin, direction;
        float maxDistance;
        bool hit;
        // For rows that expect a miss, distance and normal are fillers that the loop doesn't read.
        float distance;
        glm::vec3 normal;
    };
    // The slanted ray from (-1, 0, 0.5) climbs as fast as it advances, so after sqrt(2) it is at
    // (0, 1, 0.5), right on the edge; started 0.0001 higher it is already above the top there. The
    // corner ray reaches (0, 1, 1) after sqrt(3), where the x and z faces are entered at once, and
    // the x normal is the one expected. The direction (0, -2, 0) must still give 3, from y = 4
    // down to y = 1: distances are in world units, not multiples of the direction's length.
    const Case cases[] = {
        {"face", {-1, 0.5f, 0.5f}, {1, 0, 0}, kInfinity, true, 1.0f, {-1, 0, 0}},
        {"along the top face", {-1, 1, 0.5f}, {1, 0, 0}, kInfinity, true, 1.0f, {-1, 0, 0}},
        {"along the bottom face", {0.5f, 0, -3}, {0, 0, 1}, kInfinity, true, 3.0f, {0, 0, -1}},
        {"along an edge", {-1, 1, 1}, {1, 0, 0}, kInfinity, true, 1.0f, {-1, 0, 0}},
        {"slanted past an edge", {-1, 0, 0.5f}, glm::normalize(glm::vec3(1, 1, 0)), kInfinity, true, std::sqrt(2.0f),
         {-1, 0, 0}},
        {"slanted a hair past an edge", {-1, 0.0001f, 0.5f}, glm::normalize(glm::vec3(1, 1, 0)), kInfinity, false, 0, {}},
        {"touching a corner only", {-1, 0, 2}, glm::normalize(glm::vec3(1, 1, -1)), kInfinity, true, s3, {-1, 0, 0}},
        {"a hair above the top", {-1, 1.0001f, 0.5f}, {1, 0, 0}, kInfinity, false, 0, {}},
        {"reach exactly to the face", {-1, 0.5f, 0.5f}, {1, 0, 0}, 1.0f, true, 1.0f, {-1, 0, 0}},
        {"reach just short", {-1, 0.5f, 0.5f}, {1, 0, 0}, 0.999f, false, 0, {}},
        {"from above, not unit length", {0.5f, 4, 0.5f}, {0, -2, 0}, kInfinity, true, 3.0f, {0, 1, 0}},
        {"pointing away", {-1, 0.5f, 0.5f}, {-1, 0, 0}, kInfinity, false, 0, {}},
    };
    PhysicsWorld w;
    const ColliderId cube = w.add({unitCube()});
    for (const Case& k : cases) {
        const auto h = w.raycast(k.origin, k.direction, k.maxDistance, kAllLayers);
        // A mismatch ends the whole test here, so the lines below don't dereference an empty
        // result, and the remaining rows don't run.
        ASSERT_EQ(h.has_value(), k.hit) << k.what;
        if (!h) continue;
        EXPECT_EQ(h->collider, cube) << k.what;
        // Allows a few units in the last place only, much tighter than the tolerance used for the
        // normal.
        EXPECT_FLOAT_EQ(h->distance, k.distance) << k.what;
        expectNear(h->normal, k.normal);
        // The point lies on the surface.
        EXPECT_NEAR(glm::length(h->point - glm::clamp(h->point, glm::vec3(0), glm::vec3(1))), 0.0f, 1e-6f) << k.what;
    }
}

// The shapes stand 5 apart along z, and the rays keep a constant z, so each ray can meet just one
// of them although all share a store.
TEST(PhysicsQueryTest, RaysMeetTurnedBoxesSpheresAndCapsules) {
    PhysicsWorld w;
    // A cube turned 45 degrees about y: its vertical edge faces the ray.
    w.add({Box{{0, 0, 0}, glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)), {0.5f, 0.5f, 0.5f}}});
    w.add({Sphere{{0, 0, 5}, 1.0f}});
    w.add({Capsule{{0, -1, 10}, {0, 1, 10}, 0.5f}});
    struct Case {
        glm::vec3 origin, direction;
        float distance;
        glm::vec3 normal;  // zero: not checked
    };
    // Half the diagonal of the cube's square section is sqrt(0.5), about 0.707, so the turned edge
    // stands at x = -0.707 and a ray from x = -2 travels about 1.293. The capsule's radius extends
    // past its segment: the end at y = 1 puts the cap's top at 1.5, which is 3.5 below a start at
    // y = 5. Grazing rays touch at x = 0, the shape's axis, hence 3 from x = -3.
    const Case cases[] = {
        {{-2, 0, 0}, {1, 0, 0}, 2.0f - std::sqrt(0.5f), {}},
        {{-2, 0.5f, 0}, {1, 0, 0}, 2.0f - std::sqrt(0.5f), {}},  // the corner at the top of that edge
        {{-3, 0, 5}, {1, 0, 0}, 2.0f, {-1, 0, 0}},
        {{-3, 1, 5}, {1, 0, 0}, 3.0f, {0, 1, 0}},                 // grazing the sphere's top
        {{-3, 0.5f, 10}, {1, 0, 0}, 2.5f, {-1, 0, 0}},            // the side
        {{0, 5, 10}, {0, -1, 0}, 3.5f, {0, 1, 0}},                // the end cap
        {{-3, 1.5f, 10}, {1, 0, 0}, 3.0f, {0, 1, 0}},             // grazing the cap's top
    };
    for (const Case& k : cases) {
        const auto h = w.raycast(k.origin, k.direction, kInfinity, kAllLayers);
        ASSERT_TRUE(h) << k.origin.x << "," << k.origin.y << "," << k.origin.z;
        EXPECT_NEAR(h->distance, k.distance, 1e-5f);
        // The first two rows strike where two faces meet, and the normal of either would be
        // reasonable. Those rows leave the choice open, but the unit length below is still
        // required.
        if (k.normal != glm::vec3(0)) expectNear(h->normal, k.normal);
        EXPECT_NEAR(glm::length(h->normal), 1.0f, 1e-5f);
    }
}

TEST(PhysicsQueryTest, ShapesHoldingTheStartAreNotReported) {
    PhysicsWorld w;
    const ColliderId near = w.add({unitCube()});
    const ColliderId sphere = w.add({Sphere{{0.5f, 0.5f, 0.5f}, 0.6f}});
    const ColliderId far = w.add({Box{{3.5f, 0.5f, 0.5f}, kNoTurn, {0.5f, 0.5f, 0.5f}}});
    struct Case {
        const char* what;
        glm::vec3 origin;
        float distance;  // to the far box
    };
    // The distance is 3 minus the start's x, for example 3 - 1.1 = 1.9. Both starts on the cube's
    // faces are also inside the sphere, being 0.5 from its centre against a radius of 0.6.
    const Case cases[] = {
        {"inside both", {0.5f, 0.5f, 0.5f}, 2.5f},
        {"on the cube's face, going in", {0.0f, 0.5f, 0.5f}, 3.0f},
        {"on the cube's face, going out", {1.0f, 0.5f, 0.5f}, 2.0f},
        {"on the sphere's surface", {1.1f, 0.5f, 0.5f}, 1.9f},
    };
    for (const Case& k : cases) {
        const auto h = w.raycast(k.origin, {1, 0, 0}, kInfinity, kAllLayers);
        ASSERT_TRUE(h) << k.what;
        EXPECT_EQ(h->collider, far) << k.what;
        EXPECT_FLOAT_EQ(h->distance, k.distance) << k.what;
        // The full list must follow the same start rule as the single hit, so neither the cube nor
        // the sphere may appear in it.
        const auto all = w.raycastAll(k.origin, {1, 0, 0}, kInfinity, kAllLayers);
        ASSERT_EQ(all.size(), 1u) << k.what;
        EXPECT_EQ(all[0].collider, far) << k.what;
    }
    // A sphere cast ignores what it touches at its start, and a point in a shape is no overlap
    // exemption: overlaps report it.
    const auto cast = w.sphereCast({0.5f, 0.5f, 0.5f}, 0.5f, {1, 0, 0}, kInfinity, kAllLayers);
    ASSERT_TRUE(cast);
    EXPECT_EQ(cast->collider, far);
    // The moving sphere's front is 0.5 ahead of its centre. It meets the far box at x = 3 with the
    // centre at 2.5, which is 2 from the start.
    EXPECT_FLOAT_EQ(cast->distance, 2.0f);
    EXPECT_EQ(w.overlapSphere({0.5f, 0.5f, 0.5f}, 0.1f, kAllLayers), (std::vector<ColliderId>{near, sphere}));
}

TEST(PhysicsQueryTest, MasksPickLayersAndTheDefaultLeavesOutLayerTwo) {
    PhysicsWorld w;
    // Boxes one behind the other along +x on layers 2, 5 and 0.
    const ColliderId l2 = w.add({Box{{2, 0, 0}, kNoTurn, {0.5f, 0.5f, 0.5f}}, 2});
    // The layer numbers don't follow the distance order, so a query that picked by layer number or
    // took the wrong box would show up in the table.
    const ColliderId l5 = w.add({Box{{4, 0, 0}, kNoTurn, {0.5f, 0.5f, 0.5f}}, 5});
    const ColliderId l0 = w.add({Box{{6, 0, 0}, kNoTurn, {0.5f, 0.5f, 0.5f}}, 0});
    struct Case {
        LayerMask mask;
        ColliderId first;
    };
    // With every layer allowed the nearest box, on layer 2, wins. The default mask skips it and
    // falls through to layer 5. A mask of 0 selects nothing.
    const Case cases[] = {
        {kDefaultRaycastLayers, l5}, {kAllLayers, l2}, {1 << 0, l0}, {1 << 2, l2}, {(1 << 0) | (1 << 5), l5}, {0, kNoCollider},
    };
    for (const Case& k : cases) {
        const auto h = w.raycast({0, 0, 0}, {1, 0, 0}, kInfinity, k.mask);
        // Turning an empty result into kNoCollider lets the row with mask 0 go through the same
        // comparison as the others.
        EXPECT_EQ(h ? h->collider : kNoCollider, k.first) << k.mask;
        const auto s = w.sphereCast({0, 0, 0}, 0.2f, {1, 0, 0}, kInfinity, k.mask);
        EXPECT_EQ(s ? s->collider : kNoCollider, k.first) << k.mask;
        // The small sphere sits at the centre of the layer 2 box and reaches no other, so the
        // answer depends solely on whether the mask holds layer 2.
        EXPECT_EQ(w.checkSphere({2, 0, 0}, 0.1f, k.mask), k.mask != 0 && inMask(k.mask, 2)) << k.mask;
    }
    // Clearing bit 2 of a value with all bits set gives -1 - 4 = -5.
    EXPECT_EQ(kDefaultRaycastLayers, -5);
}

TEST(PhysicsQueryTest, RaysFindCollidersThatTakeTheirLayerAfterTheGridIsLaidOut) {
    // A row of cells along +x; each step changes what one collider answers to after queries have
    // run, and a ray on layer 5 alone must see the change at once.
    PhysicsWorld w(1.0f, 1.0f);
    // Ends at x = 0.5, behind the ray's start at x = 1, and stays on layer 3 throughout.
    w.add({Box{{0, 0, 0}, kNoTurn, {0.5f, 0.5f, 0.5f}}, 3});
    const ColliderId box = w.add({Box{{6, 0, 0}, kNoTurn, {0.5f, 0.5f, 0.5f}}, 3});
    // The last two values attach the ball to a body, unlike the boxes, so the steps change both
    // kinds of collider.
    const ColliderId ball = w.add({Sphere{{12, 0, 0}, 0.5f}, 3, false, true, 0});
    w.add({Box{{20, 0, 0}, kNoTurn, {0.5f, 0.5f, 0.5f}}, 3});
    // Runs a new raycast at each call, so every step is judged on the store as it is after that
    // step's change.
    const auto first = [&] {
        const auto h = w.raycast({1, 0, 0}, {1, 0, 0}, kInfinity, 1 << 5);
        return h ? h->collider : kNoCollider;
    };
    // Each lambda has its own type; std::function lets them share one table.
    struct Step {
        const char* what;
        std::function<void()> change;
        ColliderId first;
    };
    // The rows build on each other and can't be reordered. The box at x = 6 hides the ball at x =
    // 12 while it is enabled and on layer 5. The ball moves while the box is disabled, so its new
    // place is visible at once; enabling the box hides it again, and the last row uncovers it.
    const Step steps[] = {
        {"nothing on layer 5", [] {}, kNoCollider},
        {"the ball takes layer 5", [&] { w.setLayer(ball, 5); }, ball},
        {"the box takes layer 5 before it", [&] { w.setLayer(box, 5); }, box},
        {"the box is disabled", [&] { w.setEnabled(box, false); }, ball},
        {"the ball moves into cells that held layer 3 only", [&] { w.setShape(ball, Sphere{{19, 0, 0}, 0.5f}); }, ball},
        {"the box is enabled again", [&] { w.setEnabled(box, true); }, box},
        {"the box goes back to layer 3", [&] { w.setLayer(box, 3); }, ball},
    };
    for (const Step& k : steps) {
        k.change();
        EXPECT_EQ(first(), k.first) << k.what;
    }
    // The ball ended at x = 19 with radius 0.5, so its near side is at 18.5, which is 17.5 from
    // the start at x = 1. Its old place would have given 10.5.
    EXPECT_FLOAT_EQ(w.raycast({1, 0, 0}, {1, 0, 0}, kInfinity, 1 << 5)->distance, 17.5f);
}

TEST(PhysicsQueryTest, TriggersAndDisabledCollidersAnswerNoQuery) {
    PhysicsWorld w;
    const ColliderId trigger = w.add({Box{{2, 0, 0}, kNoTurn, {0.5f, 0.5f, 0.5f}}, 0, true});
    const ColliderId off = w.add({Box{{3, 0, 0}, kNoTurn, {0.5f, 0.5f, 0.5f}}});
    w.setEnabled(off, false);
    const ColliderId flatTrigger = w.add({Box2D{{2, 0}, 0, {0.5f, 0.5f}}, 0, true});
    // The queries up to the flag changes are placed so that they would meet these shapes. Empty
    // answers therefore come from the trigger and enabled flags, not from the geometry.
    EXPECT_FALSE(w.raycast({0, 0, 0}, {1, 0, 0}, kInfinity, kAllLayers));
    EXPECT_TRUE(w.raycastAll({0, 0, 0}, {1, 0, 0}, kInfinity, kAllLayers).empty());
    EXPECT_FALSE(w.sphereCast({0, 0, 0}, 0.3f, {1, 0, 0}, kInfinity, kAllLayers));
    EXPECT_TRUE(w.overlapSphere({2.5f, 0, 0}, 1.0f, kAllLayers).empty());
    EXPECT_FALSE(w.checkSphere({2.5f, 0, 0}, 1.0f, kAllLayers));
    EXPECT_FALSE(w.raycast2D({0, 0}, {1, 0}, kInfinity, kAllLayers));
    // Reverses the flags without touching the shapes. The same rays must now hit, which shows that
    // a flag change takes effect on colliders already in the store.
    w.setTrigger(trigger, false);
    w.setEnabled(off, true);
    w.setTrigger(flatTrigger, false);
    // Two, not three: the plane box is live now as well, but a 3D ray doesn't count it.
    EXPECT_EQ(w.raycastAll({0, 0, 0}, {1, 0, 0}, kInfinity, kAllLayers).size(), 2u);
    EXPECT_TRUE(w.raycast2D({0, 0}, {1, 0}, kInfinity, kAllLayers));
}

// The near sides lie at distances 3.5 for both twins, 6.5 for the ball and 10 for the long box.
// The order of adding differs from this, so the result must really be sorted.
TEST(PhysicsQueryTest, RaycastAllGivesEachColliderOnceNearestFirst) {
    PhysicsWorld w(0.5f, 0.5f);
    const ColliderId longBox = w.add({Box{{5, 0, 0}, kNoTurn, {5, 0.5f, 0.5f}}});  // spans many cells
    const ColliderId ball = w.add({Sphere{{-3, 0, 0}, 0.5f}});
    // Two boxes whose near faces lie at the same distance: the lower id first.
    const ColliderId twinA = w.add({Box{{-6, 0.4f, 0}, kNoTurn, {0.5f, 0.5f, 0.5f}}});
    // The twins overlap for y from -0.1 to 0.1, so the ray at y = 0 passes through both.
    const ColliderId twinB = w.add({Box{{-6, -0.4f, 0}, kNoTurn, {0.5f, 0.5f, 0.5f}}});
    const auto hits = w.raycastAll({-10, 0, 0}, {1, 0, 0}, kInfinity, kAllLayers);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider, twinA);
    EXPECT_EQ(hits[1].collider, twinB);
    EXPECT_EQ(hits[2].collider, ball);
    EXPECT_EQ(hits[3].collider, longBox);
    EXPECT_FLOAT_EQ(hits[0].distance, hits[1].distance);
    // The single query must break the tie as the list does, or the two would disagree about the
    // first hit.
    EXPECT_EQ(w.raycast({-10, 0, 0}, {1, 0, 0}, kInfinity, kAllLayers)->collider, twinA);
    // A reach of 6.5 ends exactly on the ball's surface, which still counts; the long box at 10
    // drops out.
    EXPECT_EQ(w.raycastAll({-10, 0, 0}, {1, 0, 0}, 6.5f, kAllLayers).size(), 3u);
}

TEST(PhysicsQueryTest, SphereCastsReportCentreTravelAndTheContactOnTheShape) {
    PhysicsWorld w;
    w.add({unitCube()});
    w.add({Sphere{{0.5f, 0.5f, 10}, 1.0f}});
    w.add({Capsule{{0.5f, 0, 20}, {0.5f, 1, 20}, 0.5f}});
    struct Case {
        const char* what;
        glm::vec3 origin;
        glm::vec3 direction;
        float distance;
        glm::vec3 point, normal;
    };
    // In the edge row the centre passes 0.3 above the top, so a radius of 0.5 touches when the
    // centre is sqrt(0.25 - 0.09) = 0.4 before the edge: 3 - 0.4 = 2.6, with normal (-0.4, 0.3) /
    // 0.5 = (-0.8, 0.6). The corner row is off by 0.3 on two axes, leaving sqrt(0.25 - 0.18) =
    // sqrt(0.07). At the capsule's end both radii add up: 1 + 0.5 + 0.5 puts the centre at y = 2,
    // which is 3 below y = 5.
    const Case cases[] = {
        {"face", {-3, 0.5f, 0.5f}, {1, 0, 0}, 2.5f, {0, 0.5f, 0.5f}, {-1, 0, 0}},
        {"edge", {-3, 1.3f, 0.5f}, {1, 0, 0}, 2.6f, {0, 1, 0.5f}, {-0.8f, 0.6f, 0}},
        {"corner", {-3, 1.3f, 1.3f}, {1, 0, 0}, 3.0f - std::sqrt(0.07f), {0, 1, 1},
         glm::normalize(glm::vec3(-std::sqrt(0.07f), 0.3f, 0.3f))},
        {"sphere", {-3, 0.5f, 10}, {1, 0, 0}, 2.0f, {-0.5f, 0.5f, 10}, {-1, 0, 0}},
        {"capsule side", {-3, 0.5f, 20}, {1, 0, 0}, 2.5f, {0, 0.5f, 20}, {-1, 0, 0}},
        {"capsule end", {0.5f, 5, 20}, {0, -1, 0}, 3.0f, {0.5f, 1.5f, 20}, {0, 1, 0}},
    };
    for (const Case& k : cases) {
        const auto h = w.sphereCast(k.origin, 0.5f, k.direction, kInfinity, kAllLayers);
        ASSERT_TRUE(h) << k.what;
        EXPECT_NEAR(h->distance, k.distance, 1e-5f) << k.what;
        expectNear(h->point, k.point, 1e-5f);
        expectNear(h->normal, k.normal, 1e-5f);
    }
    // Passing the edge with a hair to spare, and a zero radius behaving as a ray.
    EXPECT_FALSE(w.sphereCast({-3, 1.5001f, 0.5f}, 0.5f, {1, 0, 0}, 10.0f, kAllLayers));
    EXPECT_FLOAT_EQ(w.sphereCast({-3, 0.5f, 0.5f}, 0.0f, {1, 0, 0}, kInfinity, kAllLayers)->distance, 3.0f);
    // The reach limits the centre's travel. Contact needs 2.5, so 2.4 falls short.
    EXPECT_FALSE(w.sphereCast({-3, 0.5f, 0.5f}, 0.5f, {1, 0, 0}, 2.4f, kAllLayers));
}

TEST(PhysicsQueryTest, OverlapsTouchInclusivelyOnceEachByID) {
    PhysicsWorld w(0.5f, 0.5f);
    const ColliderId big = w.add({Box{{0, 0, 0}, kNoTurn, {3, 3, 3}}});  // in many cells
    const ColliderId ball = w.add({Sphere{{5, 0, 0}, 1.0f}});
    const ColliderId pill = w.add({Capsule{{0, 5, 0}, {0, 7, 0}, 1.0f}});
    // The expected lists are compared in order, so results must come sorted by id and hold the big
    // box once, however many cells it fills.
    EXPECT_EQ(w.overlapSphere({0, 0, 0}, 10.0f, kAllLayers), (std::vector<ColliderId>{big, ball, pill}));
    EXPECT_EQ(w.overlapSphere({4, 0, 0}, 0.0f, kAllLayers), (std::vector<ColliderId>{ball}));  // on its surface
    // The sphere's near side just touches the box's face at x = 3, and touching counts.
    EXPECT_EQ(w.overlapSphere({4, 0, 0}, 1.0f, kAllLayers), (std::vector<ColliderId>{big, ball}));
    // The ball is well within reach; the mask alone empties the answer.
    EXPECT_TRUE(w.overlapSphere({4, 0, 0}, 0.999f, 1 << 1).empty());
    EXPECT_TRUE(w.checkSphere({0, 3.5f, 0}, 0.5f, kAllLayers));     // touches both box and capsule
    // The box ends at y = 3 and the capsule starts at y = 4, so this sphere leaves a gap of 0.01
    // on both sides.
    EXPECT_FALSE(w.checkSphere({0, 3.5f, 0}, 0.49f, kAllLayers));
}

TEST(PhysicsQueryTest, PlaneRaysMeetPlaneShapesOnly) {
    PhysicsWorld w;
    // A plane box takes its turn as an angle in degrees, not as a quaternion. Turned by 45, its
    // corner points at the ray from x = 3 - sqrt(0.5).
    const ColliderId turned = w.add({Box2D{{3, 0}, 45.0f, {0.5f, 0.5f}}});
    const ColliderId circle = w.add({Circle{{0, 4}, 1.0f}});
    w.add({Box{{0, 0, 0}, kNoTurn, {10, 10, 10}}});  // a solid around everything, not in the plane
    auto h = w.raycast2D({0, 0}, {1, 0}, kInfinity, kAllLayers);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->collider, turned);
    EXPECT_NEAR(h->distance, 3.0f - std::sqrt(0.5f), 1e-5f);
    h = w.raycast2D({0, 0}, {0, 5}, kInfinity, kAllLayers);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->collider, circle);
    // The circle's lowest point is y = 3. The direction has length 5, yet the distance comes back
    // in world units, as for 3D rays.
    EXPECT_FLOAT_EQ(h->distance, 3.0f);
    EXPECT_FLOAT_EQ(h->normal.y, -1.0f);
    EXPECT_FALSE(w.raycast2D({0, 4}, {1, 0}, kInfinity, kAllLayers));  // starts inside the circle
    EXPECT_FALSE(w.raycast2D({0, 0}, {0, 5}, 2.9f, kAllLayers));
    // 3D rays never see plane shapes.
    EXPECT_TRUE(w.raycastAll({-20, 0, 0}, {1, 0, 0}, kInfinity, kAllLayers).size() == 1);
}

TEST(PhysicsQueryTest, OddInputHitsNothing) {
    PhysicsWorld w;
    w.add({unitCube()});
    struct Case {
        const char* what;
        glm::vec3 origin, direction;
        float maxDistance, radius;
    };
    // Each row spoils one value of a query that would otherwise head straight for the cube, so a
    // hit would mean that value was used as it came. The tiny direction isn't zero, but it is too
    // short to count as a direction.
    const Case cases[] = {
        {"zero direction", {-1, 0.5f, 0.5f}, {0, 0, 0}, kInfinity, 0.1f},
        {"tiny direction", {-1, 0.5f, 0.5f}, {1e-6f, 0, 0}, kInfinity, 0.1f},
        {"NaN origin", {kNaN, 0.5f, 0.5f}, {1, 0, 0}, kInfinity, 0.1f},
        {"endless origin", {-kInfinity, 0.5f, 0.5f}, {1, 0, 0}, kInfinity, 0.1f},
        {"NaN direction", {-1, 0.5f, 0.5f}, {kNaN, 0, 0}, kInfinity, 0.1f},
        {"negative reach", {-1, 0.5f, 0.5f}, {1, 0, 0}, -1.0f, 0.1f},
        {"NaN reach", {-1, 0.5f, 0.5f}, {1, 0, 0}, kNaN, 0.1f},
        {"negative radius", {-1, 0.5f, 0.5f}, {1, 0, 0}, kInfinity, -0.1f},
    };
    for (const Case& k : cases) {
        // The row with a negative radius is a sound ray that does hit the cube, so only the sphere
        // cast may be asked about it.
        if (k.radius >= 0.0f) {
            EXPECT_FALSE(w.raycast(k.origin, k.direction, k.maxDistance, kAllLayers)) << k.what;
            EXPECT_TRUE(w.raycastAll(k.origin, k.direction, k.maxDistance, kAllLayers).empty()) << k.what;
            EXPECT_FALSE(w.raycast2D(glm::vec2(k.origin), glm::vec2(k.direction), k.maxDistance, kAllLayers)) << k.what;
        }
        EXPECT_FALSE(w.sphereCast(k.origin, k.radius, k.direction, k.maxDistance, kAllLayers)) << k.what;
    }
    EXPECT_TRUE(w.overlapSphere({kNaN, 0, 0}, 1.0f, kAllLayers).empty());
    EXPECT_TRUE(w.overlapSphere({0, 0, 0}, kNaN, kAllLayers).empty());
    // A shape with NaN in it answers nothing and harms nothing else.
    w.add({Sphere{{kNaN, 0, 0}, 1.0f}});
    EXPECT_TRUE(w.raycast({-1, 0.5f, 0.5f}, {1, 0, 0}, kInfinity, kAllLayers));
}

TEST(PhysicsQueryTest, StoreFollowsMovesRemovalsAndShapesFarOutside) {
    PhysicsWorld w;
    w.add({unitCube()});
    const ColliderId mover = w.add({Sphere{{0.5f, 0.5f, 5}, 0.5f}, 0, false, true, 0});
    EXPECT_TRUE(w.checkSphere({0.5f, 0.5f, 5}, 0.1f, kAllLayers));
    // Far below the grid (a body falling for good) and far out (a static shape added later).
    w.setShape(mover, Sphere{{0.5f, -500, 0.5f}, 0.5f});
    // The old position must be forgotten as soon as the shape moves.
    EXPECT_FALSE(w.checkSphere({0.5f, 0.5f, 5}, 0.1f, kAllLayers));
    // The sphere's top is at -500 + 0.5 = -499.5, which is 99.5 below the start.
    EXPECT_FLOAT_EQ(w.raycast({0.5f, -400, 0.5f}, {0, -1, 0}, kInfinity, kAllLayers)->distance, 99.5f);
    const ColliderId far = w.add({Box{{1000, 0.5f, 0.5f}, kNoTurn, {0.5f, 0.5f, 0.5f}}});
    // Starts beyond the cube, which ends at x = 1, so the distant box is the only shape in the
    // ray's way.
    const auto h = w.raycast({2, 0.5f, 0.5f}, {1, 0, 0}, kInfinity, kAllLayers);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->collider, far);
    w.remove(far);
    EXPECT_FALSE(w.raycast({2, 0.5f, 0.5f}, {1, 0, 0}, kInfinity, kAllLayers));
    // A freed id comes back for the next shape, with the new shape only.
    const ColliderId again = w.add({Sphere{{10, 0.5f, 0.5f}, 1.0f}});
    // An id kept after its collider is removed can therefore come to name a different shape;
    // callers must drop it on removal.
    EXPECT_EQ(again, far);
    // The new sphere begins at x = 9, so 7 from the start. The removed box would have answered
    // 997.5.
    EXPECT_FLOAT_EQ(w.raycast({2, 0.5f, 0.5f}, {1, 0, 0}, kInfinity, kAllLayers)->distance, 7.0f);
}

// The normal is the direction in which the first shape must move to leave the second, and depth is
// how far. Swapping the arguments flips the normal, as the rows "box on box" and "floor under a
// box" show.
TEST(PhysicsQueryTest, ContactsGiveTheLeastMoveThatSeparates) {
    using phys::makePrim;
    struct Case {
        const char* what;
        Shape a, b;
        bool touching;
        glm::vec3 normal;
        float depth;
    };
    const Box floorTop{{0, -0.5f, 0}, kNoTurn, {5, 0.5f, 5}};  // top at y = 0
    const Box wall{{1, 1, 0}, kNoTurn, {0.5f, 1, 5}};           // face at x = 0.5
    // With the capsule's core at x = 0.9 inside the wall, the way out to the left is 0.4 to the
    // face plus the radius 0.3, so 0.7; to the right it would be 0.6 + 0.3 = 0.9. The sphere in
    // the box needs 0.3 + 0.1 = 0.4. The turned box's lowest edge is at 0.6 - 0.707, about 0.107
    // under the floor's top. Resting contact with depth 0 still counts as touching.
    const Case cases[] = {
        {"capsule sunk in the floor", Capsule{{0, 0.2f, 0}, {0, 1.5f, 0}, 0.3f}, floorTop, true, {0, 1, 0}, 0.1f},
        {"capsule resting on the floor", Capsule{{0, 0.3f, 0}, {0, 1.5f, 0}, 0.3f}, floorTop, true, {0, 1, 0}, 0.0f},
        {"capsule into a wall", Capsule{{0.3f, 0.3f, 0}, {0.3f, 1.5f, 0}, 0.3f}, wall, true, {-1, 0, 0}, 0.1f},
        {"capsule core inside a wall", Capsule{{0.9f, 0.5f, 0}, {0.9f, 1.5f, 0}, 0.3f}, wall, true, {-1, 0, 0}, 0.7f},
        {"capsules side by side", Capsule{{0, 0, 0}, {0, 1, 0}, 0.3f}, Capsule{{0.4f, 0, 0}, {0.4f, 1, 0}, 0.3f}, true,
         {-1, 0, 0}, 0.2f},
        {"spheres apart", Sphere{{0, 0, 0}, 1.0f}, Sphere{{3, 0, 0}, 1.0f}, false, {}, 0},
        {"sphere centre in a box", Sphere{{0.2f, 0, 0}, 0.1f}, Box{{0, 0, 0}, kNoTurn, {0.5f, 1, 1}}, true, {1, 0, 0}, 0.4f},
        {"box on box", Box{{0, 0.4f, 0}, kNoTurn, {0.5f, 0.5f, 0.5f}}, floorTop, true, {0, 1, 0}, 0.1f},
        {"floor under a box", floorTop, Box{{0, 0.4f, 0}, kNoTurn, {0.5f, 0.5f, 0.5f}}, true, {0, -1, 0}, 0.1f},
        {"turned box on its edge", Box{{0, 0.6f, 0}, glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)), {0.5f, 0.5f, 0.5f}},
         floorTop, true, {0, 1, 0}, std::sqrt(0.5f) - 0.6f},
        {"boxes apart", Box{{0, 2, 0}, kNoTurn, {0.5f, 0.5f, 0.5f}}, floorTop, false, {}, 0},
    };
    for (const Case& k : cases) {
        phys::Contact c;
        const bool got = phys::contact(makePrim(k.a), makePrim(k.b), c);
        ASSERT_EQ(got, k.touching) << k.what;
        // Normal and depth carry meaning only for a touching pair, so they aren't read otherwise.
        if (!got) continue;
        expectNear(c.normal, k.normal, 1e-4f);
        EXPECT_NEAR(c.depth, k.depth, 1e-4f) << k.what;
    }
}

// Besides the floor and the wall, each collider added here lacks one condition for being listed:
// it is a trigger, on a body, a plane shape, on an unwanted layer or disabled.
TEST(PhysicsQueryTest, StaticCollidersEnumerateByMask) {
    PhysicsWorld w;
    const ColliderId floorId = w.add({Box{{0, -0.1f, 0}, kNoTurn, {30, 0.1f, 30}}, 8});
    const ColliderId wall = w.add({Box{{1, 1, 1}, kNoTurn, {0.5f, 1, 0.5f}}, 9});
    w.add({Box{{1, 1, 1}, kNoTurn, {0.5f, 1, 0.5f}}, 9, true});                  // trigger
    w.add({Capsule{{2, 0.3f, 2}, {2, 1.5f, 2}, 0.3f}, 9, false, true, 0});         // on a body
    w.add({Box2D{{0, 0}, 0, {1, 1}}, 9});                                         // plane shape
    w.add({Box{{4, 1, 1}, kNoTurn, {0.5f, 1, 0.5f}}, 10});                         // other layer
    const ColliderId off = w.add({Box{{5, 1, 1}, kNoTurn, {0.5f, 1, 0.5f}}, 9});
    w.setEnabled(off, false);
    std::vector<ColliderId> seen;
    // The callback gets the id, shape and layer of each match. Collecting the ids lets the check
    // below cover order and duplicates as well as membership.
    w.forEachStatic((1 << 8) | (1 << 9), [&](ColliderId id, const Shape& s, int layer) {
        seen.push_back(id);
        EXPECT_TRUE(std::holds_alternative<Box>(s));
        EXPECT_TRUE(layer == 8 || layer == 9);
    });
    EXPECT_EQ(seen, (std::vector<ColliderId>{floorId, wall}));
}
