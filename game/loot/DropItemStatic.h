#pragma once
// Helpers on lists of drops: from counts per kind, merged by kind, and as list items for display.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/loot/DropItem.h"
#include "game/ui/SimpleItemData.h"

namespace game {

class DropItemStatic {
public:
    using Drops = std::vector<std::shared_ptr<DropItem>>;

    using Carried = std::vector<std::pair<std::shared_ptr<const DropItemConfig>, int>>;

    // A unit's carried drops as drops, in order: every kind with no choice; with isCollectedDrop
    // true only the kinds that go into the run's collection (not in nonCollected), with false
    // only the kinds that stay with the unit.
    static Drops GetLoot(const Carried& carried, std::optional<bool> isCollectedDrop,
                         const std::vector<std::shared_ptr<DropItemConfig>>& nonCollected);
    // One drop per entry, in the map's order.
    static Drops ToItemsList(const std::vector<std::pair<std::shared_ptr<DropItemConfig>, int32_t>>& loot);
    // Both lists in order, merged by the kind's key into clones of each key's first drop.
    static Drops Merge(const Drops& items, const Drops& secondItems);
    // Icon and count ("{0}", shown when asked or above 1).
    static std::vector<std::shared_ptr<SimpleItemData>> ToSimpleViewData(const Drops& items, bool alwaysIncludeCount);
};

} // namespace game
