/*
 * Turns a floor goal into a Presentable through two callbacks, one giving the key and one building
 * a new ObjectStatsData with an empty item list on each call; both read the same shared const
 * copy.
 */
#include "game/screens/LevelFloorGoalStatic.h"

namespace game {

std::shared_ptr<IPresentable> LevelFloorGoalStatic::AsPresentable(const LevelFloorGoal& goal, int32_t level) {
    auto copy = std::make_shared<const LevelFloorGoal>(goal);
    return std::make_shared<Presentable>(
        [copy] { return ObjectStatsData::GetPresentKey(DetailItemType::GoalItem, copy->Key()); },
        [copy] {
            return std::make_shared<ObjectStatsData>(copy->PresentIcon(), copy->Title(),
                                                     std::vector<std::shared_ptr<SimpleItemData>>{}, copy->description,
                                                     "", DetailItemType::GoalItem);
        },
        level);
}

} // namespace game
