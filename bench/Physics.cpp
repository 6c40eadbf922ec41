// Physics query speed on the 60 x 60 maze (1,500 wall boxes, glass panes, 20 unit capsules): view-cone
// ray fans against a plain grid ray march over the same cells, sphere casts and overlaps, on the bare
// store and through the physics service on scene objects.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/Maze.h"

using namespace eng;
using spytest::FixtureRandom;
using spytest::Maze;

namespace {

constexpr int kFanRays = 200;
constexpr float kFanLength = 12.0f;
constexpr float kEyeHeight = 1.2f;
constexpr LayerMask kConeMask = (1 << Maze::kWallLayer) | (1 << Maze::kGlassLayer) | (1 << Maze::kUnitLayer);

struct Bench {
    Maze maze;
    PhysicsWorld world;
    std::vector<glm::vec3> eyes;  // view points in open passage cells
    std::vector<float> yaws;

    Bench() {
        maze.addTo(world);
        for (const Box& pane : maze.glassPanes(40, 7)) world.add({pane, Maze::kGlassLayer});
        int body = 0;
        for (const Capsule& c : maze.capsules(20, 11)) world.add({c, Maze::kUnitLayer, false, true, body++});
        FixtureRandom rng(3);
        for (int i = 0; i < 256; ++i) {
            glm::ivec2 cell;
            do cell = maze.openCells()[rng.below(int(maze.openCells().size()))];
            while (!((cell.x & 1) && (cell.y & 1)));
            eyes.push_back(Maze::cellCenter(cell, kEyeHeight));
            yaws.push_back(rng.range(0.0f, 6.2831853f));
        }
        world.raycast(eyes[0], {1, 0, 0});  // lays out the grid
    }

    // The fan of one view cone: 200 directions over 90 degrees about the yaw.
    static void fan(float yaw, std::vector<glm::vec3>& dirs) {
        dirs.resize(kFanRays);
        for (int i = 0; i < kFanRays; ++i) {
            const float a = yaw - 0.785398f + 1.570796f * float(i) / float(kFanRays - 1);
            dirs[i] = {std::sin(a), 0.0f, std::cos(a)};
        }
    }

