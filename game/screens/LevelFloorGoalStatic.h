#pragma once
// The info card of a floor goal: its goal-kind key, the level it is shown at and the card record.
// Kept beside the cards, since the floor goals sit below the screens.
#include <cstdint>
#include <memory>

#include "game/mission/LevelFloorGoal.h"
#include "game/screens/IPresentable.h"

namespace game {

class LevelFloorGoalStatic {
public:
    // The card takes its own copy of the goal, so it outlives the goal set.
    static std::shared_ptr<IPresentable> AsPresentable(const LevelFloorGoal& goal, int32_t level);
};

} // namespace game
