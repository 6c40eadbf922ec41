// Loot and contracts: generating 1,000 contracts on the default data (each takes a contract
// number, which saves the game record), and merging 500 won items into an inventory of 500.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/core/GameModulesManager.h"
#include "game/loot/GameLootModule.h"
#include "game/loot/LootSaves.h"
#include "game/mission/ContractsConfig.h"
#include "game/mission/GameSaves.h"
#include "game/ui/UIDefaults.h"

namespace {

// A fresh engine on the default data with saves in a temporary folder.
struct LootWorld {
    LootWorld() {
        eng::Engine::reset();
        eng::Log::clearSinks();
        dir = std::filesystem::temp_directory_path() / ("spy-bench-loot-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        eng::Paths::setPersistentDataPath(dir.string());
        eng::Paths::setDataPath(SPY_DATA_DIR);
        // A fixed seed starts each world from the same random state, so runs can be compared.
        eng::Random::instance().initState(7);
        game::UIDefaults::Load();
        loot = game::GameLootModule::Load("loot/GameLootModule.json");
        eng::Scene::instance().load(
            [&] { eng::createObject("Modules").addComponent<game::GameModulesManager>().modules = {loot}; });
        eng::Loop::instance().step(1.0f / 60);
        game::GameSaves::LoadAndCheck();
        auto areas = game::AreasConfig::Load("mission/areas.json");
        // Comes last because it takes the loot module's config and the areas loaded above.
        contracts = game::ContractsConfig::Load("mission/contracts.json", *loot->Config, areas);
    }
    ~LootWorld() {
        eng::Engine::reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::shared_ptr<game::GameLootModule> loot;
    std::shared_ptr<game::ContractsConfig> contracts;
};

void BM_LootGenerate1000Contracts(benchmark::State& state) {
    LootWorld world;
    // Set once before the timed loop, so it adds nothing to the measured time.
    game::GameSaves::Data()->Reputation->SetValue(20);
    for (auto _ : state) {
        // One world serves all rounds, so later rounds go on from the saves the earlier ones left.
        for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(world.contracts->GetNewContract().get());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_LootGenerate1000Contracts)->Unit(benchmark::kMillisecond);

// Makes a repeatable list without random draws: each field follows from the index. With 120 keys
// and salt 2, index 125 gives item_5, count 3, level 1 and hash 2125.
std::vector<std::shared_ptr<game::LootItem>> items(int count, int keys, int salt) {
    std::vector<std::shared_ptr<game::LootItem>> out;
    for (int i = 0; i < count; ++i) {
        auto item = std::make_shared<game::LootItem>();
        item->ItemKey = "item_" + std::to_string(i % keys);
        item->Count = 1 + i % 3;
        item->Level = i % 4;
        // Every fifth item gets a hash of its own, the rest 0. With fewer than 1,000 items, lists
        // of different nonzero salts share no nonzero hash: salt 1 gives 1000 to 1495 for 500
        // items, salt 2 gives 2000 to 2495.
        item->Hash = (i % 5 == 0) ? 1000 * salt + i : 0;
        out.push_back(item);
    }
    return out;
}

// GroupItemsList alone: 500 won items into a storage of 500 stacks.
void BM_LootMerge500Into500(benchmark::State& state) {
    const auto storage = items(500, 500, 1);
    // The 120 keys all occur in the storage too, each four or five times here. As 120 divides by
    // 3, 4 and 5, repeats of a key agree in count and level and in whether the hash is 0: item_7
    // has count 2, level 3 and hash 0 at indices 7, 127, 247, 367 and 487, as in the storage.
    const auto won = items(500, 120, 2);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::shared_ptr<game::LootItem>> all;
        // Copies the items, not just the pointers, so changes made while grouping can't carry over
        // into the next round. The copies are freed at the end of the round, with the clock
        // running again.
        for (const auto& i : storage) all.push_back(std::make_shared<game::LootItem>(*i));
        for (const auto& i : won) all.push_back(std::make_shared<game::LootItem>(*i));
        state.ResumeTiming();
        benchmark::DoNotOptimize(game::LootSaves::GroupItemsList(all).size());
    }
}
BENCHMARK(BM_LootMerge500Into500)->Unit(benchmark::kMicrosecond);

// The same through the saved inventory: append, group and write the file once.
void BM_LootMerge500Into500AndSave(benchmark::State& state) {
    LootWorld world;
    const auto won = items(500, 120, 2);
    for (auto _ : state) {
        state.PauseTiming();
        // Puts the storage back to the same 500 stacks off the clock; otherwise each round would
        // merge into the result of the one before.
        game::LootSaves::ChangeStorageAndSave(
            [](game::LootSaveData& d) { *d.Storage = items(500, 500, 1); }, true);
        state.ResumeTiming();
        game::LootSaves::AppendToStorageGroupAndSave(won, true);
    }
}
BENCHMARK(BM_LootMerge500Into500AndSave)->Unit(benchmark::kMicrosecond);

} // namespace
