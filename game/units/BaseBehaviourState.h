/*
 * Keeps the state that ties a unit's movement to its fights and usage spots. Forced moves and
 * usage both show up in isFixMoveProccess, while the virtual queries tell the attack routine how
 * aware or busy the unit is. Update fades the damage accumulation and Tick refreshes the look
 * target.
 */
#pragma once
// The moving, ticking state shared by the player's and the guards' behaviour: the look target,
// knock-back on hits, forced moves (knock-back, lunges, pulls) and entering and leaving usage spots.
#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "game/core/SimpleDisposable.h"
#include "game/core/UpdateTimeout.h"
#include "game/entities/BaseMovableState.h"
#include "game/loot/LootWeaponItemConfig.h"

namespace game {

class IAlarmTrigger;
class IUsageObject;
class IUsageProccess;
class Unit;

// Instances must be held by a shared_ptr, since the waiting routines reach them through
// weak_from_this.
class BaseBehaviourState : public BaseMovableState<Unit>, public std::enable_shared_from_this<BaseBehaviourState> {
public:
    using ParamsPtr = std::shared_ptr<const LootWeaponItemConfig::AttackParams>;

    eng::Handle<Unit> self;
    std::shared_ptr<SimpleDisposable> fixMoveProccess;
    // Set from StartUsage until EndUsageRoutine clears it; EndUsage does nothing while it is
    // empty.
    eng::Handle<IUsageObject> currentUsing;
    std::shared_ptr<IUsageProccess> currentProccess;
    float lastUsingInteractionTime = 0;
    // Grows by a third of each attacker hit's share of health and weakens later knock-backs.
    float damageAccumulation = 0;
    eng::Handle<eng::Transform> lookTarget;
    UpdateTimeout checkLookTimeout{0.3f};

    explicit BaseBehaviourState(Unit& entity);

    virtual bool IsAttackAvailable() { return false; }
    // With the default false, a unit can't be taken by a stealth melee attack unless the
    // attacker's free-walk rule tests IsCasualMode instead.
    virtual bool IsNotAttentEnemy() { return false; }
    // As a target, a casual unit lengthens the aiming time from 0.5 to 0.8 s and raises the
    // player's backstab factor from 1.5 to 2.
    virtual bool IsCasualMode() { return false; }
    virtual bool isFixMoveProccess();
    virtual bool isMoving();
    // Real damage just applied; attacker may be none.
    virtual void OnHit(Unit* attacker, float damage);
    virtual void OnDeath() {}
    // What an alarm pulse calls on every guard within its radius.
    virtual void OnAlarmCatch(IAlarmTrigger& alarm) { (void)alarm; }
    virtual void OnEquipChange(const ParamsPtr& param) { (void)param; }
    virtual eng::Transform* GetCustomLookTarget() { return nullptr; }

    eng::LayerMask avoidObstacleMask() const override;
    void Update(Unit& unit) override;

    void FixMoveProccess(glm::vec3 pos, float time, std::optional<glm::vec3> lookDirection, std::optional<float> speed,
                         bool ignoreDirRotation);
    eng::Task<void> FixMoveTween(glm::vec3 pos, float moveTime, std::optional<float> fullTime,
                                 std::optional<glm::vec3> lookDirection, eng::Ease ease);
    eng::Task<void> StartUsage(IUsageObject& usage);
    void EndUsage(bool withoutAnimation);
    void PushLookTarget(eng::Transform* target);
    void TryFindLookTarget();

protected:
    void Tick(Unit& unit, float deltaTime) override;

private:
    // The three routines are static and take weak pointers, so a pending wait neither keeps a
    // state alive nor runs on a destroyed one.
    static eng::Task<void> EndFixMoveLater(std::weak_ptr<SimpleDisposable> move, int ms);
    static eng::Task<void> EndUsageRoutine(std::weak_ptr<BaseBehaviourState> state, bool withoutAnimation);
    static eng::Task<void> LootedSpotRoutine(std::weak_ptr<BaseBehaviourState> state, eng::Handle<IUsageObject> usage);
};

} // namespace game