    // Plain grid march over the maze cells: the distance to the first wall cell along x-z.
    float march(const glm::vec3& o, const glm::vec3& d, float maxD) const {
        int x = int(std::floor(o.x)), z = int(std::floor(o.z));
        const int sx = d.x > 0 ? 1 : -1, sz = d.z > 0 ? 1 : -1;
        const float dx = std::fabs(d.x) > 1e-12f ? 1.0f / std::fabs(d.x) : 1e30f;
        const float dz = std::fabs(d.z) > 1e-12f ? 1.0f / std::fabs(d.z) : 1e30f;
        float tx = (d.x > 0 ? float(x + 1) - o.x : o.x - float(x)) * dx;
        float tz = (d.z > 0 ? float(z + 1) - o.z : o.z - float(z)) * dz;
        float t = 0.0f;
        while (t <= maxD) {
            if (tx < tz) {
                t = tx;
                tx += dx;
                x += sx;
            } else {
                t = tz;
                tz += dz;
                z += sz;
            }
            if (x < 0 || z < 0 || x >= Maze::kSize || z >= Maze::kSize) return maxD;
            if (maze.wall(x, z)) return std::fmin(t, maxD);
        }
        return maxD;
    }
};

Bench& bench() {
    static Bench b;
    return b;
}

void BM_RayFan(benchmark::State& state) {
    Bench& b = bench();
    std::vector<glm::vec3> dirs;
    size_t k = 0, rays = 0;
    for (auto _ : state) {
        const glm::vec3& eye = b.eyes[k % b.eyes.size()];
        Bench::fan(b.yaws[k % b.yaws.size()], dirs);
        ++k;
        float sum = 0.0f;
        for (const glm::vec3& d : dirs) {
            const auto hit = b.world.raycast(eye, d, kFanLength, kConeMask);
            sum += hit ? hit->distance : kFanLength;
        }
        benchmark::DoNotOptimize(sum);
        rays += dirs.size();
    }
    state.counters["rays/s"] = benchmark::Counter(double(rays), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RayFan);

void BM_GridMarchFan(benchmark::State& state) {
    Bench& b = bench();
    std::vector<glm::vec3> dirs;
    size_t k = 0, rays = 0;
    for (auto _ : state) {
        const glm::vec3& eye = b.eyes[k % b.eyes.size()];
        Bench::fan(b.yaws[k % b.yaws.size()], dirs);
        ++k;
        float sum = 0.0f;
        for (const glm::vec3& d : dirs) sum += b.march(eye, d, kFanLength);
        benchmark::DoNotOptimize(sum);
        rays += dirs.size();
    }
    state.counters["rays/s"] = benchmark::Counter(double(rays), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GridMarchFan);

// One way of casting a whole fan from an eye; returns the sum of its distances.
struct TimedCaster {
    std::string name;   // counter of its rays per second: name + "_rays/s"
    std::string ratio;  // counter of its time over the march's
    std::function<float(const glm::vec3& eye, const std::vector<glm::vec3>& dirs)> cast;
};

// Each caster and then the plain grid march over the same fans, in turn within one loop.
void timeAgainstMarch(benchmark::State& state, const std::vector<TimedCaster>& casters) {
    using Clock = std::chrono::steady_clock;
    Bench& b = bench();
    std::vector<glm::vec3> dirs;
    std::vector<double> seconds(casters.size(), 0.0);
    double march = 0.0;
    size_t k = 0;
    for (auto _ : state) {
        const glm::vec3& eye = b.eyes[k % b.eyes.size()];
        Bench::fan(b.yaws[k % b.yaws.size()], dirs);
        ++k;
        float sum = 0.0f;
        for (size_t i = 0; i < casters.size(); ++i) {
            const auto t0 = Clock::now();
            sum += casters[i].cast(eye, dirs);
            seconds[i] += std::chrono::duration<double>(Clock::now() - t0).count();
        }
        const auto t0 = Clock::now();
        for (const glm::vec3& d : dirs) sum += b.march(eye, d, kFanLength);
        march += std::chrono::duration<double>(Clock::now() - t0).count();
        benchmark::DoNotOptimize(sum);
    }
    const double rays = double(k) * kFanRays;
    state.counters["march_rays/s"] = rays / march;
    for (size_t i = 0; i < casters.size(); ++i) {
        state.counters[casters[i].name + "_rays/s"] = rays / seconds[i];
        state.counters[casters[i].ratio] = seconds[i] / march;
    }
}

// The bare store, ray by ray and as one fan per view point: "ratio" is its ray-by-ray time over the
// march's, "fan_ratio" the fan's.
void BM_StoreRayFanRatioToGridMarch(benchmark::State& state) {
    Bench& b = bench();
    std::vector<RayHit> hits;
    timeAgainstMarch(state, {{"store", "ratio",
                              [&](const glm::vec3& eye, const std::vector<glm::vec3>& dirs) {
                                  float sum = 0.0f;
                                  for (const glm::vec3& d : dirs) {
                                      const auto hit = b.world.raycast(eye, d, kFanLength, kConeMask);
                                      sum += hit ? hit->distance : kFanLength;
                                  }
                                  return sum;
                              }},
                             {"store_fan", "fan_ratio", [&](const glm::vec3& eye, const std::vector<glm::vec3>& dirs) {
                                  b.world.raycastFan(eye, dirs, kFanLength, kConeMask, hits);
                                  float sum = 0.0f;
                                  for (const RayHit& hit : hits)
                                      sum += hit.collider != kNoCollider ? hit.distance : kFanLength;
                                  return sum;
                              }}});
}
BENCHMARK(BM_StoreRayFanRatioToGridMarch);

void BM_SphereCast(benchmark::State& state) {
    // A guard's 1 m sphere cast toward a target up to 12 m away.
    Bench& b = bench();
    FixtureRandom rng(9);
    size_t k = 0;
    for (auto _ : state) {
        const glm::vec3& eye = b.eyes[k % b.eyes.size()];
        const float a = rng.range(0.0f, 6.2831853f);
        const auto hit = b.world.sphereCast(eye, 1.0f, {std::sin(a), 0.0f, std::cos(a)}, rng.range(2.0f, 12.0f),
                                            1 << Maze::kWallLayer | 1 << Maze::kGlassLayer);
        benchmark::DoNotOptimize(hit);
        ++k;
    }
    state.counters["casts/s"] = benchmark::Counter(double(k), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SphereCast);

void BM_OverlapSphere(benchmark::State& state) {
    Bench& b = bench();
    size_t k = 0;
    for (auto _ : state) {
        const auto ids = b.world.overlapSphere(b.eyes[k % b.eyes.size()], 1.5f, kAllLayers);
        benchmark::DoNotOptimize(ids.data());
        ++k;
    }
    state.counters["overlaps/s"] = benchmark::Counter(double(k), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OverlapSphere);

// The same maze as scene objects, cast through the physics service (store sync check and hit
// handles included). Built afresh for each run: other benchmarks reset the engine.
struct SceneMaze {
    std::vector<eng::Object*> units;
    SceneMaze() {
        eng::Engine::reset();
        const Maze& maze = bench().maze;
        maze.buildScene();
        for (const Box& pane : maze.glassPanes(40, 7)) Maze::addGlassObject(pane);
        for (const Capsule& c : maze.capsules(20, 11)) units.push_back(&Maze::addUnitObject(c));
        Physics::raycast(bench().eyes[0], {1, 0, 0});
    }
    ~SceneMaze() { eng::Engine::reset(); }
};

void serviceFans(benchmark::State& state, bool moveUnit) {
    Bench& b = bench();
    SceneMaze scene;
    std::vector<glm::vec3> dirs;
    size_t k = 0, rays = 0;
    for (auto _ : state) {
        if (moveUnit) {
            // A unit takes a step between fans: the next query looks over every collider once.
            eng::Transform& t = scene.units[k % scene.units.size()]->transform();
            t.setPosition(t.position() + glm::vec3(0.001f, 0.0f, 0.0f));
        }
        const glm::vec3& eye = b.eyes[k % b.eyes.size()];
        Bench::fan(b.yaws[k % b.yaws.size()], dirs);
        ++k;
        float sum = 0.0f;
        for (const glm::vec3& d : dirs) {
            const auto hit = Physics::raycast(eye, d, kFanLength, kConeMask);
            sum += hit ? hit->distance : kFanLength;
        }
        benchmark::DoNotOptimize(sum);
        rays += dirs.size();
    }
    state.counters["rays/s"] = benchmark::Counter(double(rays), benchmark::Counter::kIsRate);
}

void BM_ServiceRayFan(benchmark::State& state) { serviceFans(state, false); }
BENCHMARK(BM_ServiceRayFan);

void BM_ServiceRayFanAfterAMove(benchmark::State& state) { serviceFans(state, true); }
BENCHMARK(BM_ServiceRayFanAfterAMove);

// The physics service on the scene maze, ray by ray and as one fan per view point: "ratio" is the
// service's ray-by-ray time over the march's, "fan_ratio" the batched fan's.
void BM_RayFanRatioToGridMarch(benchmark::State& state) {
    SceneMaze scene;
    std::vector<std::optional<RaycastHit>> hits;
    timeAgainstMarch(state, {{"service", "ratio",
                              [](const glm::vec3& eye, const std::vector<glm::vec3>& dirs) {
                                  float sum = 0.0f;
                                  for (const glm::vec3& d : dirs) {
                                      const auto hit = Physics::raycast(eye, d, kFanLength, kConeMask);
                                      sum += hit ? hit->distance : kFanLength;
                                  }
                                  return sum;
                              }},
                             {"fan", "fan_ratio", [&](const glm::vec3& eye, const std::vector<glm::vec3>& dirs) {
                                  Physics::raycastFan(eye, dirs, kFanLength, kConeMask, hits);
                                  float sum = 0.0f;
                                  for (const auto& hit : hits) sum += hit ? hit->distance : kFanLength;
                                  return sum;
                              }}});
}
BENCHMARK(BM_RayFanRatioToGridMarch);

void BM_ServiceStep(benchmark::State& state) {
    // One physics step with 20 units standing on the floor among 1,500 walls.
    SceneMaze scene;
    size_t steps = 0;
    for (auto _ : state) {
        Physics::instance().step(0.02f);
        ++steps;
    }
    state.counters["steps/s"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ServiceStep);

} // namespace
