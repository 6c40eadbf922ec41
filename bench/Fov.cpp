// View cones and detectors of 20 guards on the 60 x 60 test maze (1,500 wall boxes, 40 glass panes),
// one frame per iteration at each quality: time per frame, rays per frame, and the share of the
// frame spent in the ray casts themselves (each frame's rays cast again on their own right after it).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Loop.h"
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
#include "support/Maze.h"

using namespace game;
using spytest::FixtureRandom;
using spytest::Maze;

namespace {

constexpr int kGuards = 20;
constexpr float kLookRange = 7.0f;
constexpr float kEyeHeight = 1.2f;
constexpr float kTurnPerFrame = 0.75f;  // degrees: 45 per second at 60 frames
constexpr eng::LayerMask kWalls = 1 << Maze::kWallLayer;
constexpr eng::LayerMask kGlass = 1 << Maze::kGlassLayer;
constexpr eng::LayerMask kUnits = 1 << Maze::kUnitLayer;

void addBox(const eng::Box& box, int layer, const char* name) {
    eng::Object& o = eng::createObject(name);
    o.setLayer(layer);
    o.transform().setPosition(box.center);
    o.addComponent<eng::BoxCollider>().setSize(box.halfExtents * 2.0f);
}

eng::Object& addUnit(const eng::Capsule& c, const char* name, bool invisible) {
    eng::Object& o = eng::createObject(name);
    o.setLayer(Maze::kUnitLayer);
    o.transform().setPosition({c.a.x, 0.0f, c.a.z});
    auto& capsule = o.addComponent<eng::CapsuleCollider>();
    capsule.setRadius(Maze::kUnitRadius);
    capsule.setHeight(Maze::kUnitHeight);
    capsule.setCenter({0.0f, Maze::kUnitHeight * 0.5f, 0.0f});
    o.addComponent<DetectableObject>().SetIsInvisible(invisible);
    return o;
}

using Factory = void (QualityPreset::*)(float);
const Factory kFactories[] = {&QualityPreset::SetPotatoQuality, &QualityPreset::SetMobileQuality,
                              &QualityPreset::SetLowQuality,    &QualityPreset::SetNormalQuality,
                              &QualityPreset::SetHighQuality,   &QualityPreset::SetUltraQuality};

struct Floor {
    std::vector<eng::Transform*> guards;
    std::vector<float> yaws;

    Floor(int quality, bool withCones) {
        eng::Engine::reset();
        eng::Random::instance().initState(5);
        const Maze maze;
        addBox(Maze::floorBox(), Maze::kFloorLayer, "Floor");
        for (const glm::ivec2& cell : maze.wallCells()) addBox(Maze::wallBox(cell), Maze::kWallLayer, "Wall");
        for (const eng::Box& pane : maze.glassPanes(40, 7)) {
            addBox(pane, Maze::kGlassLayer, "Glass");
        }
        for (eng::Object* o : eng::Scene::instance().rootObjects())
            if (o->name() == "Glass") o->addComponent<TranslucentObject>().SetTranslucentRate(0.5f);
        const std::vector<eng::Capsule> spots = maze.capsules(kGuards + 1, 11);
        addUnit(spots.back(), "Player", false);
        FixtureRandom rng(3);
        for (int i = 0; i < kGuards; ++i) {
            eng::Object& body = addUnit(spots[i], "Guard", true);
            guards.push_back(&body.transform());
            yaws.push_back(rng.range(0.0f, 360.0f));
            if (!withCones) continue;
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
};

// The recorded rays cast again, as the cones cast them: store query plus the collider's object.
double castMicroseconds(const std::vector<RecordedRay>& rays, int repeats) {
    eng::Physics& physics = eng::Physics::instance();
    const eng::PhysicsWorld& world = physics.world();
    size_t hits = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < repeats; ++r) {
        for (const RecordedRay& ray : rays) {
            if (ray.flat) continue;
            if (auto hit = physics.world().raycast(ray.origin, ray.direction, ray.maxDistance, ray.mask)) {
                eng::Collider* c = physics.collider(hit->collider);
                hits += c != nullptr;
            }
        }
    }
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(hits);
    benchmark::DoNotOptimize(&world);
    return std::chrono::duration<double, std::micro>(end - start).count() / repeats;
}

double elapsedUs(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - since).count();
}

void FovGuardsFrame(benchmark::State& state) {
    const int quality = static_cast<int>(state.range(0));
    Floor floor(quality, true);
    ConeRayStats& stats = eng::Engine::get<ConeRayStats>();
    const uint64_t castsBefore = stats.casts;
    int64_t frames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        floor.frame();
        ++frames;
    }
    const double frameUs = elapsedUs(start) / static_cast<double>(frames);
    const double raysPerFrame = static_cast<double>(stats.casts - castsBefore) / static_cast<double>(frames);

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
        castUs += castMicroseconds(rays, 1);
    }
    stats.recorder = nullptr;
    state.SetLabel(toString(static_cast<FieldOfViewQuality>(quality)));
    state.counters["rays_per_frame"] = raysPerFrame;
    state.counters["frame_us"] = frameUs;
    state.counters["cast_us"] = castUs / kRecordedFrames;
    state.counters["cast_share"] = castUs / recordedFrameUs;
}
BENCHMARK(FovGuardsFrame)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// The same floor with the guards turning but without their cones: what a frame costs before any cone
// (scene hooks, physics sync and steps).
void FovGuardsWithoutCones(benchmark::State& state) {
    Floor floor(0, false);
    for (auto _ : state) floor.frame();
}
BENCHMARK(FovGuardsWithoutCones)->Unit(benchmark::kMicrosecond);

} // namespace
