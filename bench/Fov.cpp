// View cones and detectors of 20 guards, one frame per iteration at each quality, on the generated
// floor (default floor data) and on the 60 x 60 test maze (1,500 wall boxes, 40 glass panes): time
// per frame, rays per frame, and the share of the frame spent in the ray casts themselves (each
// frame's rays cast again on their own right after it).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Loop.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/fov/ConeRay.h"
#include "game/fov/DetectableObject.h"
#include "game/fov/MainFOVGenerator.h"
#include "game/fov/ObjectDetector.h"
#include "game/fov/QualityPreset.h"
#include "game/fov/TranslucentObject.h"
#include "game/level/GenerateOptions.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelGenerator.h"
#include "game/level/LevelLayers.h"
#include "support/Maze.h"

using namespace game;
using spytest::FixtureRandom;
using spytest::Maze;

namespace {

constexpr int kGuards = 20;
constexpr float kLookRange = 7.0f;
constexpr float kEyeHeight = 1.2f;
constexpr float kTurnPerFrame = 0.75f;  // degrees: 45 per second at 60 frames
constexpr eng::LayerMask kWalls = LevelLayers::bit(LevelLayers::kWalls);
constexpr eng::LayerMask kGlass = LevelLayers::bit(LevelLayers::kGlass);
constexpr eng::LayerMask kUnits = LevelLayers::bit(LevelLayers::kUnits);
static_assert(Maze::kWallLayer == LevelLayers::kWalls && Maze::kGlassLayer == LevelLayers::kGlass &&
              Maze::kUnitLayer == LevelLayers::kUnits);

using Factory = void (QualityPreset::*)(float);
const Factory kFactories[] = {&QualityPreset::SetPotatoQuality, &QualityPreset::SetMobileQuality,
                              &QualityPreset::SetLowQuality,    &QualityPreset::SetNormalQuality,
                              &QualityPreset::SetHighQuality,   &QualityPreset::SetUltraQuality};

void addBox(const eng::Box& box, int layer, const char* name) {
    eng::Object& o = eng::createObject(name);
    o.setLayer(layer);
    o.transform().setPosition(box.center);
    o.addComponent<eng::BoxCollider>().setSize(box.halfExtents * 2.0f);
}

eng::Object& addUnit(glm::vec3 feet, const char* name, bool invisible) {
    eng::Object& o = eng::createObject(name);
    o.setLayer(LevelLayers::kUnits);
    o.transform().setPosition({feet.x, 0.0f, feet.z});
    auto& capsule = o.addComponent<eng::CapsuleCollider>();
    capsule.setRadius(Maze::kUnitRadius);
    capsule.setHeight(Maze::kUnitHeight);
    capsule.setCenter({0.0f, Maze::kUnitHeight * 0.5f, 0.0f});
    o.addComponent<DetectableObject>().SetIsInvisible(invisible);
    return o;
}

// A floor with a player and 20 turning guards, each with a cone and a detector unless told not to.
class Floor {
public:
    // guardCount 0: the 20 guards at their fixed spots; otherwise that many on open floor cells.
    Floor(bool generated, int quality, bool withCones, int guardCount = 0) {
        eng::Engine::reset();
        eng::Random::instance().initState(5);
        const std::vector<glm::vec3> spots =
            generated ? (guardCount > 0 ? buildGeneratedInRooms(guardCount) : buildGenerated()) : buildMaze();
        addUnit(spots.back(), "Player", false);
        FixtureRandom rng(3);
        const int count = guardCount > 0 ? guardCount : kGuards;
        for (int i = 0; i < count; ++i) {
            eng::Object& body = addUnit(spots[static_cast<size_t>(i)], "Guard", true);
            guards.push_back(&body.transform());
            yaws.push_back(rng.range(0.0f, 360.0f));
            if (withCones) addCone(body, quality);
        }
        for (int i = 0; i < 5; ++i) frame();  // starts and first checks
    }
    ~Floor() { eng::Engine::reset(); }

