// The lobby from its default template over a saved inventory of 50 stacks: opening it (the card
// drawn from the held contract) and rebuilding the inventory list shown over it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Paths.h"
#include "engine/data/Assets.h"
#include "engine/scene/Scene.h"
#include "game/core/GameModulesManager.h"
#include "game/loot/GameLootModule.h"
#include "game/loot/LootSaves.h"
#include "bench/StoredItems.h"
#include "game/mission/GameSaves.h"
#include "game/screens/InventoryScreen.h"
#include "game/screens/LobbyScreen.h"
#include "game/screens/ScreensDefaults.h"
#include "game/ui/SimpleNavigation.h"

using namespace game;

namespace {

// Builds a lobby world for one benchmark and tears it down again. The constructor resets the
// engine, points saves and data at their folders, loads the scene with modules and navigation,
// then writes the held contract and the stored items, so the screens find both when a benchmark
// pushes them through the navigation pointer. Benchmarks drive frames with the shared step helper.
class LobbyBench {
public:
    LobbyBench() {
        eng::Engine::reset();
        eng::Log::clearSinks();
        // The process id in the name keeps two runs at the same time out of each other's saves.
        // Clearing the folder first drops leftovers of an earlier process that had the same id.
        dir = std::filesystem::temp_directory_path() / ("spy-bench-lobby-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        eng::Paths::setPersistentDataPath(dir.string());
        eng::Paths::setDataPath(SPY_DATA_DIR);
        ScreensDefaults::Load();
        auto loot = GameLootModule::Load("loot/GameLootModule.json");
        auto& assets = eng::Assets::instance();
        eng::Scene::instance().load([&] {
            eng::createObject("Modules").addComponent<GameModulesManager>().modules = {loot};
            // Set inside the load callback, and used right after it to register the screens.
            nav = eng::instantiate(*assets.findTemplate("UINavigation")).getComponent<SimpleNavigation>();
        });
        nav->RegisterScreens({eng::Handle<eng::Object>(*assets.findTemplate("LobbyScreen")),
                              eng::Handle<eng::Object>(*assets.findTemplate("UIInventoryScreen"))});
        step();
        GameSaves::LoadAndCheck();
        // A held contract of three stages, so opening draws none.
        auto contract = std::make_shared<ContractData>();
        contract->index = 1;
        contract->options = std::make_shared<ContractOptions>();
        contract->options->quality = 0.6f;
        contract->milestones = eng::nrbf::makeList<std::shared_ptr<ContractData::Milestone>>();
        for (int32_t floors : {3, 4, 5}) contract->milestones->push_back(std::make_shared<ContractData::Milestone>(floors));
        GameSaves::ChangeAndSave([&](GameSavesData& d) {
            d.contracts = eng::nrbf::makeList<std::shared_ptr<ContractData>>({contract});
        });
        spybench::StoreFiftyItems();
    }
    ~LobbyBench() {
        // The engine goes before the folder, so files written during the reset are deleted too.
        eng::Engine::reset();
        std::filesystem::remove_all(dir);
    }
    static void step() { eng::Loop::instance().step(1.0f / 60.0f); }

    SimpleNavigation* nav = nullptr;
    std::filesystem::path dir;
};

void BM_LobbyOpen50Items(benchmark::State& state) {
    LobbyBench bench;
    // Each round opens and closes the lobby, so the next starts without the last one's screen.
    // Both frames count in the time.
    for (auto _ : state) {
        LobbyScreen* lobby = bench.nav->Push<LobbyScreen>(nullptr);
        benchmark::DoNotOptimize(lobby);
        bench.step();
        eng::spawn(bench.nav->PopLast(false));
        bench.step();  // the destroy pass
    }
}
BENCHMARK(BM_LobbyOpen50Items)->Unit(benchmark::kMillisecond);

void BM_LobbyInventoryRebuild50(benchmark::State& state) {
    LobbyBench bench;
    bench.nav->Push<LobbyScreen>(nullptr);
    bench.nav->Push<InventoryScreen>(std::make_shared<InventoryIntent>());
    bench.step();
    for (auto _ : state) {
        // Raised by hand with the storage untouched, so each round rebuilds the same stacks.
        LootSaves::OnChangeInventory().raise();
        bench.step();  // the old tiles' destroy pass
    }
    // Counts stacks, not rebuilds: 100 rounds report 5,000 items. The 50 must match what the
    // fixture stores.
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_LobbyInventoryRebuild50)->Unit(benchmark::kMillisecond);

} // namespace
