/*
 * Turns designer lists into the weapons, avatar and stats of one unit. GetValue hands its config
 * to the PersonUnitValue constructor, which draws from it and, given a game context, then replaces
 * both weapons. The value shares the config's stats but keeps no pointer to the config.
 */
#include "game/units/PersonUnitConfig.h"

#include <optional>

#include "engine/core/Numeric.h"
#include "engine/core/Random.h"
#include "game/core/UtilsHelper.h"
#include "game/mission/GameContext.h"
#include "game/units/UnitsSetupConfig.h"

namespace game {

std::shared_ptr<PersonUnitValue> PersonUnitConfig::GetValue(eng::SeededRandom* random) const {
    return std::make_shared<PersonUnitValue>(this, random);
}

PersonUnitValue::PersonUnitValue(const PersonUnitConfig* config, eng::SeededRandom* random,
                                 const GameContext* gameContext) {
    if (config) Draw(config, random);
    // Runs after the draw and overwrites its weapons, even with null when nothing of the group is
    // equipped.
    if (gameContext) {
        weaponMeleeParams = GetParamsForGroup(*gameContext, UsableGroup::MeleeWeapon);
        weaponRangeParams = GetParamsForGroup(*gameContext, UsableGroup::GunWeapon);
    }
}

std::shared_ptr<const PersonUnitValue::AttackParams> PersonUnitValue::GetParamsForGroup(const GameContext& gameContext,
                                                                                        UsableGroup group) {
    const auto weapon = gameContext.GetEquipBy<LootWeaponItemConfig>(group);
    if (!weapon) return nullptr;
    const auto item = gameContext.GetItemByEquip(*weapon);
    // A weapon without an item entry is rated as count 1.
    const int32_t count = item ? eng::truncToInt32(item->Count) : 1;
    return std::make_shared<const AttackParams>(weapon->GetAttackParamsBy(count));
}

void PersonUnitValue::Draw(const PersonUnitConfig* config, eng::SeededRandom* random) {
    // Keeps the fallback generator alive for the whole call, since r refers to it.
    std::optional<eng::SeededRandom> fresh;
    if (!random) fresh = eng::Random::instance().fresh();
    eng::SeededRandom& r = random ? *random : *fresh;
    // The order of the draws matters: with the same seed, swapping them can give other picks.
    weaponMeleeParams = UnitsSetupConfig::ParamsOf(UtilsHelper::Random(config->weaponsMelee, r));
    weaponRangeParams = UnitsSetupConfig::ParamsOf(UtilsHelper::Random(config->weaponsRange, r));
    avatar = UtilsHelper::Random(config->avatars, r);
    stats = config->stats;
}

} // namespace game
