// Collider components: world shapes from transforms, the store following transform writes, and
// what a hit reports.
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "PhysicsFixtures.h"

using namespace eng;
using physicstest::PhysicsTest;

namespace {

class PhysicsColliderTest : public PhysicsTest {};

// Compares axis by axis within an absolute tolerance, so a failure names the axis that is off. The
// checks are non-fatal and report the position inside this helper, not that of the calling test.
void expectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

} // namespace

TEST_F(PhysicsColliderTest, ShapesFollowPositionRotationAndLossyScale) {
    // A parent turned 90 degrees about y and scaled (2, 3, 4); children carry the colliders.
    Object& parent = createObject("parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    parent.transform().setLocalScale({2, 3, 4});
    Object& child = createObject("child");
    // With false the child keeps its local transform, so it takes on the parent's place, turn and
    // scale. The expected values below count on the child sitting exactly at the parent's origin.
    child.setParent(&parent, false);

    auto& boxC = child.addComponent<BoxCollider>();
    boxC.setCenter({1, 0, 0});
    boxC.setSize({1, 2, 0.5f});
    const Box b = std::get<Box>(boxC.worldShape());
    expectNear(b.center, {10, 0, -2});  // local +x turns to world -z, scaled by 2
    // Half of the size (1, 2, 0.5) is (0.5, 1, 0.25). Multiplied by the scale (2, 3, 4) along the
    // box's own axes, that gives (1, 3, 1); the turn goes into the rotation and leaves the extents
    // alone.
    expectNear(b.halfExtents, {1, 3, 1});
    expectNear(b.rotation * glm::vec3(1, 0, 0), {0, 0, -1});

    auto& sphereC = child.addComponent<SphereCollider>();
    sphereC.setRadius(0.5f);
    // A sphere can't stretch unevenly, so one factor has to serve all axes: 0.5 times the largest
    // of 2, 3 and 4 is 2.
    EXPECT_FLOAT_EQ(std::get<Sphere>(sphereC.worldShape()).radius, 2.0f);  // the largest factor

    // Along local x (scale 2), across by the larger of 3 and 4.
    auto& capsuleC = child.addComponent<CapsuleCollider>();
    capsuleC.setDirection(0);
    capsuleC.setRadius(0.25f);
    capsuleC.setHeight(3.0f);
    const Capsule c = std::get<Capsule>(capsuleC.worldShape());
    EXPECT_FLOAT_EQ(c.radius, 1.0f);
    // The segment runs between the centres of the two end spheres. The full height is 3 * 2 = 6
    // and the radius 0.25 * 4 = 1, so taking one radius off each end leaves 4.
    EXPECT_NEAR(glm::length(c.b - c.a), 3.0f * 2.0f - 2.0f * 1.0f, 1e-5f);
    expectNear(glm::normalize(c.b - c.a), {0, 0, -1});

    // A capsule shorter than its two end spheres is a sphere.
    capsuleC.setHeight(0.1f);
    // Scaled, the height is 0.1 * 2 = 0.2 while the two end spheres need 2. The segment length
    // must stop at zero instead of turning negative, which would swap the ends.
    const Capsule ball = std::get<Capsule>(capsuleC.worldShape());
    expectNear(ball.a, ball.b);
}

TEST_F(PhysicsColliderTest, PlaneShapesTurnWithTheObjectAboutZ) {
    Object& o = createObject("flat");
    o.transform().setPosition({1, 2, 5});
    o.transform().setRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
    o.transform().setLocalScale({2, 1, 1});
    auto& b = o.addComponent<BoxCollider2D>();
    b.setSize({1, 4});
    const Box2D shape = std::get<Box2D>(b.worldShape());
    // The plane shape holds its angle in degrees and drops the object's z of 5. With scale (2, 1),
    // the size (1, 4) becomes half extents (1, 2).
    EXPECT_NEAR(shape.angle, 30.0f, 1e-4f);
    EXPECT_NEAR(shape.center.x, 1.0f, 1e-6f);
    EXPECT_NEAR(shape.center.y, 2.0f, 1e-6f);
    EXPECT_NEAR(shape.halfExtents.x, 1.0f, 1e-6f);
    EXPECT_NEAR(shape.halfExtents.y, 2.0f, 1e-6f);
    auto& c = o.addComponent<CircleCollider2D>();
    c.setRadius(0.5f);
    // As with the sphere, the larger in-plane factor applies: 0.5 * 2 = 1.
    EXPECT_FLOAT_EQ(std::get<Circle>(c.worldShape()).radius, 1.0f);
}

TEST_F(PhysicsColliderTest, QueriesSeeTransformWritesAtOnce) {
    Object& wall = box("wall", {5, 0, 0}, {1, 2, 2});
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {1, 0, 0}));
    // The near face lies half a size before the centre: 5 - 0.5 = 4.5. The assertion above makes
    // it valid to dereference the result here.
    EXPECT_FLOAT_EQ(Physics::raycast({0, 0, 0}, {1, 0, 0})->distance, 4.5f);

    // No frame in between: the next query already sees the write.
    wall.transform().setPosition({8, 0, 0});
    EXPECT_FLOAT_EQ(Physics::raycast({0, 0, 0}, {1, 0, 0})->distance, 7.5f);
    EXPECT_FALSE(Physics::checkSphere({5, 0, 0}, 0.4f));

    // Moving an ancestor moves the collider too.
    Object& holder = createObject("holder");
    wall.setParent(&holder);
    holder.transform().setPosition({-3, 0, 0});
    // The holder sits at the origin when the wall joins it, so the wall stays at x = 8. Moving the
    // holder by -3 brings the wall back to 5 and its face to 4.5.
    EXPECT_FLOAT_EQ(Physics::raycast({0, 0, 0}, {1, 0, 0})->distance, 4.5f);
    holder.transform().setLocalScale({1, 1, 0.1f});
    // The wall is 2 deep, so a ray at z = 0.5 would pass through it at full scale. At a z scale of
    // 0.1 it reaches only 0.1 to each side, and the ray misses.
    EXPECT_FALSE(Physics::raycast({0, 0, 0.5f}, {1, 0, 0}));
}

