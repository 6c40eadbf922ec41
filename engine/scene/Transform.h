#pragma once
// An object's placement: local position, rotation and scale under its parent, with the world pose
// derived lazily. changeCount() moves whenever the world pose may have changed (a write here or
// on any ancestor), so followers such as physics re-read only what moved.
#include <cstdint>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Rotation.h"

namespace eng {

class Object;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(Object& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return *owner_; }
    Transform* parent() const;
    void setParent(Transform* parent, bool keepWorld = true);
    std::weak_ptr<const void> lifeToken() const;

    glm::vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(glm::vec3 p);
    glm::quat localRotation() const { return localRotation_; }
    void setLocalRotation(glm::quat r);
    glm::vec3 localScale() const { return localScale_; }
    void setLocalScale(glm::vec3 s);
    glm::vec3 localEulerAngles() const { return eng::eulerAngles(localRotation_); }
    void setLocalEulerAngles(glm::vec3 degrees) { setLocalRotation(euler(degrees)); }

    glm::vec3 position() const;
    void setPosition(glm::vec3 p);
    glm::quat rotation() const;
    void setRotation(glm::quat r);
    void setPositionAndRotation(glm::vec3 p, glm::quat r);
    glm::vec3 eulerAngles() const { return eng::eulerAngles(rotation()); }
    void setEulerAngles(glm::vec3 degrees) { setRotation(euler(degrees)); }
    // World scale as far as a rotated, scaled hierarchy can be expressed by three factors.
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const { return rotation() * kForward; }
    glm::vec3 right() const { return rotation() * kRight; }
    glm::vec3 up() const { return rotation() * kUp; }

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    // Points take position, rotation and scale; directions only rotation; vectors rotation and scale.
    glm::vec3 transformPoint(glm::vec3 p) const;
    glm::vec3 inverseTransformPoint(glm::vec3 p) const;
    glm::vec3 transformDirection(glm::vec3 d) const;
    glm::vec3 inverseTransformDirection(glm::vec3 d) const;
    glm::vec3 transformVector(glm::vec3 v) const;
    glm::vec3 inverseTransformVector(glm::vec3 v) const;

    void translate(glm::vec3 by, Space relativeTo = Space::Self);
    void rotate(glm::vec3 axis, float degrees, Space relativeTo = Space::Self);
    void rotate(glm::vec3 eulerDegrees, Space relativeTo = Space::Self);
    // Turns forward toward a world point, up as close to worldUp as possible.
    void lookAt(glm::vec3 worldPoint, glm::vec3 worldUp = kUp);

    uint64_t changeCount() const { return changes_; }

private:
    friend class Object;
    friend class Scene;
    void invalidate();
    void refresh() const;

    Object* owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    uint64_t changes_ = 0;
    mutable bool dirty_ = true;
    mutable glm::mat4 world_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace eng
