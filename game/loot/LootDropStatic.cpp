/*
 * Picks a weighted reward in one of two ways. GetRewardLoot starts from a price: it gathers the
 * items of the open options, narrows them by how many would make up that price, and derives the
 * count from the picked item. GetRewardLootFixesCount starts from an option: it draws the count
 * from the option's own window and reports the resulting worth. Both build the stack through
 * MakeItem and log what they gave.
 */
#include "game/loot/LootDropStatic.h"

#include <algorithm>
#include <array>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Numeric.h"
#include "game/core/UtilsHelper.h"
#include "game/loot/ILootGameSaves.h"
#include "game/loot/LootWeaponItemConfig.h"

namespace game {

namespace {
// One attempt at matching a price: lo and hi bound how many of an item the price may buy, both
// inclusive, and any accepts every candidate regardless of them.
struct Window {
    bool any;
    int32_t lo, hi;
};
// Ordered from strictest to loosest; the search stops at the first pass with a fitting item, so
// reordering changes which rewards appear.
constexpr std::array<Window, 3> kPasses{{{false, 3, 15}, {false, 1, 30}, {true, 0, 0}}};
} // namespace

int32_t LootDropStatic::CurrentArea() {
    auto saves = ILootGameSaves::Current();
    return saves ? saves->AreaNum() : 0;
}

std::shared_ptr<LootItem> LootDropStatic::MakeItem(const LootItemConfig& config, double count) {
    auto item = config.AsItem(count);
    if (dynamic_cast<const LootWeaponItemConfig*>(&config)) item->AddHash();
    return item;
}

std::shared_ptr<LootItem> LootDropStatic::GetRewardLoot(const std::vector<LootDropOption>& options, float price,
                                                        bool ignotArea, std::optional<int32_t> forArea) {
    const int32_t area = forArea ? *forArea : CurrentArea();
    std::vector<SimpleFrequency<LootOptionItemInfo>> candidates;
    for (const auto& option : options) {
        if (!ignotArea && option.minArea > area) continue;
        // Each item carries its option's full weight, so an option with three live items weighs
        // three times as much as one with a single item at the same frequency. Items whose
        // definition is gone are skipped.
        for (const auto& weak : option.items)
            if (auto config = weak.lock()) candidates.emplace_back(LootOptionItemInfo{config, &option}, option.frequency);
    }
    std::vector<SimpleFrequency<LootOptionItemInfo>> fitting;
    for (const Window& pass : kPasses) {
        fitting.clear();
        for (const auto& c : candidates) {
            const LootDropOption& option = *c.value.option;
            const double itemPrice = c.value.loot->GetPrice();
            bool fits = pass.any;
            if (!fits) {
                const bool own = option.preferedCount.y > 0;
                // At price 100 an item worth 20 fits the first pass (60 to 300). One worth 50 does
                // not (150 to 750), but fits the second (50 to 1500) if nothing passed the first.
                const double lo = own ? option.preferedCount.x : pass.lo;
                const double hi = own ? option.preferedCount.y : pass.hi;
                fits = price >= itemPrice * lo && price <= itemPrice * hi;
            }
            if (fits) fitting.push_back(c);
        }
        // The last pass takes every candidate, so the loop runs out only when there were none.
        if (fitting.empty()) continue;
        const LootOptionItemInfo& picked = GetRandomByFrequency(fitting)->value;
        const float itemPrice = picked.loot->GetPrice();
        // In the last pass the count may leave the option's window: price 100, item price 10 and a
        // window of 1 to 3 give 10. An item dearer than the price still comes once.
        const int32_t count = std::max(1, eng::roundToInt32(price / itemPrice));
        auto item = MakeItem(*picked.loot, count);
        eng::Log::info(eng::format("  Reward on {0:n0} $ from {1} items: {2} x{3} (real price: {4:n0})", price,
                                   static_cast<int32_t>(fitting.size()), item->Key(), count,
                                   static_cast<double>(count) * itemPrice));
        return item;
    }
    eng::Log::error(eng::format("DONT FOUND REWARD FOR PRICE = {0:n0}", price));
    return nullptr;
}

std::shared_ptr<LootItem> LootDropStatic::GetRewardLootFixesCount(const std::vector<LootDropOption>& options,
                                                                  int32_t areaNum, float& realPrice) {
    // Cleared first so that every early return reports a worth of 0.
    realPrice = 0;
    std::vector<const LootDropOption*> open;
    for (const auto& option : options)
        if (option.minArea <= areaNum) open.push_back(&option);
    auto it = GetRandomByFrequency(open);
    if (it == open.end()) return nullptr;
    const LootDropOption& option = **it;
    std::vector<std::shared_ptr<LootItemConfig>> configs;
    for (const auto& weak : option.items)
        if (auto config = weak.lock()) configs.push_back(config);
    auto config = UtilsHelper::Random(configs);
    if (!config) return nullptr;
    // The draw excludes its upper end, hence the + 1: a window of {2, 5} draws from 2 to 5. The
    // sum is made in 64 bits because y may already be INT32_MAX.
    const int32_t top = static_cast<int32_t>(std::min<int64_t>(int64_t{option.preferedCount.y} + 1, INT32_MAX));
    // An option without a window, {0, 0}, draws 0, which is raised to 1.
    const int32_t count = std::max(1, eng::Random::instance().range(option.preferedCount.x, top));
    auto item = MakeItem(*config, count);
    realPrice = config->GetPrice() * static_cast<float>(count);
    eng::Log::info(eng::format("  Reward from FIXED COUNT items: {0} x{1} (real price: {2:n0})", item->Key(), count,
                               realPrice));
    return item;
}

} // namespace game
