/*
 * Wraps a presentable drop kind as an info card whose key and contents come from callbacks.
 */
#include "game/screens/GamePresentables.h"

#include "game/loot/DropItem.h"

namespace game {

std::shared_ptr<IPresentable> GamePresentables::AsPresentable(const DropItem& drop) {
    // The callbacks hold the shared config and not the drop, so the card outlives a temporary
    // DropItem.
    const std::shared_ptr<DropItemConfig> kind = drop.config;
    if (!kind || !kind->isPresentable) return nullptr;
    return std::make_shared<Presentable>(
        [kind] { return ObjectStatsData::GetPresentKey(DetailItemType::DropItem, kind->key); },
        [kind] {
            return std::make_shared<ObjectStatsData>(kind->icon, kind->key, std::vector<std::shared_ptr<SimpleItemData>>{},
                                                     kind->presentation, "", DetailItemType::DropItem);
        },
        0);
}

} // namespace game
