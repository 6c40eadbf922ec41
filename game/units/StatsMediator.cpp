/*
 * Keeps a unit's health and level and turns experience into power. Hits enter through
 * DecreaseHealth, which calls the unit's OnDeath when health runs out. A kill by the player goes
 * through OnUnitKill and a delayed task to CheckExpAndUpgrade, the one place where levels are
 * gained. Config and setup are read through the owning unit, with default values where it has
 * none.
 */
#include "game/units/StatsMediator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Loop.h"
#include "engine/core/Numeric.h"
#include "engine/math/Vectors.h"
#include "engine/tasks/Task.h"
#include "game/units/CombatMediator.h"
#include "game/units/IUnitViews.h"
#include "game/units/Unit.h"
#include "game/units/UnitsSetupConfig.h"

namespace game {

namespace {
// Health healed once when a kill or other gain (not a start-up level) lifts the level.
constexpr float kLevelUpHeal = 0.15f;
} // namespace

StatsMediator::StatsMediator(Unit& unit) : BehaviourMediator<Unit>(unit) {
    health = maxHealth();
    CheckExpAndUpgrade(0, unit.Model() ? unit.Model()->initLevel : 0);
}

const StatsUnitConfig* StatsMediator::config() const {
    const Unit* u = self().get();
    return u ? u->config.get() : nullptr;
}
const UnitsSetupConfig* StatsMediator::setup() const {
    const Unit* u = self().get();
    return u ? u->setup.get() : nullptr;
}

float StatsMediator::maxHealth() const {
    const StatsUnitConfig* c = config();
    return c ? c->maxHealth : StatsUnitConfig{}.maxHealth;
}
float StatsMediator::Speed() const {
    const StatsUnitConfig* c = config();
    return c ? c->baseSpeed : StatsUnitConfig{}.baseSpeed;
}

void StatsMediator::Update() {
    const StatsUnitConfig* c = config();
    if (c && c->healthRecuperation > 0 && isAlive())
        health = std::min(maxHealth(), health + c->healthRecuperation * eng::Time::deltaTime());
}

// Damage is divided down to base units: 30 damage at levelPower 1.5 takes 20 health. The check for
// life also keeps a second hit from calling OnDeath again.
void StatsMediator::DecreaseHealth(float damage) {
    if (!isAlive()) return;
    health -= damage / levelPower;
    Unit* u = self().get();
    if (u && u->ui) u->ui->Refresh();
    if (health <= 0 && u) u->OnDeath();
}

// isForce lets a dead unit be healed, as Unit::Respawn needs; isAbsolute sets the value directly,
// without the cap at maxHealth.
void StatsMediator::AppendHealth(float value, bool isForce, bool isAbsolute) {
    if (!isAlive() && !isForce) return;
    health = isAbsolute ? value : std::min(maxHealth(), health + value);
    Unit* u = self().get();
    if (u && u->ui) u->ui->Refresh();
}

// Each pass spends one target's worth of experience, or one hard level once experience falls
// short. With a target of 100, 250 experience and expTargetExp 1.5, the first level leaves 150
// against a target of 150, the second leaves 0 against 225.
void StatsMediator::CheckExpAndUpgrade(float expAppend, int addLevelsHard) {
    const UnitsSetupConfig defaults;
    const UnitsSetupConfig& s = setup() ? *setup() : defaults;
    if (expTarget == 0) expTarget = s.expStartTarget;
    expCurrent += expAppend;
    Unit* u = self().get();
    int hardLeft = addLevelsHard;
    int gained = 0;
    for (;;) {
        // A target of 0 (or one that overflowed) would give levels for ever: experience levels
        // only while it is a real amount; hard levels still count.
        const bool targetUsable = expTarget > 0 && std::isfinite(expTarget);
        if (!(targetUsable && expCurrent >= expTarget)) {
            if (hardLeft <= 0) break;
            --hardLeft;
        }
        // A hard level may come with less experience than the target; the clamp then leaves 0
        // rather than a debt.
        expCurrent = std::max(expCurrent - expTarget, 0.0f);
        levelPower = levelPower * s.powerLevelExp + s.powerLevelAdd;
        expTarget *= s.expTargetExp;
        ++level;
        ++gained;
        if (u && u->ui) u->ui->SetExpSlider(0);
    }
    if (gained > 0 && addLevelsHard < 1) AppendHealth(kLevelUpHeal * maxHealth(), false, false);
    if (expAppend > 0 && u) {
        if (u->ui) u->ui->Refresh();
        u->ProcessAvatarLevelSize();
    }
}

namespace {

eng::Task<void> GainLater(eng::Handle<Unit> player, int worth) {
    co_await CombatMediator::Wait(0.3f);
    Unit* u = player.get();
    if (!u || !u->stats) co_return;
    u->stats->CheckExpAndUpgrade(static_cast<float>(worth), 0);
}

} // namespace

void StatsMediator::OnUnitKill(Unit& killed) {
    Unit* u = self().get();
    if (!u || !u->isPlayer || !killed.stats) return;
    // The worth is worked out now, while the killed unit is at hand; after the wait the task needs
    // only the number and a player that still exists.
    eng::spawn(GainLater(eng::Handle<Unit>(*u), killed.stats->GetExpOnKill()));
}

// Based on the killed unit's own next target: 100 with unitsKillToUp 5 gives 20.
int StatsMediator::GetExpOnKill() const {
    const UnitsSetupConfig defaults;
    const UnitsSetupConfig& s = setup() ? *setup() : defaults;
    return eng::roundToInt32(expTarget / s.unitsKillToUp);
}

float StatsMediator::GetLoudnessModifier(bool isRangeDamage) const {
    return isRangeDamage ? eng::clamp01(1 - mufflerPower) : 1.0f;
}
float StatsMediator::GetDamageReceiveModifier(bool isRangeDamage) const {
    return isRangeDamage && hasArmor ? 0.5f : 1.0f;
}
// A muffler costs half as much damage as it saves in noise: at 0.6, loudness falls to 0.4 and
// damage to 0.7.
float StatsMediator::GetDamageDistributionModifier(bool isRangeDamage) const {
    return isRangeDamage ? eng::clamp01(1 - 0.5f * mufflerPower) : 1.0f;
}

} // namespace game
