#pragma once
// A unit's health, level, experience, armour and muffler. Health is kept in base units; real health
// and damage are base units times levelPower.
#include "game/entities/BehaviourMediator.h"

namespace game {

class Unit;
class UnitsSetupConfig;
struct StatsUnitConfig;

class StatsMediator : public BehaviourMediator<Unit> {
public:
    float health = 0;
    float levelPower = 1;
    int level = 0;
    float expCurrent = 0;
    float expTarget = 0;
    bool hasArmor = false;
    float mufflerPower = 0;

    explicit StatsMediator(Unit& self);

    bool isAlive() const { return health > 0; }
    float maxHealth() const;
    float healthReal() const { return health * levelPower; }
    float Speed() const;
    bool hasMuffler() const { return mufflerPower > 0; }

    void Update() override;
    // Real damage.
    void DecreaseHealth(float damage);
    // Base units.
    void AppendHealth(float value, bool isForce, bool isAbsolute);
    void CheckExpAndUpgrade(float expAppend, int addLevelsHard);
    // Experience for a kill, after a short game-time pause (the player only).
    void OnUnitKill(Unit& killed);
    int GetExpOnKill() const;
    float GetLoudnessModifier(bool isRangeDamage) const;
    float GetDamageReceiveModifier(bool isRangeDamage) const;
    float GetDamageDistributionModifier(bool isRangeDamage) const;

private:
    const StatsUnitConfig* config() const;
    const UnitsSetupConfig* setup() const;
};

} // namespace game
