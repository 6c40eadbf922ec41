#pragma once
// The reward picker: an item and a count whose worth matches a price, from weighted options.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/loot/LootDropOption.h"

namespace game {

class LootDropStatic {
public:
    struct LootOptionItemInfo {
        std::shared_ptr<LootItemConfig> loot;
        const LootDropOption* option = nullptr;
    };

    // Worth 3 to 15 items first, then 1 to 30, then any item (an option's own window replaces the
    // first two), at the count nearest the price; a weapon gets its own hash. None, logged, when
    // no option is open. The area is the saved one unless given; ignotArea opens every option.
    static std::shared_ptr<LootItem> GetRewardLoot(const std::vector<LootDropOption>& options, float price,
                                                   bool ignotArea, std::optional<int32_t> forArea = std::nullopt);
    // One open option by weight, one of its items uniformly, a count in its own window: the shop's
    // offers. None when no open option has an item; realPrice is then 0.
    static std::shared_ptr<LootItem> GetRewardLootFixesCount(const std::vector<LootDropOption>& options,
                                                             int32_t areaNum, float& realPrice);
    // The saved area, or 0 without a saved game.
    static int32_t CurrentArea();
    // A new item of that definition; a weapon gets its own hash.
    static std::shared_ptr<LootItem> MakeItem(const LootItemConfig& config, double count);
};

} // namespace game
