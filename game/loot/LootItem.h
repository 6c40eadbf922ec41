#pragma once
// An item stack as saved in the inventory, a run's equipment, contracts and offers: the catalogue
// key, the count (uses left, for a weapon), the level, and a hash that is 0 for stackable items and
// above 0 for a unique instance. A null key is kept null, so a stored file is written back as it was;
// the game treats it as a key the catalogue does not know.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/io/nrbf/Describe.h"

namespace game {

class LootItemConfig;

struct LootItem {
    // What makes two stacks one: equal key, hash and level.
    using GroupKey = std::tuple<std::string, int32_t, int32_t>;

    std::optional<std::string> ItemKey;
    // The key as the game reads it: empty for a null key, which no catalogue entry has.
    const std::string& Key() const;
    double Count = 0;
    int32_t Level = 0;
    int32_t Hash = 0;

    // The displayed key: ItemKey, the hash when above 0, "_" and the level ("knife345_2").
    std::string NameLevelKey() const;
    GroupKey Group() const { return {Key(), Hash, Level}; }
    // The definition in the loot module's catalogue, or none (logged) when the key is unknown or no
    // loot module runs.
    std::shared_ptr<LootItemConfig> GetInfo() const;
    // Hash = value when given; else a draw in [1, 99999) from the shared random source, drawn again
    // while a stored stack of the same key already has it, so unique instances never merge.
    LootItem& AddHash(std::optional<int32_t> value = std::nullopt);
    // A deep copy with the change applied.
    std::shared_ptr<LootItem> GetCopyWithChanges(const std::function<void(LootItem&)>& change = {}) const;
    // Same key and hash; level and count do not matter.
    bool IsSame(const LootItem* other) const { return other && other->ItemKey == ItemKey && other->Hash == Hash; }

    // Designer data: a stack given in a record (a fixed reward).
    template <class V>
    void describe(V& v) {
        v("ItemKey", ItemKey);
        v("Count", Count);
        v("Level", Level);
        v("Hash", Hash);
    }

    static constexpr eng::nrbf::TypeName nrbfType{"LootItem", "Core"};
    static constexpr auto nrbfFields() {
        using eng::nrbf::field;
        return std::tuple{field("ItemKey", &LootItem::ItemKey), field("Count", &LootItem::Count),
                          field("Level", &LootItem::Level), field("Hash", &LootItem::Hash)};
    }
};

} // namespace game
