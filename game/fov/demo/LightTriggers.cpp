/*
 * Passes colliders that carry a DetectableObject on to the shadow or light rule and ignores the
 * others. The rate changes only on entering and leaving; nothing is re-evaluated while a target
 * stays inside.
 */
#include "game/fov/demo/LightTriggers.h"

#include "engine/math/Vectors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "game/fov/DetectableObject.h"

namespace game {

void TargetRateTrigger::onTriggerEnter(eng::Collider& other) {
    if (DetectableObject* target = other.getComponent<DetectableObject>()) Enter(*target, other);
}

void TargetRateTrigger::onTriggerExit(eng::Collider& other) {
    if (DetectableObject* target = other.getComponent<DetectableObject>()) Leave(*target);
}

void ShadowTrigger::Enter(DetectableObject& target, eng::Collider&) { target.EnterShadow(multiplier); }
void ShadowTrigger::Leave(DetectableObject& target) { target.LeaveShadow(); }

void LightTrigger::Enter(DetectableObject& target, eng::Collider& collider) {
    // Lit only where the light's ray meets the target before anything else.
    const glm::vec3 from = transform().position();
    const glm::vec3 direction = eng::normalized(collider.transform().position() - from);
    // The ray aims at the position of the collider's transform and reaches 100 units. A target
    // blocked at this moment stays unlit until it enters again.
    const auto hit = eng::Physics::raycast(from, direction, 100.0f);
    if (hit && hit->collider.get() == &collider) target.EnterLight(multiplier);
}
// Runs on leaving even if the ray was blocked and EnterLight was not called.
void LightTrigger::Leave(DetectableObject& target) { target.LeaveLight(); }

} // namespace game
