// Navigation mesh on the 60 x 60 test maze: full build, one-tile rebuild, path and nearest-point queries.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSources.h"
#include "support/Maze.h"

namespace {

using spytest::Maze;

eng::NavBuildInput mazeInput(const Maze& maze) {
    eng::PhysicsWorld world;
    maze.addTo(world);
    return eng::gatherNavInput(world, 1 << Maze::kFloorLayer, 1 << Maze::kWallLayer);
}

// A wall in the maze's middle whose box, widened by the tile border, stays inside one tile.
size_t wallInsideOneTile(const Maze& maze, glm::vec3 origin) {
    const float border = 0.6f, tile = eng::NavMesh::kTileSize;
    const auto inside = [&](int v, float o) {
        const float lo = v - border - o, hi = v + 1 + border - o;
        return std::floor(lo / tile) == std::floor(hi / tile);
    };
    const auto& walls = maze.wallCells();
    for (size_t i = 0; i < walls.size(); ++i)
        if (walls[i].x > 20 && walls[i].y > 20 && inside(walls[i].x, origin.x) && inside(walls[i].y, origin.z)) return i;
    throw std::runtime_error("no wall inside one tile");
}

eng::NavMesh& builtMesh(const eng::NavBuildInput& in) {
    eng::Engine::reset();
    auto& nav = eng::Engine::get<eng::NavMesh>();
    if (!nav.build(in)) throw std::runtime_error("maze mesh not built");
    return nav;
}

// Argument: build workers, 0 for the machine's default.
void NavFullBuild(benchmark::State& state) {
    const Maze maze;
    const auto in = mazeInput(maze);
    eng::Engine::reset();
    auto& nav = eng::Engine::get<eng::NavMesh>();
    if (state.range(0) > 0) nav.setBuildWorkers(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(nav.build(in));
    state.counters["walls"] = static_cast<double>(in.obstacles.size());
    state.counters["tiles"] = nav.tileCount();
    state.counters["workers"] = nav.buildWorkers();
    eng::Engine::reset();
}
BENCHMARK(NavFullBuild)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Takes one wall out and puts it back, in turns: each rebuild redoes one tile.
void NavOneTileRebuild(benchmark::State& state) {
    const Maze maze;
    const auto full = mazeInput(maze);
    auto& nav = builtMesh(full);
    auto opened = full;
    opened.obstacles.erase(opened.obstacles.begin() +
                           static_cast<std::ptrdiff_t>(wallInsideOneTile(maze, nav.origin())));
    bool open = false;
    int tiles = 0;
    for (auto _ : state) {
        open = !open;
        tiles += nav.rebuild(open ? opened : full);
    }
    state.counters["tilesPerRebuild"] = benchmark::Counter(tiles, benchmark::Counter::kAvgIterations);
    eng::Engine::reset();
}
BENCHMARK(NavOneTileRebuild)->Unit(benchmark::kMillisecond);

// Start and goal pairs in random passage cells across the whole maze.
std::vector<std::pair<glm::vec3, glm::vec3>> pathEnds(const Maze& maze) {
    std::vector<glm::vec3> spots;
    for (const auto& c : maze.openCells())
        if ((c.x & 1) && (c.y & 1)) spots.push_back(Maze::cellCenter(c, 0.0f));
    spytest::FixtureRandom rng(7);
    std::vector<std::pair<glm::vec3, glm::vec3>> pairs(1024);
    for (auto& p : pairs) p = {spots[rng.below(int(spots.size()))], spots[rng.below(int(spots.size()))]};
    return pairs;
}

// Paths between random passage cells across the whole maze.
void NavPathQuery(benchmark::State& state) {
    const Maze maze;
    auto& nav = builtMesh(mazeInput(maze));
    const auto pairs = pathEnds(maze);

    eng::NavPath path;
    size_t i = 0, complete = 0, corners = 0;
    for (auto _ : state) {
        const auto& [from, to] = pairs[i++ % pairs.size()];
        benchmark::DoNotOptimize(nav.calculatePath(from, to, path));
        complete += path.status() == eng::NavPathStatus::Complete;
        corners += path.corners().size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["complete"] = benchmark::Counter(double(complete), benchmark::Counter::kAvgIterations);
    state.counters["corners"] = benchmark::Counter(double(corners), benchmark::Counter::kAvgIterations);
    eng::Engine::reset();
}
BENCHMARK(NavPathQuery)->Unit(benchmark::kMicrosecond);

// The same path queries through the mesh and as the navigation library's bare query on the same
// mesh (nearest polygons in a box as wide as the mesh's endpoint reach, polygon path, straight
// path), pair by pair in one loop: "ratio" is the mesh's time over the library's.
void NavPathQueryRatioToDetour(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const Maze maze;
    auto& nav = builtMesh(mazeInput(maze));
    const auto pairs = pathEnds(maze);

    using Query = std::unique_ptr<dtNavMeshQuery, decltype(&dtFreeNavMeshQuery)>;
    Query query(dtAllocNavMeshQuery(), &dtFreeNavMeshQuery);
    if (!query || dtStatusFailed(query->init(nav.detourMesh(), 65535))) throw std::runtime_error("no query");
    dtQueryFilter filter;
    const float half[3] = {eng::NavMesh::kEndpointReach, eng::NavMesh::kEndpointReach, eng::NavMesh::kEndpointReach};
    std::vector<dtPolyRef> polys(65535);
    std::vector<float> straight(3 * 2048);

    eng::NavPath path;
    size_t i = 0, corners = 0, bareCorners = 0;
    double ours = 0.0, bare = 0.0;
    for (auto _ : state) {
        const auto& [from, to] = pairs[i++ % pairs.size()];
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(nav.calculatePath(from, to, path));
        const auto t1 = Clock::now();
        dtPolyRef a = 0, b = 0;
        float pa[3], pb[3];
        query->findNearestPoly(&from.x, half, &filter, &a, pa);
        query->findNearestPoly(&to.x, half, &filter, &b, pb);
        int count = 0, n = 0;
        query->findPath(a, b, pa, pb, &filter, polys.data(), &count, static_cast<int>(polys.size()));
        if (count > 0)
            query->findStraightPath(pa, pb, polys.data(), count, straight.data(), nullptr, nullptr, &n,
                                    static_cast<int>(straight.size() / 3), 0);
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(n);
        corners += path.corners().size();
        bareCorners += static_cast<size_t>(n);
        ours += std::chrono::duration<double, std::micro>(t1 - t0).count();
        bare += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["mesh_us"] = ours / runs;
    state.counters["library_us"] = bare / runs;
    state.counters["ratio"] = ours / bare;
    state.counters["corners"] = static_cast<double>(corners) / runs;
    state.counters["library_corners"] = static_cast<double>(bareCorners) / runs;
    eng::Engine::reset();
}
BENCHMARK(NavPathQueryRatioToDetour)->Unit(benchmark::kMicrosecond);

// Nearest mesh points to random spots within 3 units, as path finders snap their targets.
void NavSamplePosition(benchmark::State& state) {
    const Maze maze;
    auto& nav = builtMesh(mazeInput(maze));
    spytest::FixtureRandom rng(11);
    std::vector<glm::vec3> spots(1024);
    for (auto& p : spots) p = {rng.range(0.0f, 60.0f), rng.range(0.0f, 1.0f), rng.range(0.0f, 60.0f)};
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(nav.samplePosition(spots[i++ % spots.size()], 3.0f));
    state.SetItemsProcessed(state.iterations());
    eng::Engine::reset();
}
BENCHMARK(NavSamplePosition)->Unit(benchmark::kMicrosecond);

} // namespace
