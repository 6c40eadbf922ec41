// CombatMediator's damage with its hit and death effects, the player's radius views and the aim
// cross.
#include <algorithm>

#include "engine/core/Loop.h"
#include "engine/math/Vectors.h"
#include "engine/render/LineRenderers.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/units/Avatar.h"
#include "game/units/BaseBehaviourState.h"
#include "game/units/CombatMediator.h"
#include "game/units/ISpyField.h"
#include "game/units/IUnitViews.h"
#include "game/units/StatsMediator.h"
#include "game/units/Unit.h"
#include "game/units/UnitsSetupConfig.h"

namespace game {

// Takes one hit on this mediator's unit. Values needed later are read first, then health drops,
// effects and the hit number play, and the code branches on whether the victim survived. The
// victim's own OnHit comes last, when the ragdoll or hit reaction has already started. A hit on a
// dead unit, or on one without stats, is ignored, so death handling isn't repeated.
void CombatMediator::ApplyDamage(Unit* attacker, float damage, bool isRangeDamage, float criticalMod) {
    (void)isRangeDamage;
    Unit* victim = unit();
    if (!victim || !victim->stats || !victim->stats->isAlive()) return;
    // Health and power must be read before DecreaseHealth, because the displayed number is capped
    // by what the victim had left.
    const float healthBefore = victim->stats->health;
    const float power = victim->stats->levelPower;
    // Holding the state by shared pointer keeps the one that was active at the moment of the hit,
    // even if the unit switches states during the calls below.
    const std::shared_ptr<BaseBehaviourState> state = victim->Bev();
    // The attacker is held by handle across the health change and the effects, then resolved
    // again, so an attacker that vanished meanwhile becomes null.
    const eng::Handle<Unit> attackerHandle(attacker);
    victim->stats->DecreaseHealth(damage);
    PlayDamageEffects();
    victim->PlaySound(victim->audioHit);
    if (criticalMod > 1) victim->PlaySound(victim->audioHitCrit);
    // An overkill hit shows only the remaining health scaled by power: with health 2, power 10 and
    // damage 50 the number is 20.
    const float shown = std::min(damage, healthBefore * power);
    ISpyField* f = victim->field();
    if (f) {
        const float size = 0.9f * (victim->avatar ? victim->avatar->transform().localScale().x : 1.0f);
        f->ShowHitInfo(HitInfo(shown, criticalMod > 1, victim->isPlayer), victim->transform().position(), size);
    }
    attacker = attackerHandle.get();
    // A survivor reacts along the attacker's forward. On a kill this is replaced by the line from
    // attacker to victim, which throws the body away from the attacker. With no attacker it stays
    // zero, and the ragdoll push is purely upward.
    glm::vec3 hitDirection = attacker ? attacker->transform().forward() : glm::vec3(0.0f);
    const bool killed = !victim->stats->isAlive();
    if (!killed) {
        if (Avatar* a = victim->avatar.get()) a->OnHit(hitDirection);
        if (state) state->OnHit(attacker, damage);
    } else {
        if (attacker) {
            if (attacker->stats) attacker->stats->OnUnitKill(*victim);
            hitDirection = eng::normalized(victim->transform().position() - attacker->transform().position());
        }
        victim->PlaySound(victim->audioDeath);
        if (state) state->OnDeath();
        if (victim->ui) victim->ui->object().setActive(false);
        if (Avatar* a = victim->avatar.get())
            a->EnableRagdoll(true, (hitDirection + 0.5f * eng::kUp) * (isRangeAttack ? 1.0f : 1.5f));
    }
    victim->OnHit(attacker, killed, hitDirection, shown);
}

void CombatMediator::PlayDamageEffects() {
    Unit* u = unit();
    if (!u) return;
    if (u->setup && u->setup->damageParticleEffect)
        eng::instantiate(*u->setup->damageParticleEffect, u->transform().position(), eng::identityRotation(), nullptr);
    eng::Outline* outline = u->outline.get();
    if (!outline) return;
    // The resting colour is stored once, on the first flash. Reading it on each hit would pick up
    // a half-finished flash and leave the outline tinted.
    if (!initOutlineColor) initOutlineColor = outline->outlineColor;
    const eng::Handle<eng::Outline> h(*outline);
    const eng::TweenTarget<eng::Color> colour(
        h, [h] { return h->outlineColor; }, [h](const eng::Color& c) { h->outlineColor = c; });
    eng::tween::kill(colour);
    const eng::Color flash = u->isPlayer ? eng::Color{1, 0, 0, 1} : eng::Color{1, 1, 1, 1};
    // The whole flash lasts 0.08 + 0.3 + 0.16 = 0.54 seconds and ends on the stored resting
    // colour.
    eng::tween::sequence()
        .append(eng::tween::to(colour, flash, 0.08f))
        .interval(0.3f)
        .append(eng::tween::to(colour, *initOutlineColor, 0.16f));
}

// Runs each frame from Update, so it compares the wanted state with the last one stored and starts
// tweens only on a change. Passing hard as true skips that comparison. Only a living player's unit
// gets this far.
void CombatMediator::ProccessWeaponRadiuses(bool hard) {
    Unit* u = unit();
    if (!u || !u->isPlayer || !isAlive()) return;
    auto bev = u->Bev();
    const bool fixMove = bev && bev->isFixMoveProccess();
    const bool moving = bev && bev->isMoving();
    // Requiring meleeStats here is what allows the tween below to read its range whenever
    // showMelee is true.
    const bool showMelee = meleeStats && moving && !fixMove;
    if (eng::Transform* radius = u->weaponMeleeRadius.get();
        radius && (showMelee != lastShowRadiusMelee || hard) && radius->object().activeInHierarchy()) {
        const eng::Handle<eng::Transform> h(*radius);
        eng::tween::kill(eng::localScaleOf(h));
        eng::tween::to(eng::localScaleOf(h), glm::vec3(showMelee ? meleeStats->range : 0.0f), 0.3f);
    }
    // Once a ranged attack is running, moving doesn't clear the ready state; otherwise the unit
    // has to stand still. A fixed move or a melee freeze clears it in both cases.
    const bool ready = shootStats && !isAttackMeleeFreeze() &&
                       (isAttackProccess() && isRangeAttack ? !fixMove : !fixMove && !moving);
    // isRangeAttack keeps its value after an attack ends, so it means something only together with
    // isAttackProccess.
    const bool firing = isAttackProccess() && isRangeAttack && !isAttackTargeting;
    if (ready != lastShowRadiusRange || firing != lastRangeActive || hard) {
        if (eng::Transform* radius = u->weaponRangeRadius.get(); radius && shootStats) {
            const eng::Handle<eng::Transform> h(*radius);
            eng::tween::kill(eng::localScaleOf(h));
            // With a range of 10 the circle is 10 wide in scale when ready and idle, and 9.3 while
            // firing or not ready.
            const float scale = ready && !firing ? shootStats->range : 0.93f * shootStats->range;
            eng::tween::to(eng::localScaleOf(h), glm::vec3(scale), 0.4f);
        }
        if (eng::CanvasGroup* group = u->weaponRangeRadiusCanvas.get()) {
            const eng::Handle<eng::CanvasGroup> h(*group);
            const float alpha = !ready ? 0.2f : (firing ? 0.45f : 1.0f);
            eng::tween::to(eng::TweenTarget<float>(h, [h] { return h->alpha; }, [h](const float& a) { h->alpha = a; }),
                           alpha, 0.15f);
        }
    }
    lastShowRadiusMelee = showMelee;
    lastShowRadiusRange = ready;
    lastRangeActive = firing;
}

// Called by Update after the target search, so it sees a target picked in the same frame. With no
// look point the state receives nullopt, which withdraws the previous one.
void CombatMediator::SetAttackLookPoint() {
    Unit* u = unit();
    if (!u) return;
    eng::Transform* look = _lookPoint.get();
    if (auto bev = u->Bev()) bev->SetLookPoint(look ? std::optional<glm::vec3>(look->position()) : std::nullopt);
    IPlayerCrossView* cross = targetCrossView.get();
    if (!cross) return;
    const float dt = eng::Time::deltaTime();
    std::optional<glm::vec3> goal;
    // The cross follows the current target. Between shots at a recent ranged target there is no
    // goal and it stays where it was; otherwise it drifts back to the unit.
    if (Unit* target = currentAttackTarget.get()) goal = target->transform().position();
    else if (!isTargetShootingMode()) goal = u->transform().position();
    if (goal) {
        eng::Transform& ct = cross->transform();
        // Each frame covers a share of the remaining distance: 10% at a 0.02 s frame. The clamp
        // makes frames of 0.2 s or longer land on the goal instead of passing it.
        ct.setPosition(eng::lerp(ct.position(), *goal, eng::clamp01(5 * dt)));
    }
    const bool showing = isAttackProccess() && isRangeAttack;
    // Fading out is five times faster than fading in: at a 0.02 s frame the alpha closes 20% of
    // the gap against 4%.
    const float share = eng::clamp01((showing ? 2.0f : 10.0f) * dt);
    cross->SetAlpha(eng::lerp(cross->Alpha(), showing ? 1.0f : 0.0f, share));
}

} // namespace game
