/*
 * Turns collider components into world-space shapes and keeps the physics store told of changes.
 * Enabling adds the collider to Physics and disabling removes it; in between, a setter stores its
 * value and goes through shapeChanged, which passes the collider on to Physics. worldShape works
 * the shape out afresh from the fields and the current transform on each call, so no world-space
 * copy is held here. The store state, id_ and body_, belongs to Physics and is only read here.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace eng {

ENG_REGISTER_COMPONENT(BoxCollider);
ENG_REGISTER_COMPONENT(SphereCollider);
ENG_REGISTER_COMPONENT(CapsuleCollider);
ENG_REGISTER_COMPONENT(BoxCollider2D);
ENG_REGISTER_COMPONENT(CircleCollider2D);

namespace {
float maxAbs(glm::vec3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }
} // namespace

void Collider::setIsTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger) return;
    isTrigger_ = isTrigger;
    shapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    Physics* physics = Engine::find<Physics>();
    if (physics && physics->registered(*this)) {
        // Live: the store's own view, brought up to date.
        physics->sync();
        return body_;
    }
    // Outside the store body_ is not kept up, so the parents are searched instead. Bodies that are
    // disabled or on inactive objects are passed over, and an enabled one further up can be the
    // answer.
    for (Rigidbody* rb : object().getComponentsInParent<Rigidbody>())
        if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

void Collider::onEnable() { Physics::instance().addCollider(*this); }

void Collider::onDisable() {
    // Uses find rather than instance because Physics may already be gone, and then there is no
    // store to leave.
    if (Physics* physics = Engine::find<Physics>()) physics->removeCollider(*this);
}

void Collider::shapeChanged() {
    // A collider outside the store has nothing to refresh; the new value is picked up by the next
    // worldShape call.
    if (id_ == kNoCollider) return;
    if (Physics* physics = Engine::find<Physics>()) physics->colliderChanged(*this);
}

// ---- 3D shapes ----

void BoxCollider::setCenter(glm::vec3 center) {
    center_ = center;
    shapeChanged();
}

void BoxCollider::setSize(glm::vec3 size) {
    size_ = size;
    shapeChanged();
}

Shape BoxCollider::worldShape() const {
    const Transform& t = transform();
    // Box takes half extents, and the absolute value keeps them positive under a mirroring scale:
    // size 2 with scale -3 gives 3.
    return Box{t.transformPoint(center_), t.rotation(), glm::abs(size_ * t.lossyScale()) * 0.5f};
}

void SphereCollider::setCenter(glm::vec3 center) {
    center_ = center;
    shapeChanged();
}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

Shape SphereCollider::worldShape() const {
    const Transform& t = transform();
    return Sphere{t.transformPoint(center_), std::fabs(radius_) * maxAbs(t.lossyScale())};
}

void CapsuleCollider::setCenter(glm::vec3 center) {
    center_ = center;
    shapeChanged();
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setDirection(int direction) {
    direction_ = direction;
    shapeChanged();
}

Shape CapsuleCollider::worldShape() const {
    const Transform& t = transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    // The clamp keeps the indexing of scale and local within a vec3: direction 5 acts as z, -1 as
    // x.
    const int axis = std::clamp(direction_, 0, 2);
    const float along = scale[axis];
    // With the default radius 0.5 and height 2 along y, a scale of (1, 3, 2) gives along 3, across
    // 2 and r 1. halfSegment is then 2 * 3 * 0.5 - 1 = 2, for a total height of 6.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float r = std::fabs(radius_) * across;
    // A capsule never gets shorter than its two end spheres.
    const float halfSegment = std::max(std::fabs(height_) * along * 0.5f - r, 0.0f);
    glm::vec3 local(0.0f);
    local[axis] = 1.0f;
    const glm::vec3 dir = t.rotation() * local;
    const glm::vec3 c = t.transformPoint(center_);
    return Capsule{c - dir * halfSegment, c + dir * halfSegment, r};
}

// ---- 2D shapes ----

namespace {
// Turn of the object's x axis in the x-y plane, in degrees.
float planeAngle(const Transform& t) {
    const glm::vec3 x = t.rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    // Only the x-y part of the turned axis counts: a quarter turn about z gives (0, 1) and so 90,
    // a half turn about y gives (-1, 0) and so 180.
    return glm::degrees(std::atan2(x.y, x.x));
}
} // namespace

void BoxCollider2D::setOffset(glm::vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

void BoxCollider2D::setSize(glm::vec2 size) {
    size_ = size;
    shapeChanged();
}

Shape BoxCollider2D::worldShape() const {
    const Transform& t = transform();
    const glm::vec3 scale = t.lossyScale();
    // The offset goes through the full 3D transform before z is dropped, so a tilted object still
    // moves the box's centre.
    return Box2D{glm::vec2(t.transformPoint(glm::vec3(offset_, 0.0f))), planeAngle(t),
                 glm::abs(size_ * glm::vec2(scale)) * 0.5f};
}

void CircleCollider2D::setOffset(glm::vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

Shape CircleCollider2D::worldShape() const {
    const Transform& t = transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    // Unlike the sphere, the z scale has no say in the radius.
    return Circle{glm::vec2(t.transformPoint(glm::vec3(offset_, 0.0f))), std::fabs(radius_) * std::max(scale.x, scale.y)};
}

} // namespace eng
