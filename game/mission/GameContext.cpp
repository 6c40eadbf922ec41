/*
 * Answers questions about one mission's hand-over by walking its lists in order, without changing
 * them.
 */
#include "game/mission/GameContext.h"

#include "engine/core/Log.h"
#include "game/loot/LootItemConfig.h"

namespace game {

std::vector<std::shared_ptr<LootItem>> GameContext::collected() const {
    std::vector<std::shared_ptr<LootItem>> out;
    // Null drops and drops without a config or lootConversion are left out, so the result can be
    // shorter than collectedDrop.
    for (const auto& drop : collectedDrop)
        if (drop && drop->config && drop->config->lootConversion)
            out.push_back(drop->config->lootConversion->AsItem(drop->count));
    return out;
}

std::shared_ptr<LootItem> GameContext::GetItemByEquip(const LootItemConfig& config) const {
    for (const auto& item : equipment)
        if (item && item->ItemKey == config.key) return item;
    return nullptr;
}

} // namespace game
