#pragma once
// The info card of a drop kind the player picks up during a mission.
#include <cstdint>
#include <memory>

#include "game/screens/IPresentable.h"

namespace game {

class DropItem;

class GamePresentables {
public:
    // None unless the drop's kind is presentable.
    static std::shared_ptr<IPresentable> AsPresentable(const DropItem& drop);
};

} // namespace game
