/*
 * Turns an inventory entry into what the screens show: a cell type, an info card with stat rows,
 * and a presentable. The branches depend on the class of the entry's configuration. For weapons
 * the count means uses: truncated to a whole number, it picks both the condition (rarity and
 * color) and the attack figures. Nothing is cached here, so each call reads the entry afresh.
 */
#include "game/screens/LootItemStatic.h"

#include "engine/core/Format.h"
#include "engine/core/Numeric.h"
#include "game/loot/ActionLootItemConfig.h"
#include "game/loot/EnumText.h"
#include "game/loot/GameLootModule.h"
#include "game/loot/LootConsumableItemConfig.h"
#include "game/loot/LootWeaponItemConfig.h"

namespace game {

namespace {
std::shared_ptr<SimpleItemData> row(std::string label, std::string value) {
    return std::make_shared<SimpleItemData>(std::move(label), std::move(value), std::string());
}

// Without a game loot module the default-built condition stands in, so a card can still be made.
GameLootModule::ConditionRarityValue conditionOf(int32_t uses) {
    auto module = GameLootModule::instance();
    return module ? module->GetWeaponRarityCondition(uses) : GameLootModule::ConditionRarityValue{};
}
} // namespace

int32_t LootItemStatic::Uses(const LootItem& item) { return eng::truncToInt32(item.Count); }

std::string LootItemStatic::ApplyMask(const std::string& mask, const std::string& text) {
    // Only a FormatError falls back to the bare mask, which leaves the text out; other exceptions
    // still reach the caller.
    try {
        return eng::format(mask, text);
    } catch (const eng::FormatError&) {
        return mask;
    }
}

LootView::ItemType LootItemStatic::GetItemType(const LootItemConfig* config) {
    // No configuration gives Basic, the same answer as a configuration of none of the classes
    // tested below.
    if (!config) return LootView::ItemType::Basic;
    if (dynamic_cast<const LootWeaponItemConfig*>(config)) return LootView::ItemType::Weapon;
    if (dynamic_cast<const LootConsumableItemConfig*>(config)) return LootView::ItemType::Consumable;
    if (dynamic_cast<const ActionLootItemConfig*>(config)) return LootView::ItemType::Action;
    return LootView::ItemType::Basic;
}

std::shared_ptr<IPresentable> LootItemStatic::AsPresentable(std::shared_ptr<LootItem> item) {
    if (!item) return nullptr;
    // Only an entry with a positive Hash takes its level from the condition; the rest get 0.
    const int32_t level = item->Hash > 0 ? static_cast<int32_t>(conditionOf(Uses(*item)).rarity) : 0;
    // Both callbacks share ownership of the entry and read it when called, so a count changed
    // meanwhile shows in the stats but not in the level, which is fixed above.
    return std::make_shared<Presentable>(
        [item] { return ObjectStatsData::GetPresentKey(DetailItemType::LootItem, item->Key()); },
        [item] { return GetObjectStats(*item, false); }, level);
}

std::shared_ptr<ObjectStatsData> LootItemStatic::GetObjectStats(const LootItem& item, bool isUse) {
    const std::shared_ptr<LootItemConfig> config = item.GetInfo();
    if (!config)
        return std::make_shared<ObjectStatsData>("", item.Key(), std::vector<std::shared_ptr<SimpleItemData>>{}, "", "",
                                                 DetailItemType::LootItem);
    std::string name = config->GetTitle();
    std::string comment;
    if (dynamic_cast<const LootWeaponItemConfig*>(config.get())) {
        // One condition gives both the comment's color and the word before the title, so the two
        // agree. A count of 7.6 is rated as 7 uses.
        const auto condition = conditionOf(Uses(item));
        const eng::Color c = condition.color;
        comment = eng::format("<color=#{0}>{1} uses</color>", eng::colorHex(c.r, c.g, c.b), item.Count);
        name = eng::format("{0} {1}", std::string(EnumText(condition.rarity)), name);
    }
    auto stats = isUse ? std::vector<std::shared_ptr<SimpleItemData>>{} : GetObjectStatsList(item, config);
    return std::make_shared<ObjectStatsData>(config->GetImage(), name, std::move(stats), config->GetDescription(),
                                             comment, DetailItemType::LootItem);
}

std::vector<std::shared_ptr<SimpleItemData>> LootItemStatic::GetObjectStatsList(const LootItem& item,
                                                                               std::shared_ptr<LootItemConfig> config) {
    // The pointer is a by-value copy, so filling it in leaves the caller's untouched.
    if (!config) config = item.GetInfo();
    std::vector<std::shared_ptr<SimpleItemData>> rows;
    if (!config) return rows;
    if (const auto* weapon = dynamic_cast<const LootWeaponItemConfig*>(config.get())) {
        const auto params = weapon->GetAttackParamsBy(Uses(item));
        rows.push_back(row("Damage", eng::format("{0:0.#} HP", params.damage)));
        rows.push_back(row("Time", eng::format("{0:0.#}s", params.attackTime)));
        // Other weapon groups get three rows: Damage, Time and Loudness.
        if (weapon->group == UsableGroup::GunWeapon) rows.push_back(row("Range", eng::format("{0:0.#}m", params.range)));
        rows.push_back(row("Loudness", LoudnessText(params.attackLoudness)));
    } else if (const auto* consumable = dynamic_cast<const LootConsumableItemConfig*>(config.get())) {
        using C = LootConsumableItemConfig::ConsumableType;
        // These percentages are fixed texts, not read from the configuration. Other consumables
        // get no rows.
        if (consumable->consumable == C::Muffler) {
            rows.push_back(row("Noise", "-30%"));
            rows.push_back(row("Damage", "-15%"));
        } else if (consumable->consumable == C::Armor) {
            rows.push_back(row("Shooting Damage", "-50%"));
        }
    }
    return rows;
}

const char* LootItemStatic::LoudnessText(float loudness) {
    // The limits are exclusive and tested upwards: 3.9 is "Quiet", 4 is "Moderate", 15 is "Very
    // Loud".
    if (loudness < 1) return "None";
    if (loudness < 4) return "Quiet";
    if (loudness < 8) return "Moderate";
    if (loudness < 15) return "Loud";
    return "Very Loud";
}

} // namespace game
