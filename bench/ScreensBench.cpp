// The inventory screen rebuilding its tile list over a storage of 50 stacks, as on every
// inventory change.
#include <benchmark/benchmark.h>

#include <filesystem>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Loop.h"
#include "engine/core/Paths.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "game/core/GameModulesManager.h"
#include "game/loot/GameLootModule.h"
#include "game/loot/LootSaves.h"
#include "bench/StoredItems.h"
#include "game/mission/GameSaves.h"
#include "game/screens/InventoryScreen.h"
#include "game/ui/SimpleNavigation.h"
#include "game/ui/UIDefaults.h"

using namespace game;

namespace {

// Builds the screen and tile templates by hand, opens the screen over a filled storage, then times
// one inventory event plus one frame per iteration. The setup order matters: paths come before the
// data loads, and the saves and items come before the push, so the screen opens with its fifty
// stacks in place.
void BM_InventoryRebuild50(benchmark::State& state) {
    eng::Engine::reset();
    // The process id keeps simultaneous runs from sharing a save directory, and the removal below
    // clears what an earlier process with the same id may have left.
    const auto dir = std::filesystem::temp_directory_path() / ("spy-bench-inventory-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    eng::Paths::setPersistentDataPath(dir.string());
    eng::Paths::setDataPath(SPY_DATA_DIR);
    UIDefaults::Load();
    auto loot = GameLootModule::Load("loot/GameLootModule.json");

    eng::Object& screenTemplate = eng::Scene::instance().createTemplate("Inventory");
    screenTemplate.addComponent<eng::RectTransform>();
    screenTemplate.addComponent<eng::Canvas>();
    screenTemplate.addComponent<eng::GraphicRaycaster>();
    auto& inventory = screenTemplate.addComponent<InventoryScreen>();
    // The template is given no Animator.
    inventory.ignoreAnimator = true;
    eng::Object& content = eng::Scene::instance().createTemplate("Content");
    content.setParent(&screenTemplate, false);
    inventory.storageList.contentHolder = eng::Handle<eng::RectTransform>(content.addComponent<eng::RectTransform>());
    // The tile is a template of its own, outside the screen's tree, and the list reaches it only
    // through itemPattern.
    eng::Object& tile = eng::Scene::instance().createTemplate("Tile");
    tile.addComponent<eng::RectTransform>();
    auto& view = tile.addComponent<OldLootItemView>();
    view.CountText = eng::Handle<eng::Text>(tile.addComponent<eng::Text>());
    view.ItemText = eng::Handle<eng::Text>(eng::Scene::instance().createTemplate("Title").addComponent<eng::Text>());
    view.ItemImage = eng::Handle<eng::Image>(tile.addComponent<eng::Image>());
    inventory.storageList.itemPattern = eng::Handle<OldLootItemView>(view);

    SimpleNavigation* nav = nullptr;
    // nav is set inside the callback and used after load returns, so the callback must have run by
    // then.
    eng::Scene::instance().load([&] {
        eng::createObject("Modules").addComponent<GameModulesManager>().modules = {loot};
        eng::Object& root = eng::createObject("Navigation");
        root.addComponent<eng::Canvas>();
        nav = &root.addComponent<SimpleNavigation>();
        nav->screens.emplace_back(screenTemplate);
    });
    eng::Loop::instance().step(1.0f / 60.0f);
    GameSaves::LoadAndCheck();
    spybench::StoreFiftyItems();
    nav->Push<InventoryScreen>(std::make_shared<InventoryIntent>());

    for (auto _ : state) {
        // Raising the event directly triggers the rebuild without changing the storage, so each
        // iteration handles the same fifty stacks.
        LootSaves::OnChangeInventory().raise();
        eng::Loop::instance().step(1.0f / 60.0f);  // the old tiles' destroy pass
    }
    // The 50 has to match the number of stacks StoreFiftyItems makes, or the reported rate is
    // wrong.
    state.SetItemsProcessed(state.iterations() * 50);
    // The engine is reset while the save directory still exists, and the directory is deleted
    // last.
    eng::Engine::reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_InventoryRebuild50)->Unit(benchmark::kMillisecond);

} // namespace
