/*
 * Picks a weapon's attack parameters by its uses left, raising the damage on a copy so that the
 * shared configuration keeps its base value.
 */
#include "game/loot/LootWeaponItemConfig.h"

#include "game/loot/GameLootModule.h"

namespace game {

LootWeaponItemConfig::AttackParams LootWeaponItemConfig::GetAttackParamsBy(int32_t usageCount) const {
    auto module = GameLootModule::instance();
    if (!module) return attackParams;
    const auto condition = module->GetWeaponRarityCondition(usageCount);
    if (condition.damageBonus == 0) return attackParams;
    AttackParams params = attackParams.Clone();
    // A bonus of 0.5 turns damage 10 into 15.
    params.damage *= 1 + condition.damageBonus;
    return params;
}

} // namespace game