    void frame() {
        for (size_t i = 0; i < guards.size(); ++i) {
            yaws[i] += kTurnPerFrame;
            guards[i]->setRotation(eng::euler(0.0f, yaws[i], 0.0f));
        }
        eng::Loop::instance().step(1.0f / 60.0f);
    }

private:
    static void addCone(eng::Object& body, int quality) {
        eng::Object& eye = eng::createObject("View");
        eye.setActive(false);
        eye.setParent(&body, false);
        eye.transform().setLocalPosition({0.0f, kEyeHeight, 0.0f});
        auto& gen = eye.addComponent<MainFOVGenerator>();
        gen.SetViewingDistance(kLookRange);
        gen.SetMaskWall(kWalls);
        gen.SetMaskTranslucent(kGlass);
        gen.SetTranslucentDetection(true);
        QualityPreset& preset = *eye.getComponent<QualityPreset>();
        (preset.*kFactories[quality])(kLookRange);
        gen.defaultQualityOnStart = preset.Quality();
        eye.addComponent<ObjectDetector>().maskObjects = kUnits;
        eye.setActive(true);
    }

    // The default floor, seed 2024; guards spread over the rooms.
    static std::vector<glm::vec3> buildGenerated() {
        eng::Paths::setDataPath(SPY_DATA_DIR);
        LevelAssets::Load();
        LevelGenerator& level = LevelAssets::CreateFloor(false);
        level.StartGenerate(std::make_shared<GenerateOptions>(2024));
        for (const auto& block : level.wallsHolder->children())
            if (block->compareTag("Glass")) block->addComponent<TranslucentObject>().SetTranslucentRate(0.5f);
        const auto& rooms = level.RoomsList();
        std::vector<glm::vec3> spots;
        for (int i = 0; i <= kGuards; ++i) {
            const ExportedRoom& room = rooms[static_cast<size_t>(i) % rooms.size()];
            const float step = static_cast<float>(i / static_cast<int>(rooms.size()));
            spots.push_back(glm::vec3(room.center()) + glm::vec3(0.7f * step, 0.0f, 0.5f * step));
        }
        return spots;
    }

    // The same floor; guards and the player spread over the rooms in turn, each at a random spot
    // at least a metre inside its room.
    static std::vector<glm::vec3> buildGeneratedInRooms(int guards) {
        buildGenerated();
        const LevelGenerator& level = *eng::Scene::instance().findObjectOfType<LevelGenerator>();
        const auto& rooms = level.RoomsList();
        FixtureRandom rng(17);
        std::vector<glm::vec3> spots;
        for (int i = 0; i <= guards; ++i) {
            const ExportedRoom& room = rooms[static_cast<size_t>(i) % rooms.size()];
            const glm::vec3 half = glm::max(glm::vec3(room.size()) * 0.5f - 1.0f, glm::vec3(0.0f));
            spots.push_back(glm::vec3(room.center()) +
                            glm::vec3(rng.range(-half.x, half.x), 0.0f, rng.range(-half.z, half.z)));
        }
        return spots;
    }

    static std::vector<glm::vec3> buildMaze() {
        const Maze maze;
        addBox(Maze::floorBox(), Maze::kFloorLayer, "Floor");
        for (const glm::ivec2& cell : maze.wallCells()) addBox(Maze::wallBox(cell), Maze::kWallLayer, "Wall");
        for (const eng::Box& pane : maze.glassPanes(40, 7)) addBox(pane, Maze::kGlassLayer, "Glass");
        for (eng::Object* o : eng::Scene::instance().rootObjects())
            if (o->name() == "Glass") o->addComponent<TranslucentObject>().SetTranslucentRate(0.5f);
        std::vector<glm::vec3> spots;
        for (const eng::Capsule& c : maze.capsules(kGuards + 1, 11)) spots.push_back(c.a);
        return spots;
    }

