#pragma once
// An item stack as saved in the inventory, a run's equipment, contracts and offers: the catalogue
// key, the count (uses left, for a weapon), the level, and a hash that is 0 for stackable items and
// above 0 for a unique instance. A null key is kept null, so a stored file is written back as it was;
// the game treats it as a key the catalogue does not know.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "engine/io/nrbf/Describe.h"

namespace game {

struct LootItem {
    std::optional<std::string> ItemKey;
    double Count = 0;
    int32_t Level = 0;
    int32_t Hash = 0;

    static constexpr eng::nrbf::TypeName nrbfType{"LootItem", "Core"};
    static constexpr auto nrbfFields() {
        using eng::nrbf::field;
        return std::tuple{field("ItemKey", &LootItem::ItemKey), field("Count", &LootItem::Count),
                          field("Level", &LootItem::Level), field("Hash", &LootItem::Hash)};
    }
};

} // namespace game
