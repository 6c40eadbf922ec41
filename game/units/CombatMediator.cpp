/*
 * Picks a unit's target and weapon and keeps track of its current attack. Update drives it: radius
 * views first, then the target search, then the look point. The search narrows the field's units
 * by side, life, distance and a caller's check, and hands the winner to AttackProccess, which
 * records it and spawns the attack routine. A set currentAttackTarget is itself the sign that an
 * attack is in progress, so ending one means disposing _lastAttackProccess, whose callback clears
 * that handle. Freezes and cooldowns are time stamps compared with game time, not counters that
 * tick down.
 */
#include "game/units/CombatMediator.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/math/Vectors.h"
#include "engine/render/LineRenderers.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/units/AIBehaviourState.h"
#include "game/units/Avatar.h"
#include "game/units/BaseBehaviourState.h"
#include "game/units/ISpyField.h"
#include "game/units/IUnitViews.h"
#include "game/units/PlayerBehaviourState.h"
#include "game/units/StatsMediator.h"
#include "game/units/Unit.h"
#include "game/units/UnitsSetupConfig.h"

namespace game {

namespace {
// Seconds after the last recorded hit during which the gun sticks to that same target.
constexpr float kAttackingModeTime = 3.0f;
constexpr float kMeleeVictimCooldown = 5.0f;

float Now() { return eng::Time::time(); }
} // namespace

CombatMediator::CombatMediator(Unit& unit) : BehaviourMediator<Unit>(unit) {
    if (eng::TrailRenderer* trail = unit.weaponTrail.get()) {
        trail->setEnabled(false);
        trail->widthCurve = eng::AnimationCurve::linear(0.0f, 0.05f, 1.0f, 0.2f);
    }
    if (!targetCrossView && unit.crossPrefab) {
        IPlayerCrossView& cross = eng::instantiate(*unit.crossPrefab, nullptr);
        targetCrossView = eng::Handle<IPlayerCrossView>(cross);
    }
    const auto& person = unit.Model() ? unit.Model()->person : nullptr;
    // Melee falls back to the setup's default blow, while shooting has no fallback. Either pointer
    // can therefore be null, and code using them has to test first.
    meleeStats = person && person->weaponMeleeParams ? person->weaponMeleeParams
                                                     : (unit.setup ? unit.setup->meleeDefaultParams() : nullptr);
    shootStats = person ? person->weaponRangeParams : nullptr;
    if (eng::Transform* radius = unit.weaponRangeRadius.get()) {
        radius->object().setActive(static_cast<bool>(shootStats));
        // The radius object's scale is the range itself, so the view is correct before any tween
        // runs.
        if (shootStats) radius->setLocalScale(glm::vec3(shootStats->range));
    }
    unit.EquipSet(nullptr);
}

const UnitsSetupConfig* CombatMediator::setup() const {
    const Unit* u = unit();
    return u ? u->setup.get() : nullptr;
}
bool CombatMediator::isAlive() const {
    const Unit* u = unit();
    return u && u->stats && u->stats->isAlive();
}
// meleeFreezeTime is the moment the freeze ends, not when it began. Its initial -10 means a new
// unit isn't frozen.
bool CombatMediator::isAttackMeleeFreeze() const { return meleeFreezeTime > Now(); }
bool CombatMediator::IsMeleeAvailableOn() const { return meleeStats && !isAttackMeleeFreeze(); }
bool CombatMediator::isAttakingMode() const {
    // The handle test ends the mode early when the last target no longer exists, even if the three
    // seconds haven't passed.
    return Now() - lastTargetHitTime < kAttackingModeTime && static_cast<bool>(lastTargetHit);
}
bool CombatMediator::isTargetShootingMode() const { return isAttakingMode() && lastTargetHitIsRange; }
bool CombatMediator::isMeleeVictimCritAvailable() const { return Now() - lastMeleeVictimTime > kMeleeVictimCooldown; }
bool CombatMediator::isBattleActive() const {
    const float now = Now();
    // During a freeze now - meleeFreezeTime is negative, so the battle counts as active for the
    // whole freeze and for 1.5 seconds after it.
    return isAttackProccess() || now - lastTargetHitTime < 1.0f || now - meleeFreezeTime < 1.5f;
}
float CombatMediator::attackRange() const {
    // A missing weapon counts as range 1: melee 2 without a gun gives 2, and no weapons at all
    // gives 1.
    return std::max(meleeStats ? meleeStats->range : 1.0f, shootStats ? shootStats->range : 1.0f);
}

eng::Task<void> CombatMediator::Wait(float seconds) { return eng::waitGame(seconds); }

void CombatMediator::Update() {
    Unit* u = unit();
    if (!u) return;
    ProccessWeaponRadiuses(false);
    auto bev = u->Bev();
    if (bev && !bev->isFixMoveProccess()) {
        const bool meleeRuns = isAttackProccess() && isMeleeAttack();
        // A running blow blocks the search, but a running ranged attack doesn't, which lets a
        // player go from shooting straight into melee.
        if (!meleeRuns) TryToFindAttackTarget(*u);
        SetAttackLookPoint();
    }
}

void CombatMediator::Clear() {
    // The cross was instantiated without a parent, so it doesn't go away with the unit's object
    // and has to be destroyed here.
    if (IPlayerCrossView* cross = targetCrossView.get()) eng::destroy(cross->object());
}

std::vector<Unit*> CombatMediator::FindBestTargets(std::vector<Unit*> units, glm::vec3 position,
                                                   std::optional<float> range, const UnitCheck& check, size_t limit) {
    // (squared distance, field order): ties keep the field's order.
    std::vector<std::tuple<float, size_t, Unit*>> near;
    // Cheap filters run on all units first; the caller's check, which may cast rays, waits until
    // after sorting and so runs on as few as possible.
    for (size_t i = 0; i < units.size(); ++i) {
        Unit* u = units[i];
        if (!u || !u->stats || !u->stats->isAlive()) continue;
        const float d2 = eng::sqrMagnitude(u->transform().position() - position);
        // Comparing squares avoids a root. A unit exactly at the range is kept, and an empty range
        // means no distance limit.
        if (range && d2 > *range * *range) continue;
        near.emplace_back(d2, i, u);
    }
    std::sort(near.begin(), near.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    std::vector<Unit*> out;
    for (const auto& [d2, index, u] : near) {
        if (out.size() >= limit) break;
        if (!check || check(*u)) out.push_back(u);
    }
    return out;
}

// Sides are told apart only by isPlayer: a player's unit finds non-player units and the reverse.
// Without a unit or a field the result is empty.
std::vector<Unit*> CombatMediator::FindTargets(glm::vec3 position, float range, const UnitCheck& alterCheck,
                                               size_t limit) {
    Unit* self = unit();
    ISpyField* f = self ? self->field() : nullptr;
    if (!f) return {};
    std::vector<Unit*> others;
    for (Unit& other : f->units().FindOthersFor(eng::Handle<Unit>(*self), nullptr))
        if (other.isPlayer != self->isPlayer) others.push_back(&other);
    return FindBestTargets(std::move(others), position, range, alterCheck, limit);
}

Unit* CombatMediator::TryToFindTarget(Unit& self, float range, const UnitCheck& check) {
    auto bev = self.Bev();
    // The behaviour state has the first word: if it forbids attacking, no search is made and the
    // caller's check never runs.
    if (!bev || !bev->IsAttackAvailable()) return nullptr;
    const auto found = FindTargets(self.transform().position(), range, check, 1);
    return found.empty() ? nullptr : found.front();
}

// Tries melee, then the gun, and returns true only when an attack was started. The melee part can
// also return false early or leave a note in meleeTargetInZone that stops the gun part.
bool CombatMediator::TryToFindAttackTarget(Unit& self) {
    if (!isAlive() || isAttackMeleeFreeze()) return false;
    auto bev = self.Bev();
    if (!bev) return false;
    const bool moving = bev->isMoving();
    const UnitsSetupConfig* s = setup();
    bool meleeTargetInZone = false;
    // Compares pointers, not values: false when meleeStats is the very object the setup offers as
    // its default blow.
    const bool ownMelee = meleeStats && (!s || meleeStats != s->meleeDefaultParams());

    // Non-player units finish their current attack before looking for a melee target, while a
    // player may interrupt a shot with a blow.
    if (meleeStats && (self.isPlayer || !isAttackProccess())) {
        std::optional<glm::vec3> direction;
        if (self.isPlayer && moving)
            if (auto player = std::dynamic_pointer_cast<PlayerBehaviourState>(bev))
                direction = glm::vec3(player->lastInput.x, 0.0f, player->lastInput.y);
        const glm::vec3 origin = self.transform().position();
        Unit* target = TryToFindTarget(self, meleeStats->range, [&](Unit& other) {
            if (!IsMeleeAvailableOn()) return false;
            if (!self.CheckRaycastCanSee(other)) return false;
            // Set before the direction test on purpose of order: a visible enemy in melee range
            // counts even if the moving player is heading elsewhere, and with an own melee weapon
            // it then holds back the gun.
            meleeTargetInZone = true;
            // With input (0, 1), an enemy offset by (1, 0, 2) gives 2 and passes, while one behind
            // at (0, 0, -2) gives -2 and is rejected. A standing player has no direction and
            // accepts both.
            return !direction || glm::dot(*direction, other.transform().position() - origin) > 0.5f;
        });
        if (target) {
            auto targetBev = target->Bev();
            const bool unaware = targetBev && targetBev->IsNotAttentEnemy();
            // An unaware victim off its cooldown is struck with the unit's own melee weapon at
            // once, before the choice below could swap in a weaker-priority blow.
            if (unaware && target->combat && target->combat->isMeleeVictimCritAvailable() && ownMelee) {
                AttackProccess(self, *target, meleeStats, false, false);
                return true;
            }
            ParamsPtr blow;
            bool nonChangeWeapon = false;
            const bool gunInHand = shootStats && self.equipmentActive == shootStats;
            // Gun in hand takes the setup's with-weapon blow, a crit-only melee weapon gives way
            // to the default blow, and otherwise the own weapon is used. The first two set
            // nonChangeWeapon.
            if (gunInHand && !shootStats->nonMeleeAvailable) {
                blow = s ? s->meleeWithWeaponParams() : nullptr;
                nonChangeWeapon = true;
            } else if (meleeStats->isCritOnly) {
                blow = s ? s->meleeDefaultParams() : nullptr;
                nonChangeWeapon = true;
            } else {
                blow = meleeStats;
            }
            if (!blow) return false;
            // A standing unit holding a stand-to-shoot gun skips the blow and goes on to the
            // shooting part below.
            const bool gunStandsToShoot = gunInHand && nonChangeWeapon && shootStats->isStandToShot && !moving;
            if (!gunStandsToShoot) {
                AttackProccess(self, *target, blow, false, nonChangeWeapon);
                return true;
            }
        }
    }

    if (!shootStats) return false;
    // Shooting is ruled out by a melee enemy for an own melee weapon, by an attack in progress, or
    // by moving with a gun that needs standing.
    if ((meleeTargetInZone && ownMelee) || isAttackProccess() || (shootStats->isStandToShot && moving)) return false;
    auto player = std::dynamic_pointer_cast<PlayerBehaviourState>(bev);
    const UnitCheck check = [&](Unit& other) {
        if (!self.CheckRaycastCanSee(other)) return false;
        if (!self.isPlayer) return true;
        auto otherBev = other.Bev();
        const bool casual = otherBev && otherBev->IsCasualMode();
        const bool mayOpenFire = player && !moving && !player->lastProcessingUsage;
        // Non-player units need only sight. A player fires at a casual unit only while standing
        // and with no lastProcessingUsage, but at others freely.
        return !casual || mayOpenFire;
    };
    Unit* target = nullptr;
    // In attacking mode only the last target is considered, moving or not, and nobody else is
    // searched for. It may be up to 1.3 times the range away: 13 for a range of 10. A fresh target
    // needs the unit to stand still and the plain range.
    if (isAttakingMode()) {
        Unit* last = lastTargetHit.get();
        if (last && last->stats && last->stats->isAlive() &&
            glm::length(last->transform().position() - self.transform().position()) <= 1.3f * shootStats->range &&
            check(*last))
            target = last;
    } else if (!moving) {
        target = TryToFindTarget(self, shootStats->range, check);
    }
    if (!target) return false;
    AttackProccess(self, *target, shootStats, true, false);
    return true;
}

void CombatMediator::BreakAttackProccess() {
    if (_lastAttackProccess) _lastAttackProccess->Dispose();
}

void CombatMediator::AttackProccess(Unit& self, Unit& target, ParamsPtr param, bool isRange, bool nonChangeWeapon) {
    if (!param) return;
    // The old attack must be disposed before the fields are written, since its callback clears the
    // target and look point and would wipe the new ones.
    BreakAttackProccess();
    isRangeAttack = isRange;
    isAttackTargeting = isRange;
    currentAttackTarget = eng::Handle<Unit>(target);
    _lookPoint = eng::Handle<eng::Transform>(target.transform());
    const eng::Handle<Unit> selfHandle(self);
    // The callback captures a handle rather than this, so disposing after the unit or its combat
    // is gone does nothing.
    _lastAttackProccess = std::make_shared<SimpleDisposable>([selfHandle] {
        Unit* u = selfHandle.get();
        if (!u || !u->combat) return;
        CombatMediator& c = *u->combat;
        // The facing is taken from the target's position, so this has to precede clearing the
        // handle.
        if (Unit* t = c.currentAttackTarget.get())
            if (auto bev = u->Bev()) bev->SetLastDirection(t->transform().position() - u->transform().position());
        c.currentAttackTarget = nullptr;
        c._lookPoint = nullptr;
        c.SetActiveToWeaponTrail(false);
    });
    const eng::Handle<Unit> targetHandle(target);
    // Spawned last, so the target, look point and disposable are already in place when the routine
    // starts.
    eng::spawn(AttackRoutine(selfHandle, targetHandle, param, isRange, nonChangeWeapon));
}

void CombatMediator::SetActiveToWeaponTrail(bool on) {
    Unit* u = unit();
    if (eng::TrailRenderer* trail = u ? u->weaponTrail.get() : nullptr) trail->setEnabled(on);
}

} // namespace game
