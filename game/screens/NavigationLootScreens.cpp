/*
 * Opens the loot screens on the running navigation and falls back to storing the items when a push
 * fails. Both push methods try the navigation first and share StoreUnshown for the fallback.
 */
#include "game/screens/NavigationLootScreens.h"

#include <string>

#include "engine/core/Log.h"
#include "game/loot/LootModule.h"
#include "game/screens/LootBoxScreen.h"
#include "game/screens/LootShowScreen.h"
#include "game/ui/SimpleNavigation.h"

namespace game {

std::shared_ptr<NavigationLootScreens> NavigationLootScreens::Attach(LootModule& module) {
    auto screens = std::make_shared<NavigationLootScreens>();
    // The module does not keep the screens alive: once the returned pointer is dropped, they are
    // gone.
    module.lootScreens = screens;
    return screens;
}

void NavigationLootScreens::PushLootBox(std::shared_ptr<LootBoxContent> content) {
    if (!content) return;
    SimpleNavigation* navigation = SimpleNavigation::Instance();
    if (navigation && navigation->Push<LootBoxScreen>(content)) return;
    StoreUnshown(content->items, "loot-box");
    // No screen will report the end, so the callback is run here, after the items are stored.
    if (content->onFinish) content->onFinish();
}

void NavigationLootScreens::PushLootShow(std::vector<std::shared_ptr<LootItem>> items, std::shared_ptr<LootItem> source,
                                         bool preventNextBox, bool isAutoclose) {
    SimpleNavigation* navigation = SimpleNavigation::Instance();
    if (navigation &&
        navigation->Push<LootShowScreen>(std::make_shared<LootShowData>(items, std::move(source), preventNextBox, isAutoclose)))
        return;
    StoreUnshown(items, "loot-show");
}

void NavigationLootScreens::StoreUnshown(const std::vector<std::shared_ptr<LootItem>>& items, const char* screen) {
    eng::Log::error(std::string("No ") + screen + " screen: the items are stored without it");
    auto module = LootModule::instance();
    if (!module) return;
    // Null entries are skipped.
    for (const auto& item : items)
        if (item) module->AppendToStorageSingleItem(item);
}

} // namespace game
