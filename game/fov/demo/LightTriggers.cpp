#include "game/fov/demo/LightTriggers.h"

#include "engine/math/Vectors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "game/fov/DetectableObject.h"

namespace game {

namespace {
DetectableObject* TargetOf(eng::Collider& collider) { return collider.getComponent<DetectableObject>(); }
} // namespace

void ShadowTrigger::onTriggerEnter(eng::Collider& other) {
    if (DetectableObject* target = TargetOf(other)) target->EnterShadow(multiplier);
}

void ShadowTrigger::onTriggerExit(eng::Collider& other) {
    if (DetectableObject* target = TargetOf(other)) target->LeaveShadow();
}

void LightTrigger::onTriggerEnter(eng::Collider& other) {
    DetectableObject* target = TargetOf(other);
    if (!target) return;
    // Lit only where the light's ray meets the target before anything else.
    const glm::vec3 from = transform().position();
    const glm::vec3 direction = eng::normalized(other.transform().position() - from);
    const auto hit = eng::Physics::raycast(from, direction, 100.0f);
    if (hit && hit->collider.get() == &other) target->EnterLight(multiplier);
}

void LightTrigger::onTriggerExit(eng::Collider& other) {
    if (DetectableObject* target = TargetOf(other)) target->LeaveLight();
}

} // namespace game
