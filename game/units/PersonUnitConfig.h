#pragma once
// One kind of person (designer data): the weapons and looks a unit of that kind is drawn from, and
// the choice made for one unit.
#include <memory>
#include <vector>

#include "engine/core/SeededRandom.h"
#include "engine/scene/Handle.h"
#include "game/loot/LootWeaponItemConfig.h"
#include "game/units/StatsUnitConfig.h"

namespace game {

class Avatar;
class GameContext;
class PersonUnitValue;

class PersonUnitConfig {
public:
    std::vector<std::shared_ptr<LootWeaponItemConfig>> weaponsMelee;
    std::vector<std::shared_ptr<LootWeaponItemConfig>> weaponsRange;
    std::vector<eng::Handle<Avatar>> avatars;
    std::shared_ptr<StatsUnitConfig> stats;

    // A choice from random (the floor's generator; a fresh one when none).
    std::shared_ptr<PersonUnitValue> GetValue(eng::SeededRandom* random) const;
};

class PersonUnitValue {
public:
    using AttackParams = LootWeaponItemConfig::AttackParams;

    std::shared_ptr<const AttackParams> weaponMeleeParams;
    std::shared_ptr<const AttackParams> weaponRangeParams;
    eng::Handle<Avatar> avatar;
    std::shared_ptr<StatsUnitConfig> stats;

    PersonUnitValue() = default;
    // With a config, draws the melee weapon, the gun and the avatar from random in this order; with
    // a run's context (the player), the weapons are the equipped ones instead.
    PersonUnitValue(const PersonUnitConfig* config, eng::SeededRandom* random, const GameContext* gameContext = nullptr);

    // The first equipped weapon of the group, strengthened by its use count; none without one.
    static std::shared_ptr<const AttackParams> GetParamsForGroup(const GameContext& gameContext, UsableGroup group);

private:
    void Draw(const PersonUnitConfig* config, eng::SeededRandom* random);
};

} // namespace game