TEST_F(PhysicsColliderTest, LiveColliderStateDecidesWhatQueriesSee) {
    Object& o = box("wall", {5, 0, 0}, {1, 1, 1}, 3);
    auto* c = o.getComponent<BoxCollider>();
    struct Case {
        const char* what;
        std::function<void()> change;
        bool seen;
    };
    // The changes add up: each row works on the state left by the rows before it, so their order
    // matters. Every row that hides the wall is undone by a later one before the next cause is
    // tried, except the last. A row inserted in between has to leave the wall visible again, or
    // the rows after it fail for the wrong reason.
    const Case cases[] = {
        {"live", [] {}, true},
        {"disabled", [&] { c->setEnabled(false); }, false},
        {"enabled again", [&] { c->setEnabled(true); }, true},
        {"object inactive", [&] { o.setActive(false); }, false},
        {"object active", [&] { o.setActive(true); }, true},
        {"trigger", [&] { c->setIsTrigger(true); }, false},
        {"solid", [&] { c->setIsTrigger(false); }, true},
        {"layer 2, default mask", [&] { o.setLayer(2); }, false},
        {"layer 4", [&] { o.setLayer(4); }, true},
        {"smaller", [&] { c->setSize({1, 1, 0.1f}); }, true},
        {"moved off the ray", [&] { c->setCenter({0, 0, 3}); }, false},
    };
    for (const Case& k : cases) {
        k.change();
        // The ray and the overlap test are separate queries, so both are asked after each change.
        // In the "smaller" row the box still spans z from -0.05 to 0.05 and so stays on the ray at
        // z = 0.
        EXPECT_EQ(Physics::raycast({0, 0, 0}, {1, 0, 0}).has_value(), k.seen) << k.what;
        EXPECT_EQ(Physics::checkSphere({5, 0, 0}, 0.2f), k.seen) << k.what;
    }
}

