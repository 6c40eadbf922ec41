// Floors per second from the default designer data: the grid stages alone, whole floors with their
// scene objects, and whole floors with the navigation mesh rebuilt.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/data/Assets.h"
#include "engine/scene/Scene.h"
#include "game/level/LevelAssets.h"

namespace {

game::LevelGenerator& freshFloor(bool withNavigation) {
    eng::Engine::reset();
    eng::Log::clearSinks();
    eng::Paths::setDataPath(SPY_DATA_DIR);
    game::LevelAssets::Load();
    return game::LevelAssets::CreateFloor(withNavigation);
}

void run(benchmark::State& state, game::LevelGenerator& g) {
    int32_t seed = 1;
    for (auto _ : state) {
        g.StartGenerate(std::make_shared<game::GenerateOptions>(seed++));
        benchmark::DoNotOptimize(g.ExportedMap().Cells().data());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["floors/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    eng::Engine::reset();
}

// Rooms, maze, export, holes and glass: the default settings on a generator with nothing to place.
void FloorGridOnly(benchmark::State& state) {
    game::LevelGenerator& data = freshFloor(false);
    auto& g = eng::createObject("Grid").addComponent<game::LevelGenerator>();
    g.mapWidth = data.mapWidth, g.mapHeight = data.mapHeight;
    g.groundSpace = data.groundSpace, g.wallSpace = data.wallSpace;
    g.roomNormalWidth = data.roomNormalWidth, g.roomNormalHeight = data.roomNormalHeight;
    g.wallsToBreak = data.wallsToBreak, g.cellsRemoveLimits = data.cellsRemoveLimits;
    g.minDestructibleWallLength = data.minDestructibleWallLength;
    g.noRoomWallsBreakChance = data.noRoomWallsBreakChance;
    g.internalGlassWallChance = data.internalGlassWallChance;
    g.breakWalls = data.breakWalls, g.makeWindows = data.makeWindows;
    run(state, g);
}
BENCHMARK(FloorGridOnly)->Unit(benchmark::kMicrosecond);

// Everything but the navigation mesh: blocks, panes, props and elevators as scene objects.
void FloorWithoutNav(benchmark::State& state) { run(state, freshFloor(false)); }
BENCHMARK(FloorWithoutNav)->Unit(benchmark::kMicrosecond);

void FloorWithNav(benchmark::State& state) { run(state, freshFloor(true)); }
BENCHMARK(FloorWithNav)->Unit(benchmark::kMillisecond);

} // namespace
