/*
 * Exposes a unit's animation state to the code that drives it: behaviour picks a pose with
 * SetAction, while combat fires the triggers and fades the layers directly through the public
 * wrappers. The component has two override entry points, update and onAnimatorIK, the second
 * called with a layer index. Working values such as lastPosition and lastUpdateTime sit beside the
 * tunable ones that describe hands out.
 */
#pragma once
// The animated model of a unit: feeds its movement to the animator, plays hit, melee and victim
// animations on layers, switches to a ragdoll of physics bodies on death, and places feet, hands
// and head by inverse kinematics.
#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/entities/AnimLayerValue.h"
#include "game/entities/AnimTrigger.h"
#include "game/entities/AnimValue.h"

namespace game {

class EquipAvatar;
class EquipModel;
class Unit;

class Avatar : public eng::Component, public eng::AnimatorIKHandler {
public:
    static constexpr const char* layerAttack = "Attack Layer";
    static constexpr const char* layerHit = "Hit Layer";

    eng::Handle<eng::Animator> animator;
    // These wrappers start out null, and the melee attack uses the triggers, layers and
    // randomIndex without a check, so they must exist before a unit fights.
    std::unique_ptr<AnimTrigger> attackMeleeTrigger, attackMeleeTargetTrigger, hitTrigger;
    std::unique_ptr<AnimLayerValue> attackLayer, hitLayer;
    std::unique_ptr<AnimIntValue> randomIndex, idleType, actionType;
    std::unique_ptr<AnimFloatValue> moveFrowardValue, moveRightValue;
    eng::Handle<eng::Transform> hipBone;
    float scaleBase = 1;
    eng::Handle<Unit> self;
    float moveAnimSpeed = 1.7f;
    int idleTypeIndex = 0;
    glm::vec3 lastPosition{0.0f};
    float lastUpdateTime = 0;
    glm::vec3 lastLocalMovement{0.0f};
    float moveChangeThrethold = 0.2f;
    bool useSpineIK = false;
    float spineIKPower = 0;
    glm::vec3 spineIKOffset{0.0f};
    float spineIKUpBaseOffset = 0.8f;
    float spineIKYModifier = 0.2f;
    eng::Handle<eng::Transform> spineIKSpineTransform, spineIKHipsTransform;
    float lookTargetWeight = 0;
    glm::vec3 lastLookTargetPos{0.0f};
    glm::vec3 upOffset{0.0f, 1.2f, 0.0f};

    // The rig shown by the unit's equipment view, or none.
    EquipAvatar* equipmentActive() const;

    void Init(Unit& unit);
    void SetIdleType(int index, bool hard);
    void EnableRagdoll(bool enable, std::optional<glm::vec3> hitDirestion);
    void FreezeRagdoll(bool freeze, bool unitReposition);
    void OnHit(std::optional<glm::vec3> hitDirection);
    void SetEquipWeapon(const eng::Handle<EquipModel>& weapon);
    void EquipReady(bool value);
    // A melee attack calls this with true as the swing starts; a ranged one passes false only
    // after the wait for sight, when the shot goes off.
    void EquipAttack(bool melee);
    // StartUsage passes only indices above 0; EndUsageRoutine passes 0 to leave the pose of the
    // usage spot.
    void SetAction(int index);

    void update() override;
    void onAnimatorIK(int layer) override;

    // Visits the base component first, then the fields below under fixed names. Values left out,
    // such as self or lookTargetWeight, are not seen by the visitor.
    template <class V>
    void describe(V& v) {
        eng::Component::describe(v);
        v("animator", animator);
        v("hipBone", hipBone);
        v("scaleBase", scaleBase);
        v("moveChangeThrethold", moveChangeThrethold);
        v("useSpineIK", useSpineIK);
        v("spineIKPower", spineIKPower);
        v("spineIKOffset", spineIKOffset);
        v("spineIKUpBaseOffset", spineIKUpBaseOffset);
        v("spineIKYModifier", spineIKYModifier);
        v("upOffset", upOffset);
    }

protected:
    virtual void AttachHandToHandle(eng::AvatarIKGoal hand, eng::Transform& handle, float power);
    virtual void DetachHandFromHandle(eng::AvatarIKGoal hand);
};

} // namespace game