TEST_F(PhysicsColliderTest, DestroyedColliderLeavesAtTheEndOfFrameOrAtOnce) {
    Object& later = box("later", {5, 0, 0}, {1, 1, 1});
    // destroy only marks the object; it goes when the frame ends. A caller that needs it gone from
    // queries within the same frame has to use destroyImmediate, as the second half shows.
    Scene::instance().destroy(later);
    EXPECT_TRUE(Physics::raycast({0, 0, 0}, {1, 0, 0}));  // still there this frame
    frames(1);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {1, 0, 0}));

    Object& now = box("now", {5, 0, 0}, {1, 1, 1});
    EXPECT_TRUE(Physics::raycast({0, 0, 0}, {1, 0, 0}));
    Scene::instance().destroyImmediate(now);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {1, 0, 0}));
}

TEST_F(PhysicsColliderTest, HitNamesColliderObjectLayerAndNearestBodyUpward) {
    Object& root = createObject("root");
    root.addComponent<Rigidbody>().setIsKinematic(true);
    Object& mid = createObject("mid");
    mid.setParent(&root);
    Object& part = box("part", {5, 0, 0}, {1, 1, 1}, 7);
    part.setParent(&mid);
    auto hit = Physics::raycast({0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), part.getComponent<BoxCollider>());
    EXPECT_EQ(hit->object(), &part);
    EXPECT_EQ(hit->layer, 7);
    // The search for a body starts at the collider's own object and climbs: part has none, mid has
    // none yet, so root's is reported.
    EXPECT_EQ(hit->rigidbody.get(), root.getComponent<Rigidbody>());
    EXPECT_EQ(part.getComponent<BoxCollider>()->attachedRigidbody(), root.getComponent<Rigidbody>());
    expectNear(hit->point, {4.5f, 0, 0});
    expectNear(hit->normal, {-1, 0, 0});

    // A nearer body on the way up takes over, and hands back when it goes; leaving the hierarchy
    // leaves the body.
    mid.addComponent<Rigidbody>();
    EXPECT_EQ(Physics::raycast({0, 0, 0}, {1, 0, 0})->rigidbody.get(), mid.getComponent<Rigidbody>());
    Scene::instance().destroyImmediate(*mid.getComponent<Rigidbody>());
    EXPECT_EQ(Physics::raycast({0, 0, 0}, {1, 0, 0})->rigidbody.get(), root.getComponent<Rigidbody>());
    part.setParent(nullptr);
    // Detached, part has no ancestor left to lend it a body. The collider itself is still hit, so
    // an empty rigidbody doesn't mean an empty hit.
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {1, 0, 0})->rigidbody);
    EXPECT_EQ(part.getComponent<BoxCollider>()->attachedRigidbody(), nullptr);

    // The hit's handles read as none once the collider is gone.
    hit = Physics::raycast({0, 0, 0}, {1, 0, 0});
    Scene::instance().destroyImmediate(part);
    EXPECT_FALSE(hit->collider);
    EXPECT_EQ(hit->object(), nullptr);
}

