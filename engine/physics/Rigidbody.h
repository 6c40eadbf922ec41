#pragma once
// A simulated body: the colliders on its object and below move with it. Each physics step a
// non-kinematic body takes its forces and gravity (semi-implicit Euler) and is then pushed out of
// whatever it overlaps that does not move with it. A kinematic body only moves by its transform,
// and still counts as a body for triggers.
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"

namespace eng {

class Physics;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
public:
    float mass() const { return mass_; }
    // Masses are kept positive.
    void setMass(float mass);
    bool isKinematic() const { return isKinematic_; }
    // A body turned kinematic drops its motion and pending forces.
    void setIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use) { useGravity_ = use; }

    glm::vec3 velocity() const { return velocity_; }
    void setVelocity(glm::vec3 v) { velocity_ = v; }
    // Radians per second about the world axes.
    glm::vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(glm::vec3 w) { angularVelocity_ = w; }

    // Centre of mass relative to the object's position, in its rotated frame: the volume-weighted
    // centre of the body's colliders unless set.
    glm::vec3 centerOfMass() const;
    void setCenterOfMass(glm::vec3 local);
    void resetCenterOfMass() { customCenterOfMass_ = false; }
    glm::vec3 worldCenterOfMass() const;

    // Takes effect in the next physics step. Force and Acceleration act over the step; Impulse and
    // VelocityChange at once. Force and Impulse are divided by the mass. Kinematic bodies ignore it.
    void addForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    // The same for turning; the body turns as a solid of unit inertia per unit of mass.
    void addTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);

    template <class V>
    void describe(V& v) {
        Component::describe(v);
        v("mass", mass_);
        v("isKinematic", isKinematic_);
        v("useGravity", useGravity_);
    }

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics;

    float mass_ = 1.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    bool customCenterOfMass_ = false;
    glm::vec3 centerOfMass_{0.0f};
    // Pending until the next step: accelerations over it and immediate velocity changes.
    glm::vec3 pendingAcceleration_{0.0f};
    glm::vec3 pendingVelocity_{0.0f};
    glm::vec3 pendingAngularAcceleration_{0.0f};
    glm::vec3 pendingAngularVelocity_{0.0f};
    int32_t slot_ = -1;  // index in the physics body table while live
};

} // namespace eng
