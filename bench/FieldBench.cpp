// A whole floor of the default data built again and again: generation, props, elevators, the
// player and guards, goals with decoys, basic loot and the navigation mesh. Reports ms per floor.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Loop.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/core/GameModulesManager.h"
#include "game/field/FieldDoubles.h"
#include "game/field/SpyFieldSetup.h"
#include "game/level/LevelAssets.h"
#include "game/loot/GameLootModule.h"
#include "game/mission/AreasConfig.h"
#include "game/mission/ContractsConfig.h"
#include "game/mission/GameContext.h"
#include "game/mission/GameSaves.h"
#include "game/ui/UIDefaults.h"
#include "game/units/UnitsData.h"

namespace {

// range(0): 0 replays the same floor (the navigation mesh keeps its tiles), 1 builds a floor of a
// fresh seed every time (the whole mesh is rebuilt).
void BM_FieldRebuild(benchmark::State& bench) {
    const bool fresh = bench.range(0) == 1;
    eng::Engine::reset();
    eng::Paths::setDataPath(SPY_DATA_DIR);
    eng::Paths::setPersistentDataPath("/tmp/spy-bench-field");
    eng::Random::instance().initState(1);
    game::UIDefaults::Load();
    auto loot = game::GameLootModule::Load("loot/GameLootModule.json");
    eng::Scene::instance().load(
        [&] { eng::createObject("Modules").addComponent<game::GameModulesManager>().modules = {loot}; });
    eng::Loop::instance().step(1.0f / 60.0f);
    game::GameSaves::LoadAndCheck();
    auto areas = game::AreasConfig::Load("mission/areas.json");
    auto contracts = game::ContractsConfig::Load("mission/contracts.json", *loot->Config, areas);
    game::LevelAssets::Load();
    const game::UnitsData units = game::UnitsData::Load();
    game::SpyField& field = game::SpyFieldSetup::Create(units, loot->dropConfigs);
    fieldtest::TestMarkers markers;
    field.contractsConfig = contracts;
    field.areasConfig = areas;
    field.goalMarkers = &markers;
    auto& screen = eng::createObject("GameScreen").addComponent<fieldtest::TestScreen>();
    screen.context = std::make_shared<game::GameContext>();
    contracts->GetNewContract();  // past the tutorial: a generated contract
    screen.context->contract = contracts->GetNewContract();
    if (!field.StartGame(screen)) bench.SkipWithError("the floor was not built");
    for (auto _ : bench) {
        field.Rebuild(fresh);
        eng::Loop::instance().step(1.0f / 60.0f);  // the old floor's objects go at the frame's end
    }
    eng::Engine::reset();
}
BENCHMARK(BM_FieldRebuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