// A hit names its collider and body by slot: once either leaves, the hit reads none, even when a new
// collider or body takes the same slot, and nothing from an engine that was reset resolves.
TEST_F(PhysicsColliderTest, HitReferencesReadNoneOnceTheirTargetIsGoneEvenWhenItsSlotIsReused) {
    Object& carrier = createObject("carrier");
    carrier.addComponent<Rigidbody>().setIsKinematic(true);
    Object& part = box("part", {5, 0, 0}, {1, 1, 1});
    part.setParent(&carrier);
    const auto hit = Physics::raycast({0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    ASSERT_TRUE(hit->rigidbody);
    EXPECT_EQ(&hit->collider->object(), &part);
    // The hit's collider reference also converts to an ordinary Handle, which has to resolve to
    // the same component.
    const Handle<Collider> asHandle = hit->collider;
    EXPECT_EQ(asHandle.get(), part.getComponent<BoxCollider>());

    Scene::instance().destroyImmediate(*carrier.getComponent<Rigidbody>());
    // The two references expire separately: losing the body leaves the collider reference valid.
    EXPECT_TRUE(hit->collider);
    EXPECT_FALSE(hit->rigidbody) << "the body left";
    carrier.addComponent<Rigidbody>().setIsKinematic(true);  // takes the freed body slot
    EXPECT_FALSE(hit->rigidbody);

    Scene::instance().destroyImmediate(part);
    EXPECT_FALSE(hit->collider);
    Object& next = box("next", {5, 0, 0}, {1, 1, 1});  // takes the freed store id
    const auto again = Physics::raycast({0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->object(), &next);
    EXPECT_FALSE(hit->collider);
    EXPECT_EQ(hit->object(), nullptr);
    // There are two ways to ask for the object: hit->object() gives null once the collider is
    // gone, while going through the collider reference throws.
    EXPECT_THROW((void)hit->collider->object(), MissingReference);

    Engine::reset();
    box("after reset", {5, 0, 0}, {1, 1, 1});
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {1, 0, 0}));
    // The new box stands where the old one stood and is hit, yet the earlier hit must not resolve
    // to it. After the reset the object references taken above dangle and may not be used.
    EXPECT_FALSE(again->collider);
}

// A body that leaves and comes back while another body takes its old slot is named by its new
// slot: its colliders' hits name it, not the newcomer.
TEST_F(PhysicsColliderTest, BodyBackInANewSlotIsTheOneItsCollidersMoveWith) {
    Object& crate = box("crate", {5, 0, 0}, {1, 1, 1});
    auto& crateBody = crate.addComponent<Rigidbody>();
    crateBody.setIsKinematic(true);
    ASSERT_EQ(Physics::raycast({0, 0, 0}, {1, 0, 0})->rigidbody.get(), &crateBody);

    // The order of these steps sets up the case: disabling frees the slot, the newcomer is created
    // while it is free, and only then does the crate's body return and have to take another one.
    crateBody.setEnabled(false);
    Object& newcomer = createObject("newcomer");
    auto& newcomerBody = newcomer.addComponent<Rigidbody>();  // takes the freed slot
    newcomerBody.setIsKinematic(true);
    crateBody.setEnabled(true);

    const auto hit = Physics::raycast({0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->rigidbody.get(), &crateBody);
    EXPECT_EQ(crate.getComponent<BoxCollider>()->attachedRigidbody(), &crateBody);
    std::vector<std::optional<RaycastHit>> fan;
    const glm::vec3 dir(1, 0, 0);
    // The fan fills in the bodies of its hits too, so it is checked beside the single cast. The
    // span covers one direction, which needs a named variable to point at.
    Physics::raycastFan({0, 0, 0}, {&dir, 1}, kInfinity, kDefaultRaycastLayers, fan);
    ASSERT_TRUE(fan[0]);
    EXPECT_EQ(fan[0]->rigidbody.get(), &crateBody);
}

// A fan cast answers each direction as a single cast does.
TEST_F(PhysicsColliderTest, FanCastMatchesSingleCasts) {
    box("near", {3, 0, 0}, {1, 1, 1});
    box("far", {0, 0, 6}, {2, 2, 2});
    Object& body = box("body", {-4, 0, 0}, {1, 1, 1});
    body.addComponent<Rigidbody>().setIsKinematic(true);
    const std::vector<glm::vec3> dirs = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}, {0.6f, 0, 0.8f}, {0, 0, 0}};
    // The list starts with the wrong size on purpose: the fan has to resize it to one entry per
    // direction.
    std::vector<std::optional<RaycastHit>> hits(1);
    Physics::raycastFan({0, 0, 0}, dirs, 20.0f, kDefaultRaycastLayers, hits);
    ASSERT_EQ(hits.size(), dirs.size());
    int found = 0;
    for (size_t i = 0; i < dirs.size(); ++i) {
        const auto one = Physics::raycast({0, 0, 0}, dirs[i], 20.0f);
        ASSERT_EQ(hits[i].has_value(), one.has_value()) << i;
        if (!one) continue;
        ++found;
        // Distances and points are compared exactly, without tolerance, since both kinds of cast
        // have to give the same floats.
        EXPECT_EQ(hits[i]->distance, one->distance) << i;
        EXPECT_EQ(hits[i]->point, one->point) << i;
        EXPECT_EQ(hits[i]->normal, one->normal) << i;
        EXPECT_EQ(hits[i]->object(), one->object()) << i;
        EXPECT_EQ(hits[i]->rigidbody.get(), one->rigidbody.get()) << i;
        EXPECT_EQ(hits[i]->layer, one->layer) << i;
    }
    // The first three directions meet near, far and body. Straight up meets nothing, the slanted
    // ray passes x = 3.75 when it reaches z = 5 and so misses far, and the zero direction has no
    // hit.
    EXPECT_EQ(found, 3);
}

