#pragma once
// Items the player uses from the interface (a loot box is opened).
#include "game/loot/LootItemConfig.h"

namespace game {

class ActionLootItemConfig : public LootItemConfig {
public:
    // The item's use; true when it was used.
    virtual bool OnAction(const std::shared_ptr<LootItem>& item) = 0;

protected:
    ActionLootItemConfig() = default;
};

} // namespace game
