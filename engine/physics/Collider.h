#pragma once
// Collider components: a shape on a scene object, placed by the object's transform (its lossy scale
// included), on the object's layer, moving with the nearest Rigidbody on the object or above. Live
// (enabled, on an active object) colliders are in the physics store; the store follows every
// transform write before each query and step.
#include <glm/glm.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/Component.h"

namespace eng {

class Rigidbody;
class Physics;

class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool isTrigger);
    // The body this collider moves with: the nearest Rigidbody on its object or an ancestor.
    Rigidbody* attachedRigidbody() const;
    // The shape in world space from the current transform.
    virtual Shape worldShape() const = 0;

    template <class V>
    void describe(V& v) {
        Component::describe(v);
        v("isTrigger", isTrigger_);
    }

    void onEnable() override;
    void onDisable() override;

protected:
    // Subclasses call this when a shape parameter changes.
    void shapeChanged();

private:
    friend class Physics;

    bool isTrigger_ = false;
    // Store state, kept by Physics while the collider is live.
    ColliderId id_ = kNoCollider;
    size_t listIndex_ = 0;
    Rigidbody* body_ = nullptr;
};

// Box of `size` around `center`, both in the object's local space.
class BoxCollider : public Collider {
public:
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 center);
    glm::vec3 size() const { return size_; }
    void setSize(glm::vec3 size);
    Shape worldShape() const override;

    template <class V>
    void describe(V& v) {
        Collider::describe(v);
        v("center", center_);
        v("size", size_);
    }

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

// Sphere; the radius grows with the largest scale factor.
class SphereCollider : public Collider {
public:
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 center);
    float radius() const { return radius_; }
    void setRadius(float radius);
    Shape worldShape() const override;

    template <class V>
    void describe(V& v) {
        Collider::describe(v);
        v("center", center_);
        v("radius", radius_);
    }

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

// Capsule of total `height` along the local axis `direction` (0 x, 1 y, 2 z); the height scales
// with that axis, the radius with the larger of the other two.
class CapsuleCollider : public Collider {
public:
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 center);
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    int direction() const { return direction_; }
    void setDirection(int direction);
    Shape worldShape() const override;

    template <class V>
    void describe(V& v) {
        Collider::describe(v);
        v("center", center_);
        v("radius", radius_);
        v("height", height_);
        v("direction", direction_);
    }

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

// Box in the x-y plane, seen only by 2D queries; turned with the object about z.
class BoxCollider2D : public Collider {
public:
    glm::vec2 offset() const { return offset_; }
    void setOffset(glm::vec2 offset);
    glm::vec2 size() const { return size_; }
    void setSize(glm::vec2 size);
    Shape worldShape() const override;

    template <class V>
    void describe(V& v) {
        Collider::describe(v);
        v("offset", offset_);
        v("size", size_);
    }

private:
    glm::vec2 offset_{0.0f};
    glm::vec2 size_{1.0f};
};

// Circle in the x-y plane, seen only by 2D queries.
class CircleCollider2D : public Collider {
public:
    glm::vec2 offset() const { return offset_; }
    void setOffset(glm::vec2 offset);
    float radius() const { return radius_; }
    void setRadius(float radius);
    Shape worldShape() const override;

    template <class V>
    void describe(V& v) {
        Collider::describe(v);
        v("offset", offset_);
        v("radius", radius_);
    }

private:
    glm::vec2 offset_{0.0f};
    float radius_ = 0.5f;
};

} // namespace eng
