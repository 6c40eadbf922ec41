/*
 * Turns an intact prop into loose physics pieces. On waking it gathers the bodies below it and
 * holds them still; a hit then either shakes the prop or breaks it, depending on a random draw and
 * on the goal it holds. Breaking does its work at once and leaves a delayed task that puts
 * low-lying pieces back to rest. The broken state stops further hits from being rolled, and the
 * list of bodies is shared by the shattering and the settling.
 */
#include "game/level/BreakableElement.h"

#include "engine/core/Random.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/Tweens.h"
#include "game/level/ILevelField.h"
#include "game/level/UsageObject.h"
#include "game/units/IGoalView.h"
#include "game/units/IUnitSounds.h"

namespace game {

ENG_REGISTER_COMPONENT(BreakableElement);

void BreakableElement::awake() {
    brokenState.SetState(false);
    rigidbodies.clear();
    for (auto* body : object().getComponentsInChildren<eng::Rigidbody>(true)) {
        body->setIsKinematic(true);
        rigidbodies.emplace_back(*body);
    }
}

// A chance of zero or less is refused before any lookup. With no field above the prop, or no goal
// on it, nothing holds the break back.
bool BreakableElement::MayBreak(float chance) const {
    if (chance <= 0.0f) return false;
    ISpyField* field = object().getComponentInParent<ISpyField>();
    IGoalView* goal = field ? field->GetGoal(object()) : nullptr;
    return !goal || !goal->HasFloorGoal() || goal->IsPassed();
}

void BreakableElement::PlaySound(const std::string& key) const {
    ISpyField* field = object().getComponentInParent<ISpyField>();
    if (IUnitSounds* sounds = field ? field->sounds() : nullptr) sounds->Play(key, transform().position());
}

void BreakableElement::TryToBreak(float chance, std::optional<glm::vec3> dir) {
    if (IsBroken()) return;
    // The comparison is strict: a chance of 0.3 breaks on a draw of 0.25 but only shakes on a draw
    // of 0.3.
    if (MayBreak(chance) && chance > eng::Random::instance().value()) {
        (void)Break(dir);
        PlaySound(audioBreak);
        return;
    }
    PlaySound(audioHit);
    if (unbrokenHolder) {
        // The earlier shake is killed first, so that two punches do not drive the same position.
        eng::tween::kill(unbrokenHolder, true);
        eng::tween::punch(eng::localPositionOf(unbrokenHolder), dir.value_or(eng::kUp) * 0.15f, 0.5f, 10, 1.0f);
    }
}

eng::Task<void> BreakableElement::Break(std::optional<glm::vec3> dir) {
    // Shatter runs inside this call, so IsBroken is already true when Break returns; only the
    // settling is left to the task.
    Shatter(dir);
    auto settle = Settle();
    eng::spawn(settle, lifeToken());
    return settle;
}

void BreakableElement::Shatter(std::optional<glm::vec3> dir) {
    brokenState.SetState(true);
    if (auto* own = object().getComponent<eng::Collider>()) own->setEnabled(false);
    for (auto* usage : object().getComponentsInChildren<UsageObject>(true)) usage->object().setActive(false);

    ILevelField* field = object().getComponentInParent<ILevelField>();
    if (field)
        field->CreateAlarmTrigger(transform().position(), customAlarmRadius > 0.0f ? customAlarmRadius : kDefaultAlarmRadius);

    // Pieces keep their world size once the prop's own scale is taken off.
    eng::Transform& self = transform();
    // A scale of (1, 2, 1) gives the offset (0, 1, 0) with squared length 1, so the pieces are
    // detached before the scale is reset. The impulse loop below takes them back as children.
    const glm::vec3 scaleOff = self.localScale() - glm::vec3(1.0f);
    if (glm::dot(scaleOff, scaleOff) >= 1e-10f) {
        if (auto* safe = scaleTransformSafe.get()) safe->setParent(nullptr, true);
        for (const auto& body : rigidbodies)
            if (auto* b = body.get()) b->transform().setParent(nullptr, true);
        self.setLocalScale(glm::vec3(1.0f));
        if (auto* safe = scaleTransformSafe.get()) safe->setParent(&self, true);
    }

    auto& random = eng::Random::instance();
    // For dir (1, 0, 0) the push is (2, 0.5, 0); the random vector and the factor 3 then give a
    // velocity around (6, 1.5, 0), up to 3 off in any direction.
    const glm::vec3 push = dir.value_or(glm::vec3(0.0f)) * 2.0f + eng::kUp * 0.5f;
    for (const auto& body : rigidbodies) {
        auto* b = body.get();
        if (!b) continue;
        b->transform().setParent(&self, true);
        // This must come before the impulses, since a kinematic body does not react to forces.
        b->setIsKinematic(false);
        b->addForce((push + random.insideUnitSphere()) * 3.0f, eng::ForceMode::VelocityChange);
        b->addTorque(random.onUnitSphere() * 10.0f, eng::ForceMode::VelocityChange);
    }

    if (field) field->OnBreakElement();
}

eng::Task<void> BreakableElement::Settle() {
    co_await eng::delayMs(kSettleMs);
    for (const auto& body : rigidbodies) {
        auto* b = body.get();
        if (!b) break;
        // Pieces resting higher, on a table for instance, stay dynamic and can still fall.
        if (b->worldCenterOfMass().y < kSettleHeight) b->setIsKinematic(true);
    }
}

} // namespace game
