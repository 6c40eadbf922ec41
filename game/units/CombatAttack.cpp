// The attack routine of CombatMediator: equip, lunge or aim, the hit moment, the miss roll, range
// fading, backstab and armour, bursts. Every resume re-reads its weak handles and ends quietly when
// the unit, the target or the attack is gone.
#include <algorithm>
#include <functional>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/math/Vectors.h"
#include "engine/tasks/Waits.h"
#include "game/units/AIBehaviourState.h"
#include "game/units/Avatar.h"
#include "game/units/BaseBehaviourState.h"
#include "game/units/CombatMediator.h"
#include "game/units/EquipModel.h"
#include "game/units/ICinematicController.h"
#include "game/units/IGoalView.h"
#include "game/units/ISpyField.h"
#include "game/units/IUnitSounds.h"
#include "game/units/IUnitViews.h"
#include "game/units/PlayerBehaviourState.h"
#include "game/units/StatsMediator.h"
#include "game/units/Unit.h"

namespace game {

namespace {

// Reach and radius are equal, so the sphere centred beyond the victim just touches the line
// through the victim.
constexpr float kKillBreakReach = 1.5f;
constexpr float kKillBreakRadius = 1.5f;
constexpr float kKillBreakDelay = 0.1f;

float Now() { return eng::Time::time(); }

// The running attack of a unit: the unit, its combat and the handle it started with, or none when
// the unit is gone or a newer attack (or a break) released the handle.
struct AttackScope {
    eng::Handle<Unit> self;
    std::weak_ptr<SimpleDisposable> handle;

