#pragma once
// The item screens the loot model opens, pushed on the running navigation: the loot-box screen and
// the loot-show screen. A screen that cannot be pushed (no navigation or no template) stores its
// items at once, so nothing won is lost.
#include <memory>
#include <vector>

#include "game/loot/ILootScreens.h"

namespace game {

class LootModule;

class NavigationLootScreens : public ILootScreens {
public:
    // Hands new screens to the module; the module holds them weakly, so the caller keeps the result
    // for as long as the module runs.
    static std::shared_ptr<NavigationLootScreens> Attach(LootModule& module);

    void PushLootBox(std::shared_ptr<LootBoxContent> content) override;
    void PushLootShow(std::vector<std::shared_ptr<LootItem>> items, std::shared_ptr<LootItem> source, bool preventNextBox,
                      bool isAutoclose) override;

private:
    static void StoreUnshown(const std::vector<std::shared_ptr<LootItem>>& items, const char* screen);
};

} // namespace game
