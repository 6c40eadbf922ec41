/*
 * Supplies the default texts, price and stack creation that the item kinds inherit and may
 * override.
 */
#include "game/loot/LootItemConfig.h"

namespace game {

std::string LootItemConfig::GetTitle() const { return title.empty() ? key : title; }

std::string LootItemConfig::GetDescription() const { return description; }

std::string LootItemConfig::GetImage() const { return image; }

// A NaN price fails the comparison too and becomes 1; the reward picker divides by this value.
float LootItemConfig::GetPrice() const { return price > 0 ? price : 1.0f; }

std::optional<std::string> LootItemConfig::GetSpecialCountText(const LootItem&) const { return std::nullopt; }

std::shared_ptr<LootItem> LootItemConfig::AsItem(double count) const {
    auto item = std::make_shared<LootItem>();
    item->ItemKey = key;
    item->Count = count;
    return item;
}

} // namespace game