    Unit* unit() const { return self.get(); }
    // An expired handle counts as broken too, because the attack that owned it has been replaced
    // or dropped.
    bool broken() const {
        auto h = handle.lock();
        return !h || !h->IsActive();
    }
    void release() const {
        if (auto h = handle.lock()) h->Dispose();
    }
    // After a wait: re-reads the unit, the target and the combat; false (the attack released)
    // when any is gone or the attack was broken.
    bool resume(Unit*& u, Unit*& target, CombatMediator*& c, const eng::Handle<Unit>& targetHandle) const {
        // The three references are overwritten even when the result is false and may then be null,
        // so callers must return without using them.
        u = unit();
        target = targetHandle.get();
        c = u ? u->combat.get() : nullptr;
        if (u && target && c && !broken()) return true;
        release();
        return false;
    }
};

bool IsMovingNow(Unit& u) {
    auto bev = u.Bev();
    return bev && bev->isMoving();
}

bool IsCasual(Unit& u) {
    auto bev = u.Bev();
    return bev && bev->IsCasualMode();
}

bool IsNotAttent(Unit& u) {
    auto bev = u.Bev();
    return bev && bev->IsNotAttentEnemy();
}

// A goal marker on the target that belongs to a real floor goal.
bool CarriesRealGoal(ISpyField* f, Unit& target) {
    IGoalView* g = f ? f->GetGoal(target.object()) : nullptr;
    return g && g->HasFloorGoal() && !g->IsFake();
}

} // namespace

// Carries one attack from equipping to the release of its handle. The combat's _lastAttackProccess
// must belong to this attack before the routine starts, because the scope copies it here and uses
// it to notice a break. The handles and param are parameters by value, so they live in the
// coroutine across its waits; raw pointers do not stay valid and are read again after them.
eng::Task<void> CombatMediator::AttackRoutine(eng::Handle<Unit> selfHandle, eng::Handle<Unit> targetHandle,
                                              ParamsPtr param, bool isRange, bool nonChangeWeapon) {
    Unit* self = selfHandle.get();
    Unit* target = targetHandle.get();
    if (!self || !target || !self->combat) co_return;
    AttackScope scope{selfHandle, self->combat->_lastAttackProccess};
    CombatMediator* c = self->combat.get();
    const float t = param->attackTime;
    float damage = param->damage * self->stats->levelPower;
    // A follow-up shot skips the prepare sound and the prepareTime wait.
    const bool followUpShot = isRange && c->isTargetShootingMode();
    eng::Random& rnd = eng::Random::instance();

    c->SetActiveToWeaponTrail(true);
    if (!nonChangeWeapon) {
        const bool changed = self->EquipSet(param);
        if (Avatar* a = self->avatar.get()) {
            a->SetEquipWeapon(Unit::TemplateComponent<EquipModel>(param->prefabWeapon));
            a->EquipReady(true);
        }
        // Only a real weapon change costs time: 0.3 s for a ranged weapon, or for a melee one a
        // 0.7 s step that stops half a unit short of the target.
        if (changed) {
            self->PlaySound(param->audioPrepare);
            if (isRange) {
                co_await Wait(0.3f);
            } else if (auto bev = self->Bev()) {
                const glm::vec3 to = target->transform().position();
                const glm::vec3 from = self->transform().position();
                const glm::vec3 dir = eng::normalized(to - from);
                bev->FixMoveProccess(to - dir * 0.5f, 0.7f, dir, 1.5f, false);
                co_await Wait(0.7f);
            }
            if (!scope.resume(self, target, c, targetHandle)) co_return;
        }
    }
    if (!followUpShot) {
        self->PlaySound(param->audioPrepare);
        if (self->isPlayer) self->PlaySound(self->audioFucusImpact);
    }

    bool waitedForSight = false;
    if (!isRange) {
        const bool freeWalk = c->meleeStats && c->meleeStats->isFreeWalk;
        // Stealth needs a victim open to a melee crit. With free walk it must be in casual mode;
        // otherwise it must not be attending to enemies.
        const bool stealth = target->combat && target->combat->isMeleeVictimCritAvailable() &&
                             (freeWalk ? IsCasual(*target) : IsNotAttent(*target));
        // A crit-only attack is given up before any swing animation or lunge has begun.
        if (param->isCritOnly && !stealth) co_return scope.release();
        Avatar* a = self->avatar.get();
        if (a) a->EquipAttack(true);
        // A victim caught while shooting has its own ranged attack broken, so it can't fire during
        // the takedown.
        if (stealth && target->combat && target->combat->isRangeAttack) target->combat->BreakAttackProccess();
        if (a) {
            a->randomIndex->Set(rnd.range(0, 3));
            a->attackMeleeTrigger->Trigger(0);
            a->attackLayer->Set(2 * t, 0.3f, 1.0f);
            a->hitLayer->Set(2 * t, 0.3f, 0.4f);
        }
        const glm::vec3 to = target->transform().position();
        const glm::vec3 from = self->transform().position();
        const glm::vec3 dir = eng::normalized(to - from);
        // The lunge lasts the whole attack time and ends one unit short of where the target stands
        // now.
        if (auto bev = self->Bev()) bev->FixMoveProccess(to - dir * 1.0f, t, dir, std::nullopt, false);
        if (stealth) {
            if (auto victim = target->Bev()) {
                const bool unaware = victim->IsNotAttentEnemy();
                // The victim is drawn half a unit towards the attacker. With t = 1 it is held for
                // 2 s, with t = 2 for 3.5 s. An unaware victim is turned along the attack
                // direction, so its back is to the attacker.
                victim->FixMoveProccess(target->transform().position() - dir * 0.5f, std::min(t + 1.5f, 2 * t),
                                        unaware ? std::optional<glm::vec3>(dir) : std::nullopt, std::nullopt, true);
            }
            if (Avatar* va = target->avatar.get()) {
                va->attackMeleeTargetTrigger->Trigger(0);
                va->attackLayer->Set(2 * t, 0.1f, 1.0f);
            }
        }
        // Short attacks double the freeze and long ones add 0.7 s: t = 0.5 gives 1 s, t = 1 gives
        // 1.7 s.
        c->meleeFreezeTime = Now() + std::min(2 * param->attackTime, param->attackTime + 0.7f);
        if (target->combat) target->combat->lastMeleeVictimTime = Now();
        // Waits only up to the hit moment; the rest of the swing follows after the damage. With t
        // = 1 and hitTimePoint 0.4 that is 0.4 s now and 0.6 s later.
        co_await Wait(t * param->hitTimePoint);
    } else {
        const float aimTime = IsCasual(*target) ? 0.8f : 0.5f;
        const float start = Now();
        // A target just hit counts as alerted while shooting mode lasts, even if its behaviour
        // still reports no attention, so follow-up shots skip the aiming phase.
        const bool unawareTarget =
            IsNotAttent(*target) && !(c->isTargetShootingMode() && c->lastTargetHit.get() == target);
        // Only the player aims at an unaware target. The phase ends early, and the shot goes on,
        // once the target notices; if the shooter moves, the attack is dropped.
        if (self->isPlayer && unawareTarget) {
            if (IPlayerCrossView* cross = c->targetCrossView.get())
                cross->ShowState(IPlayerCrossView::CrossState::Preparing, aimTime);
            for (;;) {
                if (!scope.resume(self, target, c, targetHandle)) co_return;
                if (Now() - start >= aimTime || !IsNotAttent(*target)) break;
                if (IsMovingNow(*self)) {
                    if (Avatar* a = self->avatar.get()) a->EquipReady(false);
                    self->PlaySound(param->audioPrepare);
                    co_return scope.release();
                }
                co_await eng::delayMs(10);
            }
        }
        c = self->combat.get();
        if (!followUpShot) {
            // prepareTime counts from the start of the aiming, not from its end. With prepareTime
            // 1.2 and 0.8 s already spent, 0.4 s of preparing remain before the draw time t.
            if (IPlayerCrossView* cross = c->targetCrossView.get())
                cross->ShowState(IPlayerCrossView::CrossState::Shoting,
                                 std::max(param->prepareTime - (Now() - start), 0.0f) + t);
            self->PlaySound(param->audioReady);
            // A named predicate: the awaited expression keeps no temporaries across the suspension.
            const float prepareTime = param->prepareTime;
            // Captures two plain numbers by value, so polling does not depend on the unit still
            // existing.
            const std::function<bool()> prepared = [start, prepareTime] { return Now() - start >= prepareTime; };
            co_await eng::pollUntil(prepared, 10);
        } else if (IPlayerCrossView* cross = c->targetCrossView.get()) {
            cross->ShowState(IPlayerCrossView::CrossState::Shoting, t);
        }
        self = scope.unit();
        if (!self) co_return;
        self->combat->isAttackTargeting = false;
        const float drawStart = Now();
        while (Now() - drawStart < t) {
            self = scope.unit();
            if (!self || scope.broken()) co_return scope.release();
            // Movement cancels a standing shot only in the first 80% of the draw: with t = 1, a
            // step after 0.8 s no longer stops it. A unit without a behaviour is cancelled in that
            // window as well.
            if (param->isStandToShot && Now() - drawStart < 0.8f * t && (!self->Bev() || IsMovingNow(*self))) {
                if (Avatar* a = self->avatar.get()) a->EquipReady(false);
                co_return scope.release();
            }
            co_await eng::delayMs(50);
        }
    }

    // The checks after the wait.
    if (!scope.resume(self, target, c, targetHandle)) co_return;
    // resume only proves that the attacker still exists; one that died during the wait must not
    // strike.
    if (!self->stats->isAlive()) co_return scope.release();

    if (isRange) {
        bool skipSight = false;
        if (param->brustCount > 1) {
            // A shot within two attack times of the last one continues the burst, a later one
            // starts again at 1. With attackTime 0.2 the limit is 0.4 s. Only the first shot of a
            // burst waits for sight.
            c->shootingBrustCount = Now() - c->lastShootingTime >= 2 * param->attackTime ? 1 : c->shootingBrustCount + 1;
            skipSight = c->shootingBrustCount > 1;
        }
        if (!skipSight) {
            // A standing shot waits up to 4 s for the target to show itself, other shots 0.75 s.
            // Moving ends the wait for a standing shot.
            const float patience = param->isStandToShot ? 4.0f : 0.75f;
            const float deadline = Now() + patience;
            bool gaveUp = false;
            while (!self->CheckRaycastCanSee(*target)) {
                if (!waitedForSight) {
                    waitedForSight = true;
                    if (IPlayerCrossView* cross = c->targetCrossView.get())
                        cross->ShowState(IPlayerCrossView::CrossState::Shoting, patience);
                }
                if (param->isStandToShot && IsMovingNow(*self)) gaveUp = true;
                if (gaveUp || Now() >= deadline) break;
                co_await eng::delayMs(150);
                if (!scope.resume(self, target, c, targetHandle)) co_return;
            }
            const bool stillHidden = !self->CheckRaycastCanSee(*target);
            // The player drops the shot if the target is still hidden. Other units drop it only
            // after moving during a standing shot; when merely out of patience they fire anyway,
            // and the sight test further down decides whether the shot can land.
            if (stillHidden && (self->isPlayer || gaveUp)) co_return scope.release();
            if (waitedForSight) {
                // A target that has just come into view gets a short random delay before the shot.
                co_await Wait(rnd.range(0.1f, 0.3f));
                if (!scope.resume(self, target, c, targetHandle)) co_return;
            }
        }
        if (Avatar* a = self->avatar.get()) a->EquipAttack(false);
    }

    const float d = glm::length(target->transform().position() - self->transform().position());
    // The ranged chances add up: both units moving, distance beyond range and the third shot of a
    // burst give 0.15 + 0.1 + 0.15 + 0.2 = 0.6. Melee is all or nothing: with range 2, a target up
    // to 2.4 away is hit.
    float missChance = 0;
    if (isRange) {
        if (IsMovingNow(*target)) missChance += 0.15f;
        if (IsMovingNow(*self)) missChance += 0.1f;
        if (waitedForSight) missChance += 0.15f;
        if (d > param->range) missChance += 0.15f;
        if (param->brustCount > 1) missChance += 0.1f * static_cast<float>(c->shootingBrustCount - 1);
    } else {
        missChance = d <= 1.2f * param->range ? 0.0f : 1.0f;
    }
    const bool miss = rnd.value() < missChance && missChance > 0;

    ISpyField* f = self->field();
    if (isRange) {
        glm::vec3 aim = target->transform().position();
        // A guard that has lost sight of its enemy shoots at the last place it saw it.
        if (!self->isPlayer)
            if (auto ai = std::dynamic_pointer_cast<AIBehaviourState>(self->Bev()); ai && ai->cantSeeEnemy())
                aim = ai->enemyLastSeePosition;
        c->SpawnRangeAttackEffects(target->transform(), miss, aim);
        c->lastShootingTime = Now();
    }
    // The noise is made whether or not the attack lands.
    if (param->attackLoudness > 0 && f)
        f->CreateAlarmTrigger(self->transform().position(),
                              param->attackLoudness * self->stats->GetLoudnessModifier(isRange));
    // Recorded for misses too; the next attack reads lastTargetHit to decide whether its target is
    // still unaware.
    c->lastTargetHit = targetHandle;
    c->lastTargetHitTime = Now();
    c->lastTargetHitIsRange = c->isRangeAttack;

    // A shot that passes the miss roll but is blocked from sight neither lands nor misses: it does
    // no damage and shows no MISS text.
    const bool lands = !miss && (!isRange || self->CheckRaycastCanSee(*target));
    if (miss && param->audioUseMissSound) self->PlaySound(param->audioMiss);
    else if (isRange && self->stats->hasMuffler()) self->PlaySound(param->audioShotMuffler);
    else self->PlaySound(param->audioShot);

    bool killed = false;
    bool targetHadGoal = false;
    bool targetWasPlayer = false;
    if (lands) {
        // rangeFading.x is the distance of full damage and y the one where a tenth is left. With x
        // = 5 and y = 15, a target at 10 has fade 0.5 and takes 0.55 of the damage.
        if (param->rangeFading.y > 0) {
            const float x = param->rangeFading.x, y = param->rangeFading.y;
            const float fade = x == y ? 0.0f : eng::clamp01((d - y) / (x - y));
            const float factor = 0.1f + 0.9f * fade;
            damage *= factor;
            eng::Log::info(eng::format("SHOOT DAMAGE FADING dist:{0} fading: {1} ", d, factor));
        }
        float crit = 1;
        if (self->isPlayer) {
            const glm::vec3 toTarget = eng::normalized(target->transform().position() - self->transform().position());
            // A positive dot product means the target faces the same way as the blow travels, so
            // the player is striking from behind.
            if (glm::dot(target->transform().forward(), toTarget) > 0.1f) crit = IsCasual(*target) ? 2.0f : 1.5f;
        }
        const float finalDamage = damage * crit * target->stats->GetDamageReceiveModifier(isRange) *
                                  self->stats->GetDamageDistributionModifier(isRange);
        // The kill is worked out before the damage is applied, so the music and camera can start
        // ahead of the blow. The goal and player flags are saved now because they are needed after
        // it.
        killed = finalDamage >= target->stats->healthReal();
        targetHadGoal = CarriesRealGoal(f, *target);
        targetWasPlayer = target->isPlayer;
        if (killed && f) {
            IUnitSounds* sounds = f->sounds();
            if (targetHadGoal && f->isFinalFloor() && sounds) sounds->StartSnapshot("GameActive", 0, 50);
            if (ICinematicController* cam = f->cinematic())
                cam->Run(self->transform().position(), target->transform().position(),
                         ICinematicController::CinematicType::Default, targetWasPlayer || f->GetGoal(target->object()),
                         targetWasPlayer, false);
            // Delays the blow so the camera starts first. Afterwards only the two units are
            // checked, not the handle, so a decided kill goes through even if the attack was
            // broken meanwhile.
            co_await Wait(0.12f);
            self = scope.unit();
            target = targetHandle.get();
            if (!self || !target) co_return scope.release();
            f = self->field();
            if (f) {
                // The blow carries on past the victim: what stands behind it breaks.
                const glm::vec3 at = target->transform().position();
                const glm::vec3 dir = eng::normalized(at - self->transform().position());
                f->PushBreakSphere(at + eng::kUp + kKillBreakReach * dir, kKillBreakRadius, true, kKillBreakDelay);
            }
        }
        if (target->combat) target->combat->ApplyDamage(self, finalDamage, false, crit);
    } else if (miss && f) {
        f->ShowHitInfo(HitInfo(std::string("<color=#eee>MISS</color>"), false, false), target->transform().position(),
                       0.75f);
    }

    // The rest of the swing keeps the attack open, so its handle is released only when the full
    // attack time has passed.
    if (!isRange) {
        co_await Wait(t * (1 - param->hitTimePoint));
        self = scope.unit();
        if (!self) co_return;
        f = self->field();
    }
    // Uses the flags saved before the blow, as the target has not been read again since and may be
    // gone.
    if (killed && f)
        if (IUnitSounds* sounds = f->sounds()) {
            if (targetWasPlayer) {
                sounds->StartSnapshot("Zero", 5, 0);
            } else if (targetHadGoal && f->isFloorBeforeFinal()) {
                sounds->StartSnapshot("GamePassive", 2, 20);
                sounds->StartGameMusic(false);
            }
        }
    // The last shot of a burst resets the counter and holds the attack open for at least 0.3 s.
    // With brustCount 3 this happens on the third shot.
    if (isRange && param->brustCount >= 2 && self->combat->shootingBrustCount >= param->brustCount) {
        self->combat->shootingBrustCount = 0;
        co_await Wait(std::max(param->brustTimeout, 0.3f));
    }
    // The scope points at its own handle only, so a late release can't end a newer attack.
    scope.release();
}

} // namespace game