    std::vector<eng::Transform*> guards;
    std::vector<float> yaws;
};

// The recorded rays cast again, as the cones cast them: store query plus the collider's object.
double castMicroseconds(const std::vector<RecordedRay>& rays) {
    eng::Physics& physics = eng::Physics::instance();
    size_t hits = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const RecordedRay& ray : rays) {
        if (ray.flat) continue;
        if (auto hit = physics.world().raycast(ray.origin, ray.direction, ray.maxDistance, ray.mask))
            hits += physics.collider(hit->collider) != nullptr;
    }
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(hits);
    return std::chrono::duration<double, std::micro>(end - start).count();
}

double elapsedUs(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - since).count();
}

// The benchmark's frames: microseconds and rays per frame.
struct FrameCost {
    double frameUs;
    double raysPerFrame;
};

FrameCost timedFrames(benchmark::State& state, Floor& floor) {
    const ConeRayStats& stats = eng::Engine::get<ConeRayStats>();
    const uint64_t castsBefore = stats.casts;
    int64_t frames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        floor.frame();
        ++frames;
    }
    return {elapsedUs(start) / static_cast<double>(frames),
            static_cast<double>(stats.casts - castsBefore) / static_cast<double>(frames)};
}

void guardsFrame(benchmark::State& state, bool generated) {
    const int quality = static_cast<int>(state.range(0));
    Floor floor(generated, quality, true);
    ConeRayStats& stats = eng::Engine::get<ConeRayStats>();
    const auto [frameUs, raysPerFrame] = timedFrames(state, floor);

    // Then frames with their rays recorded, each followed by one pass over the same rays alone: the
    // caches then hold what the frame left in them.
    std::vector<RecordedRay> rays;
    stats.recorder = &rays;
    double recordedFrameUs = 0.0, castUs = 0.0;
    constexpr int kRecordedFrames = 200;
    for (int i = 0; i < kRecordedFrames; ++i) {
        rays.clear();
        const auto frameStart = std::chrono::steady_clock::now();
        floor.frame();
        recordedFrameUs += elapsedUs(frameStart);
        castUs += castMicroseconds(rays);
    }
    stats.recorder = nullptr;

    state.SetLabel(toString(static_cast<FieldOfViewQuality>(quality)));
    state.counters["rays_per_frame"] = raysPerFrame;
    state.counters["frame_us"] = frameUs;
    state.counters["cast_us"] = castUs / kRecordedFrames;
    state.counters["cast_share"] = castUs / recordedFrameUs;
}

void FovGuardsOnFloor(benchmark::State& state) { guardsFrame(state, true); }
BENCHMARK(FovGuardsOnFloor)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void FovGuardsOnMaze(benchmark::State& state) { guardsFrame(state, false); }
BENCHMARK(FovGuardsOnMaze)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// Guards spread over the rooms of the generated floor, at (quality, guards): the time of a whole
// frame (cones, detectors, physics and scene hooks) and its share of a 60 fps frame.
void FovGuardCountOnFloor(benchmark::State& state) {
    const int quality = static_cast<int>(state.range(0));
    const int guards = static_cast<int>(state.range(1));
    Floor floor(true, quality, true, guards);
    const auto [frameUs, raysPerFrame] = timedFrames(state, floor);
    state.SetLabel(toString(static_cast<FieldOfViewQuality>(quality)));
    state.counters["guards"] = guards;
    state.counters["frame_us"] = frameUs;
    state.counters["frame_share_60fps"] = frameUs * 60.0 * 1e-6;
    state.counters["rays_per_frame"] = raysPerFrame;
}
BENCHMARK(FovGuardCountOnFloor)
    ->Args({3, 5})
    ->Args({3, 20})
    ->Args({3, 80})
    ->Args({5, 20})
    ->Unit(benchmark::kMicrosecond);

// The same scenes with the guards turning but without their cones: what a frame costs before any
// cone (scene hooks, physics sync and steps).
void FovGuardsWithoutCones(benchmark::State& state) {
    Floor floor(state.range(0) != 0, 0, false);
    for (auto _ : state) floor.frame();
    state.SetLabel(state.range(0) != 0 ? "floor" : "maze");
}
BENCHMARK(FovGuardsWithoutCones)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
