/*
 * Caches each object's world matrix and world rotation, and recomputes them only when they are
 * read. Setters store a local value and call invalidate(), which marks this node and its
 * descendants stale; world getters go through refresh(), which brings the ancestors up to date
 * first. Poses given in world space are converted to local space before being stored, so the
 * cached world values can be rebuilt from local ones.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace eng {

Transform* Transform::parent() const {
    Object* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    owner_->setParent(parent ? &parent->object() : nullptr, keepWorld);
}

std::weak_ptr<const void> Transform::lifeToken() const { return owner_->lifeToken(); }

void Transform::invalidate() {
    // Counted before the dirty test, so each write to this node moves the count even when nobody
    // has read the pose in between.
    ++changes_;
    if (Scene* scene = Engine::find<Scene>()) ++scene->placementEpoch_;
    // refresh() cleans the ancestors before a node, so reading a child never leaves a dirty parent
    // above it; the early stop relies on that.
    if (dirty_) return;  // descendants are dirty already
    dirty_ = true;
    for (const auto& child : owner_->children()) child->transform_.invalidate();
}

void Transform::refresh() const {
    if (!dirty_) return;
    // Scale applies first, then rotation, then translation; in another order this node's own scale
    // or rotation would alter its offset.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    if (const Transform* p = parent()) {
        p->refresh();
        world_ = p->world_ * local;
        // Kept apart from the matrix, which mixes rotation with scale.
        worldRotation_ = normalizedRotation(p->worldRotation_ * localRotation_);
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

void Transform::setLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    invalidate();
}

void Transform::setLocalRotation(glm::quat r) {
    localRotation_ = normalizedRotation(r);
    invalidate();
}

void Transform::setLocalScale(glm::vec3 s) {
    localScale_ = s;
    invalidate();
}

glm::vec3 Transform::position() const {
    refresh();
    return glm::vec3(world_[3]);
}

void Transform::setPosition(glm::vec3 p) {
    // With an unrotated parent at (10, 0, 0) scaled by 2, world (14, 0, 0) is stored as local (2,
    // 0, 0).
    if (const Transform* parentTransform = parent())
        localPosition_ = glm::vec3(glm::inverse(parentTransform->localToWorldMatrix()) * glm::vec4(p, 1.0f));
    else
        localPosition_ = p;
    invalidate();
}

glm::quat Transform::rotation() const {
    refresh();
    return worldRotation_;
}

void Transform::setRotation(glm::quat r) {
    if (const Transform* parentTransform = parent())
        localRotation_ = normalizedRotation(glm::inverse(parentTransform->rotation()) * r);
    else
        localRotation_ = normalizedRotation(r);
    invalidate();
}

void Transform::setPositionAndRotation(glm::vec3 p, glm::quat r) {
    setPosition(p);
    setRotation(r);
}

glm::vec3 Transform::lossyScale() const {
    refresh();
    // Undoing the world rotation leaves the scale on the diagonal: unrotated scales of 2 and 3
    // along a chain give 6. Shear, which a rotated child gets under uneven scale, lands off the
    // diagonal and is dropped.
    const glm::mat3 scaled = glm::mat3_cast(glm::inverse(worldRotation_)) * glm::mat3(world_);
    return glm::vec3(scaled[0][0], scaled[1][1], scaled[2][2]);
}

const glm::mat4& Transform::localToWorldMatrix() const {
    refresh();
    return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::transformPoint(glm::vec3 p) const { return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f)); }

glm::vec3 Transform::inverseTransformPoint(glm::vec3 p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::transformDirection(glm::vec3 d) const { return rotation() * d; }

glm::vec3 Transform::inverseTransformDirection(glm::vec3 d) const { return glm::inverse(rotation()) * d; }

glm::vec3 Transform::transformVector(glm::vec3 v) const { return glm::mat3(localToWorldMatrix()) * v; }

glm::vec3 Transform::inverseTransformVector(glm::vec3 v) const {
    return glm::inverse(glm::mat3(localToWorldMatrix())) * v;
}

void Transform::translate(glm::vec3 by, Space relativeTo) {
    // Self turns the offset but doesn't scale it, so the distance stays in world units.
    setPosition(position() + (relativeTo == Space::Self ? transformDirection(by) : by));
}

void Transform::rotate(glm::vec3 axis, float degrees, Space relativeTo) {
    const glm::quat turn = angleAxis(degrees, axis);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        setLocalRotation(localRotation_ * turn);
    else
        setRotation(turn * rotation());
}

void Transform::rotate(glm::vec3 eulerDegrees, Space relativeTo) {
    const glm::quat turn = euler(eulerDegrees);
    if (relativeTo == Space::Self)
        setLocalRotation(localRotation_ * turn);
    else
        setRotation(turn * rotation());
}

void Transform::lookAt(glm::vec3 worldPoint, glm::vec3 worldUp) {
    const glm::vec3 d = worldPoint - position();
    // A target exactly at the object's position gives no direction, so the rotation stays as it
    // is.
    if (d == glm::vec3(0.0f)) return;
    setRotation(lookRotation(d, worldUp));
}

} // namespace eng
