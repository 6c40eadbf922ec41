/*
 * Turns movement and look direction into animator parameters and fits the hands to the active rig.
 * Each update measures velocity from the change in position, turns the body toward the target
 * direction, then sends the relative speeds to the animator. The inverse-kinematics pass arrives
 * separately, directly or through a link, and reads the rig last chosen by SetEquipment. State
 * changes such as a fall or death set animator values and can put the rig away. A missing animator
 * is tolerated throughout.
 */
#include "game/equip/UnitAvatar.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Loop.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Object.h"
#include "game/equip/EquipmentAvatar.h"

namespace game {

namespace {
constexpr float kTurnRate = 12.0f;
constexpr float kVelocityRate = 10.0f;
constexpr float kRelativeSpeedScale = 0.125f;
} // namespace

void UnitAvatar::onEnable() {
    if (initialised) return;
    initialised = true;
    Initialization();
}

void UnitAvatar::Initialization() {
    if (!animator) animator = object().getComponentInChildren<eng::Animator>(true);
    eng::Animator* a = animator.get();
    if (a && disableAnimatorLogs) a->logWarnings = false;
    if (!rotationTransform) rotationTransform = eng::Handle<eng::Transform>(transform());
    // On the avatar's own object the inherited relay receives the pass, so a link is needed only
    // elsewhere. The callback holds a handle instead of a raw pointer because the link can outlive
    // the avatar.
    if (a && &a->object() != &object())
        if (AnimatorIKLink* link = a->getComponent<AnimatorIKLink>())
            link->onAnimatorIK = [self = eng::Handle<UnitAvatar>(*this)](int layer) {
                if (UnitAvatar* avatar = self.get()) avatar->OnAnimatorIK(layer);
            };
    SetEquipment(defaultEquipment.get(), true, true);
    lastPosition.reset();
}

void UnitAvatar::SetEquipment(EquipmentAvatar* equipment, bool switchObjects, bool defaultWhenNone) {
    if (!equipment && defaultWhenNone) equipment = defaultEquipment.get();
    EquipmentAvatar* old = equipmentActive.get();
    // Asking for the rig already in use ends here, so its object is not switched on again even
    // with switchObjects.
    if (equipment == old) return;
    if (switchObjects) {
        if (old) old->object().setActive(false);
        if (equipment) equipment->object().setActive(true);
    }
    equipmentActive = equipment ? eng::Handle<EquipmentAvatar>(*equipment) : eng::Handle<EquipmentAvatar>();
}

glm::vec3 UnitAvatar::lookDirection() const {
    const eng::Transform* t = rotationTransform.get();
    return t ? t->forward() : transform().forward();
}

// Turns at once and keeps any vertical part of the direction. The next update eases back toward
// lookDirectionTarget if one is set.
void UnitAvatar::SetLookDirection(glm::vec3 direction) {
    if (eng::Transform* t = rotationTransform.get()) t->setRotation(eng::lookRotation(direction));
}

void UnitAvatar::update() {
    const float dt = eng::Time::deltaTime();
    // Measured before the turn, so the relative speed refers to the facing the frame began with.
    VelocityProccess();
    UpdateRotation(dt);
    if (eng::Animator* a = animator.get()) {
        a->setFloat(animRelativeSpeedX.value(), moveRelativeVelocity.x);
        a->setFloat(animRelativeSpeedZ.value(), moveRelativeVelocity.z);
    }
}

void UnitAvatar::UpdateRotation(float dt) {
    lookDirectionTarget.y = 0.0f;
    // A zero direction gives no facing, so the character keeps its present one.
    if (glm::length(lookDirectionTarget) <= eng::kNormalizeEpsilon) return;
    eng::Transform* t = rotationTransform.get();
    if (!t) return;
    // At a frame time of 0.02 the factor is 0.24, so about a quarter of the remaining turn is
    // made.
    t->setRotation(eng::slerp(t->rotation(), eng::lookRotation(lookDirectionTarget), dt * kTurnRate));
}

void UnitAvatar::VelocityProccess() {
    const float dt = eng::Time::deltaTime();
    const glm::vec3 position = transform().position();
    // The zero check avoids a division by zero while time stands still. During an ignore period
    // moveVelocity stays as it was.
    if (dt != 0.0f && eng::Time::time() >= ignoreVelocityTime) {
        // Before the first measure the position itself stands in for the displacement.
        const glm::vec3 displacement = lastPosition ? position - *lastPosition : position;
        // A frame of 0.02 closes 0.2 of the gap to the measured velocity; from 0.1 upward the
        // clamp makes it replace the old value outright.
        const float k = std::clamp(dt * kVelocityRate, 0.0f, 1.0f);
        moveVelocity += (displacement / dt - moveVelocity) * k;
    }
    const eng::Transform* t = rotationTransform.get();
    const glm::vec3 local = t ? t->inverseTransformDirection(moveVelocity) : moveVelocity;
    const float scale = transform().localScale().x;
    // Dividing by scale makes large and small characters animate alike for their size: a local
    // speed of 8 gives 1 at scale 1 and 0.5 at scale 2.
    moveRelativeVelocity = local * (scale != 0.0f ? 1.0f / scale : 0.0f) * kRelativeSpeedScale;
    // Updated even while velocity is ignored, so the distance covered in that time does not appear
    // as a jump afterwards.
    lastPosition = position;
}

void UnitAvatar::AnimationDashStart() {
    if (eng::Animator* a = animator.get()) a->setTrigger(animDash.value());
    // Keeps the dash's displacement out of the measured velocity, and zeroes it so the relative
    // speeds fall to zero meanwhile.
    SetIgnoreVelocity(0.2f, true);
    lastDashStart = eng::Time::time();
}

void UnitAvatar::SetIgnoreVelocity(float timeout, bool dropSpeed) {
    ignoreVelocityTime = eng::Time::time() + timeout;
    if (dropSpeed) moveVelocity = glm::vec3(0.0f);
}

bool UnitAvatar::AnimationApplyHitDirection(std::optional<glm::vec3> hitDirection) {
    // A hit pointing the same way as the look comes from behind: both (0, 0, 1) give a dot product
    // of 1, so true. An exactly sideways hit gives 0, so false.
    const bool backward = hitDirection && glm::dot(*hitDirection, lookDirection()) > 0.0f;
    if (eng::Animator* a = animator.get()) a->setBool(animHitBackward.value(), backward);
    return backward;
}

void UnitAvatar::AnimationHit() {
    // Writes false to hit_backward, replacing a direction applied before this call.
    AnimationApplyHitDirection(std::nullopt);
    if (eng::Animator* a = animator.get()) a->setTrigger(animHit.value());
}

void UnitAvatar::AnimationStained(bool stained) {
    if (stained) AnimationApplyHitDirection(std::nullopt);
    if (eng::Animator* a = animator.get()) a->setBool(animFalled.value(), stained);
    // Puts the rig away without falling back to the default. Calling with false later clears only
    // the animator flag; the rig returns through SetEquipment.
    if (stained) SetEquipment(nullptr, true, false);
}

void UnitAvatar::AnimationDeath(bool death) {
    if (eng::Animator* a = animator.get()) a->setBool(animDeath.value(), death);
    if (death) SetEquipment(nullptr, true, false);
}

void UnitAvatar::OnAnimatorIK(int) {
    // The attach and detach methods dereference the animator without a check of their own and rely
    // on this one.
    if (!animator) return;
    const EquipmentAvatar* rig = equipmentActive.get();
    if (!rig) {
        DetachHandFromHandle(eng::AvatarIKGoal::LeftHand);
        DetachHandFromHandle(eng::AvatarIKGoal::RightHand);
        return;
    }
    if (const eng::Transform* left = rig->handConnectorLeft.get())
        AttachHandToHandle(eng::AvatarIKGoal::LeftHand, *left, rig->handConnectorLeftPower);
    if (const eng::Transform* right = rig->handConnectorRight.get())
        AttachHandToHandle(eng::AvatarIKGoal::RightHand, *right, rig->handConnectorRightPower);
}

void UnitAvatar::AttachHandToHandle(eng::AvatarIKGoal hand, const eng::Transform& handle, float power) {
    eng::Animator& a = *animator;
    a.setIKPositionWeight(hand, power);
    a.setIKRotationWeight(hand, power);
    a.setIKPosition(hand, handle.position());
    // Multiplied on the right, so the quarter turn is about the handle's own axis, whatever way
    // the weapon points.
    a.setIKRotation(hand, handle.rotation() * eng::angleAxis(-90.0f, eng::kRight));
    // Tied to one hand so that a pass bends the spine at most once.
    if (hand == eng::AvatarIKGoal::RightHand && useSpineIK && spineIKPower > 0.0f) SpineTowards(handle);
}

void UnitAvatar::SpineTowards(const eng::Transform& handle) {
    // Bones set in the data take precedence; otherwise they are looked up once and kept, with the
    // spine's parent as the hips.
    if (!spineIKSpineTransform)
        if (eng::Transform* bone = animator->getBoneTransform(eng::HumanBodyBones::Spine))
            spineIKSpineTransform = eng::Handle<eng::Transform>(*bone);
    eng::Transform* spine = spineIKSpineTransform.get();
    if (!spine) return;
    if (!spineIKHipsTransform)
        if (eng::Transform* parent = spine->parent()) spineIKHipsTransform = eng::Handle<eng::Transform>(*parent);
    const eng::Transform* hips = spineIKHipsTransform.get();
    if (!hips) return;
    // The aim starts above the spine bone, scaled with the character: an offset of 0.8 at scale 2
    // raises it by 1.6.
    const glm::vec3 base = spine->position() + eng::kUp * (spineIKUpBaseOffset * transform().localScale().y);
    glm::vec3 v = hips->inverseTransformDirection(handle.position() - base);
    // Applied in the hips' frame, before the offset is added. With 0.2, a height difference of 1
    // counts as 0.2, so the spine leans less than the hand rises.
    v.y *= spineIKYModifier;
    // glm::slerp does not clamp the factor, so powers above 1 overshoot as designers expect.
    spine->setLocalRotation(glm::slerp(spine->localRotation(), eng::lookRotation(v + spineIKOffset), spineIKPower));
}

void UnitAvatar::DetachHandFromHandle(eng::AvatarIKGoal hand) {
    eng::Animator& a = *animator;
    a.setIKPositionWeight(hand, 0.0f);
    a.setIKRotationWeight(hand, 0.0f);
}

} // namespace game
