#pragma once
// Info cards of the things a mission introduces: a drop kind the player picks up and a floor goal
// whose markers the goal hints tour.
#include <cstdint>
#include <memory>

#include "game/screens/IPresentable.h"

namespace game {

class DropItem;
class LevelFloorGoal;

class GamePresentables {
public:
    // None unless the drop's kind is presentable.
    static std::shared_ptr<IPresentable> AsPresentable(const DropItem& drop);
    static std::shared_ptr<IPresentable> AsPresentable(const LevelFloorGoal& goal, int32_t level);
};

} // namespace game