TEST_F(PhysicsColliderTest, PlaneCollidersAnswerOnlyPlaneRays) {
    Object& flat = createObject("flat");
    flat.transform().setPosition({5, 0, 0});
    flat.addComponent<BoxCollider2D>();
    Object& solid = box("solid", {0, 5, 0}, {1, 1, 1});
    const auto h2 = Physics::raycast2D({0, 0}, {1, 0});
    ASSERT_TRUE(h2);
    EXPECT_FLOAT_EQ(h2->distance, 4.5f);
    EXPECT_EQ(h2->object(), &flat);
    EXPECT_FALSE(Physics::raycast2D({0, 0}, {0, 1}));            // the 3D box is not in the plane
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {1, 0, 0}));        // the 2D box is not in space
    EXPECT_TRUE(Physics::raycast({0, 0, 0}, {0, 1, 0}));
    (void)solid;
}

TEST_F(PhysicsColliderTest, TemplatesStayOutOfTheStoreAndCopiesJoinIt) {
    Object& t = Scene::instance().createTemplate("crate");
    t.addComponent<BoxCollider>().setSize({2, 2, 2});
    t.getComponent<BoxCollider>()->setIsTrigger(false);
    // The template would cover the origin with its 2 m box if its collider had joined the store.
    EXPECT_FALSE(Physics::checkSphere({0, 0, 0}, 0.5f));
    Object& copy = Scene::instance().instantiate(t, glm::vec3(5, 0, 0), glm::identity<glm::quat>());
    const auto hit = Physics::raycast({0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    // The copy's centre is at 5 and its half size is 1, so its face is at 4; a default-sized box
    // would answer 4.5.
    EXPECT_FLOAT_EQ(hit->distance, 4.0f);  // the copied size
    EXPECT_EQ(hit->object(), &copy);
}

TEST_F(PhysicsColliderTest, StaticCollidersEnumerateByLayerWithWorldShapes) {
    box("floor", {0, -0.1f, 0}, {10, 0.2f, 10}, 8);
    box("wall", {2, 1, 0}, {1, 2, 1}, 9);
    box("trigger", {0, 1, 0}, {1, 1, 1}, 9).getComponent<BoxCollider>()->setIsTrigger(true);
    unit("guard", {3, 0, 3}).setLayer(9);
    box("other layer", {4, 1, 0}, {1, 1, 1}, 3);
    Object& moved = box("moved", {0, 0, 0}, {1, 1, 1}, 9);
    moved.transform().setPosition({-2, 1, 0});
    std::vector<std::string> names;
    std::vector<glm::vec3> centres;
    Physics::instance().forEachStatic((1 << 8) | (1 << 9), [&](Collider& c, const Shape& s) {
        names.push_back(c.object().name());
        centres.push_back(std::get<Box>(s).center);
    });
    // The trigger, the guard that carries a body and the box on layer 3 are left out, and the rest
    // come in the order they were created. Were the guard's capsule passed in, std::get<Box> in
    // the callback would throw.
    EXPECT_EQ(names, (std::vector<std::string>{"floor", "wall", "moved"}));
    ASSERT_EQ(centres.size(), 3u);
    expectNear(centres[2], {-2, 1, 0});
}
