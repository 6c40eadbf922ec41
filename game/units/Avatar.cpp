/*
 * Turns a unit's movement, hits, weapon and look target into animator parameters, inverse
 * kinematics and ragdoll physics. Init comes first: it binds the unit and creates the parameter
 * wrappers, and until then the other methods skip what is missing. The run blend comes from
 * measured displacement in update, while onAnimatorIK poses hands, spine and head from the
 * equipment's hand points and the behaviour's look target. Enabling the ragdoll disables the
 * animator, which also halts the run blend.
 */
#include "game/units/Avatar.h"

#include <algorithm>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "game/units/BaseBehaviourState.h"
#include "game/units/EquipAvatar.h"
#include "game/units/Unit.h"

namespace game {

ENG_REGISTER_COMPONENT(Avatar);

namespace {
constexpr float kUnarmedRunSpeed = 1.7f;
constexpr float kArmedRunSpeed = 3.0f;
} // namespace

EquipAvatar* Avatar::equipmentActive() const {
    Unit* u = self.get();
    return u ? u->equipment.element().get() : nullptr;
}

void Avatar::Init(Unit& unit) {
    self = eng::Handle<Unit>(unit);
    attackMeleeTrigger = std::make_unique<AnimTrigger>("attack_melee", animator);
    attackMeleeTargetTrigger = std::make_unique<AnimTrigger>("attack_melee_target", animator);
    attackLayer = std::make_unique<AnimLayerValue>(layerAttack, animator, 0.0f);
    hitTrigger = std::make_unique<AnimTrigger>("hit", animator);
    hitLayer = std::make_unique<AnimLayerValue>(layerHit, animator, 0.6f);
    randomIndex = std::make_unique<AnimIntValue>("random", animator, 0);
    idleType = std::make_unique<AnimIntValue>("idle_type", animator, 0);
    actionType = std::make_unique<AnimIntValue>("action", animator, 0);
    moveFrowardValue = std::make_unique<AnimFloatValue>("run_forward", animator, 0.0f);
    moveRightValue = std::make_unique<AnimFloatValue>("run_side", animator, 0.0f);
    lastPosition = unit.transform().position();
    lastUpdateTime = eng::Time::time();
    EnableRagdoll(false, std::nullopt);
    // The hard flag makes sure the parameter and moveAnimSpeed are set even if the index is
    // already 0.
    SetIdleType(0, true);
}

void Avatar::SetIdleType(int index, bool hard) {
    if (index == idleTypeIndex && !hard) return;
    idleTypeIndex = index;
    if (idleType) idleType->Set(index);
    moveAnimSpeed = index <= 0 ? kUnarmedRunSpeed : kArmedRunSpeed;
}

void Avatar::SetAction(int index) {
    if (actionType) actionType->Set(index);
}

void Avatar::EnableRagdoll(bool enable, std::optional<glm::vec3> hitDirestion) {
    if (eng::Animator* a = animator.get()) a->setEnabled(!enable);
    if (Unit* u = self.get()) {
        // As a trigger the unit's own collider no longer pushes against the loose body parts.
        if (auto* c = u->getComponent<eng::Collider>()) c->setIsTrigger(enable);
        if (auto* b = u->getComponent<eng::Rigidbody>(); b && enable) b->setIsKinematic(true);
    }
    const std::vector<eng::Rigidbody*> bodies = object().getComponentsInChildren<eng::Rigidbody>(true);
    if (!enable)
        for (eng::Rigidbody* b : bodies) b->setIsKinematic(true);
    if (enable)
        for (eng::Rigidbody* b : bodies) b->setIsKinematic(false);
    if (!hitDirestion) return;
    eng::Random& rnd = eng::Random::instance();
    const float s = transform().localScale().x;
    const glm::vec3 hitForce = *hitDirestion * rnd.range(0.3f, 1.5f) * 6.0f / s;
    const float height = transform().position().y;
    // The push grows with height above the ground: 0.5 at height 0, 1.0 at 0.65 and 1.5 from 1.3
    // upward.
    const float h = height < 0 ? 0.5f : 0.5f + eng::clamp01(height / 1.3f);
    std::vector<eng::Rigidbody*> high;
    for (eng::Rigidbody* b : bodies) {
        // VelocityChange ignores mass, so this factor brings it in: a mass of 2 gets 5 / 13, about
        // 0.38 of the push, and 10 or more gets all of it.
        const float w = eng::clamp01((b->mass() + 3.0f) / 13.0f);
        b->addForce(hitForce * h * w, eng::ForceMode::VelocityChange);
        if (b->transform().position().y > 0.5f * s) high.push_back(b);
    }
    // With no body above half height there is nothing to throw.
    if (high.empty()) return;
    eng::Rigidbody* chosen = high[static_cast<size_t>(rnd.range(0, static_cast<int32_t>(high.size())))];
    const glm::vec3 impulse =
        rnd.range(0.3f, 2.0f) * 40.0f * (*hitDirestion + eng::kUp * rnd.range(-0.3f, 0.8f)) / s;
    // Unlike the push above, an impulse is divided by the mass, so a light part is thrown faster
    // than a heavy one.
    chosen->addForce(impulse, eng::ForceMode::Impulse);
}

void Avatar::FreezeRagdoll(bool freeze, bool unitReposition) {
    for (eng::Rigidbody* b : object().getComponentsInChildren<eng::Rigidbody>(true)) b->setIsKinematic(freeze);
    Unit* u = self.get();
    eng::Transform* hip = hipBone.get();
    if (!freeze || !unitReposition || !hip || !u) return;
    // The hip pose is saved before the unit moves and restored after it. If the hip hangs below
    // the unit, the move would otherwise drag the body along; this way the unit goes to the body
    // and the body stays put.
    const glm::vec3 hipWorld = hip->position();
    const glm::quat hipRotation = hip->rotation();
    u->transform().setPosition(glm::vec3(hipWorld.x, 0.0f, hipWorld.z));
    hip->setPosition(hipWorld);
    hip->setRotation(hipRotation);
}

void Avatar::OnHit(std::optional<glm::vec3> hitDirection) {
    (void)hitDirection;
    // Set before the trigger, so the variant 0, 1 or 2 is already in place when the hit transition
    // starts.
    if (randomIndex) randomIndex->Set(eng::Random::instance().range(0, 3));
    if (hitTrigger) hitTrigger->Trigger(0);
}

void Avatar::SetEquipWeapon(const eng::Handle<EquipModel>& weapon) {
    Unit* u = self.get();
    if (EquipAvatar* rig = equipmentActive(); rig && u) rig->SetEquip(weapon, *u);
}

void Avatar::EquipReady(bool value) {
    if (EquipAvatar* rig = equipmentActive(); rig && rig->attackIsReady) rig->attackIsReady->Set(value);
}

void Avatar::EquipAttack(bool melee) {
    EquipAvatar* rig = equipmentActive();
    if (!rig) return;
    AnimTrigger* t = melee ? rig->attackMeleeTrigger.get() : rig->attackTrigger.get();
    if (t) t->Trigger(0);
}

void Avatar::update() {
    Unit* u = self.get();
    eng::Animator* a = animator.get();
    const float now = eng::Time::time();
    const float dt = now - lastUpdateTime;
    // A zero step would divide by zero below. The stored position and time stay as they were on
    // this return, so the next pass averages the movement over the whole gap.
    if (!(dt > 0) || !u || !a || !a->enabled()) return;
    const glm::vec3 position = u->transform().position();
    const glm::vec3 v = u->transform().inverseTransformDirection((position - lastPosition) / dt);
    // At scale 1 a forward speed of 1.7 gives 1.1 with idle type 0; with a higher idle type the
    // divisor is 3 and the same speed gives about 0.62.
    glm::vec3 m = v * (1.1f / transform().localScale().x) / moveAnimSpeed;
    // Small changes pass straight through, while larger ones are eased: a step of 0.1 s covers 30
    // percent of the difference.
    if (glm::length(m - lastLocalMovement) > moveChangeThrethold)
        m = lastLocalMovement + (m - lastLocalMovement) * eng::clamp01(3.0f * dt);
    if (moveFrowardValue) moveFrowardValue->Set(m.z);
    if (moveRightValue) moveRightValue->Set(m.x);
    lastPosition = position;
    lastUpdateTime = now;
    lastLocalMovement = m;
}

void Avatar::onAnimatorIK(int layer) {
    eng::Animator* a = animator.get();
    if (!a) return;
    if (layer == 0) {
        for (eng::AvatarIKGoal foot : {eng::AvatarIKGoal::LeftFoot, eng::AvatarIKGoal::RightFoot}) {
            a->setIKPositionWeight(foot, 1);
            a->setIKRotationWeight(foot, 1);
        }
    }
    if (EquipAvatar* rig = equipmentActive()) {
        if (eng::Transform* r = rig->handConnectorRight.get())
            AttachHandToHandle(eng::AvatarIKGoal::RightHand, *r, rig->handConnectorRightPower);
        if (eng::Transform* l = rig->handConnectorLeft.get())
            AttachHandToHandle(eng::AvatarIKGoal::LeftHand, *l, rig->handConnectorLeftPower);
    } else {
        // Zero weights release the hands, which would otherwise keep the pull set while equipment
        // was active.
        DetachHandFromHandle(eng::AvatarIKGoal::RightHand);
        DetachHandFromHandle(eng::AvatarIKGoal::LeftHand);
    }
    Unit* u = self.get();
    eng::Transform* target = nullptr;
    if (u)
        if (auto bev = u->Bev()) target = bev->lookTarget.get();
    // A target closer than 1 to the unit is ignored, and the look then fades out as if there were
    // none.
    if (target && u && glm::length(target->position() - u->transform().position()) < 1.0f) target = nullptr;
    const float dt = eng::Time::deltaTime();
    // Moves by 2 per second, so a full fade in or out takes half a second.
    lookTargetWeight = eng::moveTowards(lookTargetWeight, target ? 1.0f : 0.0f, eng::clamp01(2 * dt));
    if (target) {
        const glm::vec3 goal = target->position() + upOffset;
        // With almost no weight the look point jumps to the goal, so the head does not sweep over
        // from an old target. Beyond that it follows smoothly, 12 percent of the way in a step of
        // 0.02 s.
        if (lookTargetWeight < 0.03f) lastLookTargetPos = goal;
        lastLookTargetPos = eng::lerp(lastLookTargetPos, goal, eng::clamp01(6 * dt));
    }
    // After a target is lost the last point stays in use while the weight falls, so the head eases
    // back instead of snapping.
    a->setLookAtPosition(lastLookTargetPos);
    a->setLookAtWeight(lookTargetWeight, 0.3f, 0.9f);
}

void Avatar::AttachHandToHandle(eng::AvatarIKGoal hand, eng::Transform& handle, float power) {
    eng::Animator* a = animator.get();
    if (!a) return;
    a->setIKPositionWeight(hand, power);
    a->setIKRotationWeight(hand, power);
    a->setIKPosition(hand, handle.position());
    a->setIKRotation(hand, handle.rotation() * eng::euler(-90.0f, 0.0f, 0.0f));
    // Only the right hand bends the spine, so the left hand's call does not rotate it a second
    // time.
    if (hand != eng::AvatarIKGoal::RightHand || !useSpineIK || spineIKPower <= 0) return;
    if (!spineIKSpineTransform) {
        if (eng::Transform* spine = a->getBoneTransform(eng::HumanBodyBones::Spine)) {
            spineIKSpineTransform = eng::Handle<eng::Transform>(*spine);
            spineIKHipsTransform = eng::Handle<eng::Transform>(spine->parent());
        }
    }
    eng::Transform* spine = spineIKSpineTransform.get();
    eng::Transform* hips = spineIKHipsTransform.get();
    if (!spine || !hips) return;
    const glm::vec3 base = spine->position() + eng::kUp * spineIKUpBaseOffset * transform().localScale().y;
    // Measured in the space of the hips, the spine's parent, because the result is blended into
    // the spine's local rotation. The height is scaled before the offset is added, so
    // spineIKYModifier does not affect the offset.
    glm::vec3 v = hips->inverseTransformDirection(handle.position() - base);
    v.y *= spineIKYModifier;
    const glm::quat look = eng::lookRotation(v + spineIKOffset);
    spine->setLocalRotation(eng::slerp(spine->localRotation(), look, spineIKPower));
}

void Avatar::DetachHandFromHandle(eng::AvatarIKGoal hand) {
    eng::Animator* a = animator.get();
    if (!a) return;
    a->setIKPositionWeight(hand, 0);
    a->setIKRotationWeight(hand, 0);
}

} // namespace game
