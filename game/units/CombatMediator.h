#pragma once
// A unit's combat: every frame it looks for a target its behaviour state lets it attack (melee first,
// then the gun), picks the weapon, and runs one attack at a time as an asynchronous routine; it also
// applies damage with its hit and death effects, keeps the radius views and the aim cross, and makes
// the visuals of a shot.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "game/core/SimpleDisposable.h"
#include "game/entities/BehaviourMediator.h"
#include "game/loot/LootWeaponItemConfig.h"

namespace eng {
class Transform;
}

namespace game {

class IPlayerCrossView;
class Unit;
class UnitsSetupConfig;

class CombatMediator : public BehaviourMediator<Unit> {
public:
    using AttackParams = LootWeaponItemConfig::AttackParams;
    using ParamsPtr = std::shared_ptr<const AttackParams>;
    using UnitCheck = std::function<bool(Unit&)>;

    bool isRangeAttack = false;
    bool isAttackTargeting = false;
    ParamsPtr meleeStats;
    ParamsPtr shootStats;
    eng::Handle<Unit> currentAttackTarget;
    eng::Handle<eng::Transform> _lookPoint;
    float meleeFreezeTime = -10;
    float lastMeleeVictimTime = -10;
    eng::Handle<Unit> lastTargetHit;
    float lastTargetHitTime = -10;
    bool lastTargetHitIsRange = false;
    int shootingBrustCount = 0;
    float lastShootingTime = -10;
    eng::Handle<IPlayerCrossView> targetCrossView;
    std::optional<eng::Color> initOutlineColor;
    std::shared_ptr<SimpleDisposable> _lastAttackProccess;
    bool lastShowRadiusRange = false;
    bool lastShowRadiusMelee = false;
    bool lastRangeActive = false;

    explicit CombatMediator(Unit& unit);

    bool isMeleeAttack() const { return !isRangeAttack; }
    bool isAttackProccess() const { return static_cast<bool>(currentAttackTarget); }
    bool isAttackMeleeFreeze() const;
    bool IsMeleeAvailableOn() const;
    bool isAttakingMode() const;
    bool isTargetShootingMode() const;
    bool isMeleeVictimCritAvailable() const;
    bool isBattleActive() const;
    float attackRange() const;
    bool isAlive() const;
    const UnitsSetupConfig* setup() const;

    void Update() override;
    void Clear() override;

    bool TryToFindAttackTarget(Unit& self);
    Unit* TryToFindTarget(Unit& self, float range, const UnitCheck& check);
    // Living units of the other side within range that pass the check, nearest first.
    // Lazy in the check: it runs in distance order only until `limit` units passed.
    virtual std::vector<Unit*> FindTargets(glm::vec3 position, float range, const UnitCheck& alterCheck,
                                           size_t limit = SIZE_MAX);
    static std::vector<Unit*> FindBestTargets(std::vector<Unit*> units, glm::vec3 position, std::optional<float> range,
                                              const UnitCheck& check, size_t limit = SIZE_MAX);
    void AttackProccess(Unit& self, Unit& target, ParamsPtr param, bool isRange, bool nonChangeWeapon);
    void BreakAttackProccess();
    // Game-time wait: ends on the first frame after that many seconds of game time.
    static eng::Task<void> Wait(float seconds);

    // Damage in real units; attacker may be none.
    void ApplyDamage(Unit* attacker, float damage, bool isRangeDamage, float criticalMod);
    void PlayDamageEffects();
    void ProccessWeaponRadiuses(bool hard);
    void SetAttackLookPoint();
    void SetActiveToWeaponTrail(bool on);
    void SpawnRangeAttackEffects(eng::Transform& target, bool isMiss, std::optional<glm::vec3> targetCustomPosition);

private:
    static eng::Task<void> AttackRoutine(eng::Handle<Unit> self, eng::Handle<Unit> target, ParamsPtr param,
                                         bool isRange, bool nonChangeWeapon);
    Unit* unit() const { return self().get(); }
    eng::Tween outlineFlash_;
};

} // namespace game
