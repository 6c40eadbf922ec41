// Floors per second from the default designer data: the grid stages alone, whole floors with their
// scene objects, and whole floors with the navigation mesh rebuilt.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/data/Assets.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSurface.h"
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

// The same with the navigation tiles built one after another on the caller.
void FloorWithSerialNav(benchmark::State& state) {
    game::LevelGenerator& g = freshFloor(true);
    eng::Engine::get<eng::NavMesh>().setBuildWorkers(1);
    run(state, g);
}
BENCHMARK(FloorWithSerialNav)->Unit(benchmark::kMillisecond);

// A prop in the middle of a generated floor goes and comes back, in turns, each followed by the
// navigation rebuild of the tiles it reaches.
void FloorPropNavRebuild(benchmark::State& state) {
    game::LevelGenerator& g = freshFloor(true);
    g.StartGenerate(std::make_shared<game::GenerateOptions>(2024));
    auto* surface = g.object().getComponent<eng::NavSurface>();
    const auto& props = g.environmentHolder->children();
    if (props.empty() || !surface) throw std::runtime_error("no prop to break");
    eng::Object& prop = *props[props.size() / 2];
    int tiles = 0;
    for (auto _ : state) {
        prop.setActive(!prop.activeSelf());
        tiles += surface->rebuild();
    }
    state.counters["tilesPerRebuild"] = benchmark::Counter(tiles, benchmark::Counter::kAvgIterations);
    eng::Engine::reset();
}
BENCHMARK(FloorPropNavRebuild)->Unit(benchmark::kMillisecond);

// Whole floors without the navigation mesh at 1, 4 and 16 times the default coarse cells. Each round
// gives every size a fresh scene, one untimed floor and then timed floors (each clearing the one
// before, as a mission does): the median cost per coarse cell of each size over the rounds, and the
// largest of those over the smallest.
void FloorCostPerCell(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kScales[] = {1, 2, 4};
    constexpr int kTimedFloors = 3;
    std::vector<double> perCell[3];
    int32_t width = 0, height = 0, seed = 1;
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            game::LevelGenerator& g = freshFloor(false);
            width = g.mapWidth, height = g.mapHeight;
            g.mapWidth = width * kScales[i];
            g.mapHeight = height * kScales[i];
            g.StartGenerate(std::make_shared<game::GenerateOptions>(seed++));
            const auto start = Clock::now();
            for (int k = 0; k < kTimedFloors; ++k) {
                g.StartGenerate(std::make_shared<game::GenerateOptions>(seed++));
                benchmark::DoNotOptimize(g.ExportedMap().Cells().data());
            }
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            perCell[i].push_back(seconds / kTimedFloors / (double(g.mapWidth) * double(g.mapHeight)) * 1e6);
        }
    }
    double lo = 1e300, hi = 0.0;
    for (int i = 0; i < 3; ++i) {
        auto& v = perCell[i];
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
        const double median = v[v.size() / 2];
        state.counters["us_per_cell_" + std::to_string(width * kScales[i]) + "x" + std::to_string(height * kScales[i])] =
            median;
        lo = std::min(lo, median);
        hi = std::max(hi, median);
    }
    state.counters["spread_ratio"] = hi / lo;
    eng::Engine::reset();
}
BENCHMARK(FloorCostPerCell)->Unit(benchmark::kMillisecond);

} // namespace
