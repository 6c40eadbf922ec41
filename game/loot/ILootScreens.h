#pragma once
// The item screens the loot model opens: the loot-box screen and the loot-show screen. The screens
// (a higher folder) implement this and hand it to the loot module; without it the loot model stores
// what it would have shown, so nothing won is lost.
#include <memory>
#include <vector>

#include "game/loot/LootBoxContent.h"

namespace game {

class ILootScreens {
public:
    virtual ~ILootScreens() = default;
    // Pushes the loot-box screen, which stores the items itself.
    virtual void PushLootBox(std::shared_ptr<LootBoxContent> content) = 0;
    // Pushes the loot-show screen revealing the items, with the item they came from.
    virtual void PushLootShow(std::vector<std::shared_ptr<LootItem>> items, std::shared_ptr<LootItem> source,
                              bool preventNextBox, bool isAutoclose) = 0;
};

} // namespace game
