#pragma once
// Reward rows picked by price: an option is a weighted set of items open from some area on, with
// an optional count window of its own; a setup (a loot box's row) draws a count of rewards, each
// at a price drawn from its range.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/loot/IFrequency.h"
#include "game/loot/LootConfig.h"

namespace game {

class LootDropOption : public IFrequency {
public:
    std::string name;
    // Not owned: a loot box may offer itself without keeping itself alive.
    std::vector<std::weak_ptr<LootItemConfig>> items;
    float frequency = 1;
    int32_t minArea = 0;          // the first area index that may get it
    glm::ivec2 preferedCount{0};  // an own count window; y <= 0 means none

    template <class V>
    void describe(V& v) {
        v("name", name);
        v("items", itemKeys);
        v("frequency", frequency);
        v("minArea", minArea);
        v("preferedCount", preferedCount);
    }
    float GetFrequency() const override { return frequency; }

    // Links the item keys; refuses unknown keys, an option without items, a negative weight and a
    // reversed window.
    void Resolve(const LootConfig& catalogue, const std::string& file, const std::string& record,
                 const std::string& field);
    void SetItems(const std::vector<std::shared_ptr<LootItemConfig>>& configs);

private:
    std::vector<std::string> itemKeys;
};

class LootDropSetup : public IFrequency {
public:
    std::string name;
    float frequency = 1;
    glm::vec2 priceRange{0.0f};
    glm::vec2 countRange{1.0f};
    std::vector<LootDropOption> drops;

    template <class V>
    void describe(V& v) {
        v("name", name);
        v("frequency", frequency);
        v("priceRange", priceRange);
        v("countRange", countRange);
        v("drops", drops);
    }
    float GetFrequency() const override { return frequency; }

    // A draw in countRange to the nearest integer (halves to even), at least 1.
    int32_t Count() const;
    // A draw in priceRange.
    float Price() const;
    // A draw in [x, y] when x < y, else x.
    static float GetRandomValue(float x, float y);
    // Count() rewards, each picked for a price drawn anew; a price nothing fits adds nothing.
    std::vector<std::shared_ptr<LootItem>> GetLoot() const;

    void Resolve(const LootConfig& catalogue, const std::string& file, const std::string& record,
                 const std::string& field);
};

} // namespace game
