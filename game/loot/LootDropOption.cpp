/*
 * Checks and links the reward rows read from designer data, then draws rewards from a setup.
 * Resolve must run first, since it turns item keys into links to catalogue definitions and rejects
 * rows the picker could not use. GetLoot then draws one count and, for each reward, a fresh price
 * that it hands to LootDropStatic with the setup's options.
 */
#include "game/loot/LootDropOption.h"

#include "engine/core/Numeric.h"
#include "engine/core/Random.h"
#include "engine/data/DataError.h"
#include "game/loot/LootDropStatic.h"

namespace game {

void LootDropOption::Resolve(const LootConfig& catalogue, const std::string& file, const std::string& record,
                             const std::string& field) {
    // Written as a negated comparison so that a NaN weight is refused as well.
    if (!(frequency >= 0)) throw eng::DataError(file, record, field + ".frequency", "a weight below 0");
    // A window with y at 0 or below means none, so its x is not checked.
    if (preferedCount.y > 0 && preferedCount.x > preferedCount.y)
        throw eng::DataError(file, record, field + ".preferedCount", "a reversed range");
    if (itemKeys.empty() && items.empty()) throw eng::DataError(file, record, field + ".items", "an option without items");
    // Without keys the items came from SetItems, and those links must be kept.
    if (itemKeys.empty()) return;
    items.clear();
    for (size_t i = 0; i < itemKeys.size(); ++i) {
        auto config = catalogue.Find(itemKeys[i]);
        if (!config)
            throw eng::DataError(file, record, field + ".items[" + std::to_string(i) + "]",
                                 "unknown item '" + itemKeys[i] + "'");
        items.push_back(config);
    }
}

void LootDropOption::SetItems(const std::vector<std::shared_ptr<LootItemConfig>>& configs) {
    items.assign(configs.begin(), configs.end());
    // Dropping the keys keeps a later Resolve from replacing these items with the ones named in
    // the data.
    itemKeys.clear();
}

float LootDropSetup::GetRandomValue(float x, float y) { return x < y ? eng::Random::instance().range(x, y) : x; }

int32_t LootDropSetup::Count() const {
    // A countRange of {0, 0.4} rounds to 0 and still gives 1.
    return std::max(1, eng::roundToInt32(GetRandomValue(countRange.x, countRange.y)));
}

float LootDropSetup::Price() const { return GetRandomValue(priceRange.x, priceRange.y); }

std::vector<std::shared_ptr<LootItem>> LootDropSetup::GetLoot() const {
    std::vector<std::shared_ptr<LootItem>> out;
    const int32_t count = Count();
    // Price() sits inside the loop, so rewards of one setup differ in worth. The area check stays
    // on, using the saved area.
    for (int32_t i = 0; i < count; ++i)
        if (auto item = LootDropStatic::GetRewardLoot(drops, Price(), false)) out.push_back(std::move(item));
    return out;
}

void LootDropSetup::Resolve(const LootConfig& catalogue, const std::string& file, const std::string& record,
                            const std::string& field) {
    if (!(frequency >= 0)) throw eng::DataError(file, record, field + ".frequency", "a weight below 0");
    if (priceRange.x > priceRange.y) throw eng::DataError(file, record, field + ".priceRange", "a reversed range");
    if (countRange.x > countRange.y) throw eng::DataError(file, record, field + ".countRange", "a reversed range");
    if (drops.empty()) throw eng::DataError(file, record, field + ".drops", "a row without options");
    for (size_t i = 0; i < drops.size(); ++i)
        drops[i].Resolve(catalogue, file, record, field + ".drops[" + std::to_string(i) + "]");
}

} // namespace game
