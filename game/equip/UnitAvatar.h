/*
 * Splits the work between two entry points: update handles velocity, turning and the animator's
 * speeds, while the inverse-kinematics pass places the hands. They share the animator, the
 * rotation transform and the active rig. Callers set a look target and report events, and the
 * avatar applies the target gradually on later updates. The first enabling runs Initialization,
 * which fills in handles the data left empty and puts on the default rig.
 */
#pragma once
// Drives a character's looks: turns it toward a look direction, feeds its animator with the speed
// relative to its facing and with dash, fall, death and hit states, and holds the active weapon
// rig with both hands (and optionally the spine) by inverse kinematics.
#include <optional>

#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/equip/AnimatorIKLink.h"
#include "game/equip/AnimatorParameterZelmar.h"

namespace eng {
class Transform;
}

namespace game {

class EquipmentAvatar;
class FollowYTarget;

// Inherits the relay so that an animator on the same object reaches it without a link; both routes
// end in OnAnimatorIK.
class UnitAvatar : public eng::Component, public AnimatorIKRelay {
public:
    // Runs by itself on the first enabling only. Calling it again keeps the handles already found
    // and returns to the default rig.
    void Initialization();
    // `equipment` none with `defaultWhenNone` puts on the default rig; without `switchObjects`
    // only the reference changes.
    void SetEquipment(EquipmentAvatar* equipment, bool switchObjects, bool defaultWhenNone);
    // Null when no rig is worn, as after a fall or death.
    EquipmentAvatar* ActiveEquipment() const { return equipmentActive.get(); }
    void AnimationDashStart();
    // Counts from now and replaces any earlier period, so a shorter timeout can end it sooner.
    void SetIgnoreVelocity(float timeout, bool dropSpeed);
    void AnimationStained(bool stained);
    // Sets "hit_backward" from the hit's direction and returns it; without a direction, false.
    bool AnimationApplyHitDirection(std::optional<glm::vec3> hitDirection);
    void AnimationHit();
    void AnimationDeath(bool death);

    glm::vec3 LookDirectionTarget() const { return lookDirectionTarget; }
    // Needs no unit length. The next update flattens the stored vector, so the getter then returns
    // it with y at 0.
    void SetLookDirectionTarget(glm::vec3 direction) { lookDirectionTarget = direction; }
    glm::vec3 lookDirection() const;
    void SetLookDirection(glm::vec3 direction);
    glm::vec3 MoveVelocity() const { return moveVelocity; }
    glm::vec3 MoveRelativeVelocity() const { return moveRelativeVelocity; }
    bool useIK() const { return true; }
    bool attachLeftHand() const { return true; }
    bool attachRightHand() const { return true; }

    void onEnable() override;
    void update() override;

    template <class V>
    void describe(V& v) {
        v("animator", animator);
        v("rotationTransform", rotationTransform);
        v("defaultEquipment", defaultEquipment);
        v("disableAnimatorLogs", disableAnimatorLogs);
        v("useSpineIK", useSpineIK);
        v("spineIKPower", spineIKPower);
        v("spineIKOffset", spineIKOffset);
        v("spineIKUpBaseOffset", spineIKUpBaseOffset);
        v("spineIKYModifier", spineIKYModifier);
        v("spineIKSpineTransform", spineIKSpineTransform);
        v("spineIKHipsTransform", spineIKHipsTransform);
        v("spineIKYCompensator", spineIKYCompensator);
    }

    eng::Handle<eng::Animator> animator;
    eng::Handle<eng::Transform> rotationTransform;
    eng::Handle<EquipmentAvatar> defaultEquipment;
    // Applied to the animator during Initialization, so a later change takes effect only when that
    // runs again.
    bool disableAnimatorLogs = true;
    bool useSpineIK = false;
    // Zero or less leaves the spine alone even with useSpineIK on; 1 turns it fully to the aim.
    float spineIKPower = 0.0f;
    glm::vec3 spineIKOffset{0.0f};
    // Height above the spine bone from which the aim is taken, before scaling by the character.
    float spineIKUpBaseOffset = 0.8f;
    float spineIKYModifier = 0.2f;
    eng::Handle<eng::Transform> spineIKSpineTransform;
    eng::Handle<eng::Transform> spineIKHipsTransform;
    eng::Handle<FollowYTarget> spineIKYCompensator;

protected:
    // An override has to keep moveRelativeVelocity current through the base method, because that
    // field is private and update sends it to the animator.
    virtual void VelocityProccess();
    virtual void OnAnimatorIK(int layerIndex);
    virtual void AttachHandToHandle(eng::AvatarIKGoal hand, const eng::Transform& handle, float power);
    virtual void DetachHandFromHandle(eng::AvatarIKGoal hand);

    void RelayAnimatorIK(int layerIndex) override { OnAnimatorIK(layerIndex); }

private:
    void UpdateRotation(float dt);
    void SpineTowards(const eng::Transform& handle);

    glm::vec3 lookDirectionTarget{0.0f};
    // Held as a handle, so a rig that is gone reads as none.
    eng::Handle<EquipmentAvatar> equipmentActive;
    glm::vec3 moveVelocity{0.0f};
    // Velocity along the axes of rotationTransform, corrected for scale and reduced by
    // kRelativeSpeedScale.
    glm::vec3 moveRelativeVelocity{0.0f};
    // Empty after Initialization until the next velocity step stores a position.
    std::optional<glm::vec3> lastPosition;
    // A point in game time, not a duration.
    float ignoreVelocityTime = 0.0f;
    AnimatorParameterZelmar animRelativeSpeedX{"relative_speed_x"};
    AnimatorParameterZelmar animRelativeSpeedZ{"relative_speed_z"};
    AnimatorParameterZelmar animDash{"dash"};
    AnimatorParameterZelmar animFalled{"falled"};
    AnimatorParameterZelmar animDeath{"death"};
    AnimatorParameterZelmar animHit{"hit"};
    AnimatorParameterZelmar animHitBackward{"hit_backward"};
    float lastDashStart = 0.0f;
    bool initialised = false;
};

} // namespace game
