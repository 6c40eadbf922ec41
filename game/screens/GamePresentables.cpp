#include "game/screens/GamePresentables.h"

#include "game/loot/DropItem.h"
#include "game/mission/LevelFloorGoal.h"

namespace game {

std::shared_ptr<IPresentable> GamePresentables::AsPresentable(const DropItem& drop) {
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

std::shared_ptr<IPresentable> GamePresentables::AsPresentable(const LevelFloorGoal& goal, int32_t level) {
    // Copies: the card may be shown after the floor (and its goal records) is gone.
    const std::string key = goal.Key(), icon = goal.PresentIcon(), title = goal.Title(), text = goal.description;
    return std::make_shared<Presentable>(
        [key] { return ObjectStatsData::GetPresentKey(DetailItemType::GoalItem, key); },
        [icon, title, text] {
            return std::make_shared<ObjectStatsData>(icon, title, std::vector<std::shared_ptr<SimpleItemData>>{}, text, "",
                                                     DetailItemType::GoalItem);
        },
        level);
}

} // namespace game
