/*
 * Keeps a body's motion state and gathers forces and torques until the physics step takes them.
 * Adding a force leaves the velocities alone and only raises the pending sums, one for
 * accelerations and one for immediate velocity changes. Enabling and disabling enter the body in
 * Physics and take it out.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace eng {

ENG_REGISTER_COMPONENT(Rigidbody);

// Zero, negative and NaN masses all fail the comparison and become 1e-7, so the divisions below
// never meet a zero.
void Rigidbody::setMass(float mass) { mass_ = mass > 1e-7f ? mass : 1e-7f; }

void Rigidbody::setIsKinematic(bool kinematic) {
    // Only the change to kinematic clears; repeating the call keeps a velocity set since.
    if (kinematic && !isKinematic_) {
        velocity_ = angularVelocity_ = glm::vec3(0.0f);
        pendingAcceleration_ = pendingVelocity_ = glm::vec3(0.0f);
        pendingAngularAcceleration_ = pendingAngularVelocity_ = glm::vec3(0.0f);
    }
    isKinematic_ = kinematic;
}

glm::vec3 Rigidbody::centerOfMass() const {
    // Without a slot there is no body table entry to ask, so the stored value answers.
    if (customCenterOfMass_ || slot_ < 0) return centerOfMass_;
    return Physics::instance().centerOfMassOf(*this);
}

void Rigidbody::setCenterOfMass(glm::vec3 local) {
    centerOfMass_ = local;
    customCenterOfMass_ = true;
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    const Transform& t = transform();
    return t.position() + t.rotation() * centerOfMass();
}

void Rigidbody::addForce(glm::vec3 force, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
    // The mass at the time of the call counts: force 10 on mass 2 adds 5, whatever setMass does
    // later.
    case ForceMode::Force: pendingAcceleration_ += force / mass_; break;
    case ForceMode::Acceleration: pendingAcceleration_ += force; break;
    case ForceMode::Impulse: pendingVelocity_ += force / mass_; break;
    case ForceMode::VelocityChange: pendingVelocity_ += force; break;
    }
}

void Rigidbody::addTorque(glm::vec3 torque, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
    case ForceMode::Force: pendingAngularAcceleration_ += torque / mass_; break;
    case ForceMode::Acceleration: pendingAngularAcceleration_ += torque; break;
    case ForceMode::Impulse: pendingAngularVelocity_ += torque / mass_; break;
    case ForceMode::VelocityChange: pendingAngularVelocity_ += torque; break;
    }
}

void Rigidbody::onEnable() { Physics::instance().addBody(*this); }

void Rigidbody::onDisable() {
    if (Physics* physics = Engine::find<Physics>()) physics->removeBody(*this);
}

} // namespace eng
