// The 20-guard cone frame on the 60 x 60 test maze with the view-cone optimisation on and off: a
// camera above the maze's middle, every guard at Normal quality with its neighbour presets, half of
// them turning and half standing still. Time per frame and rays per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/fov/ConeRay.h"
#include "game/fov/DetectableObject.h"
#include "game/fov/FOVOptimization.h"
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

class OptimisedMaze {
public:
    // The flag only decides whether the guards get the optimisation component. Seeds, spots and
    // panes are the same either way, so the two runs can be compared.
    explicit OptimisedMaze(bool optimised) {
        eng::Engine::reset();
        eng::Random::instance().initState(5);
        const Maze maze;
        maze.buildScene();
        for (const eng::Box& pane : maze.glassPanes(40, 7))
            Maze::addGlassObject(pane).addComponent<TranslucentObject>().SetTranslucentRate(0.5f);

        eng::Object& cam = eng::createObject("Camera");
        cam.setTag(eng::Camera::kMainCameraTag);
        cam.transform().setPosition({30.0f, 25.0f, 30.0f});
        // A pitch of 90 degrees turns the camera straight down on the maze.
        cam.transform().setRotation(eng::euler(90.0f, 0.0f, 0.0f));
        cam.addComponent<eng::Camera>();

        // One spot more than there are guards: the first 20 go to the guards and the last to the
        // player.
        const std::vector<eng::Capsule> spots = maze.capsules(kGuards + 1, 11);
        eng::Object& player = eng::createObject("Player");
        player.setLayer(Maze::kUnitLayer);
        player.transform().setPosition(spots.back().a);
        player.addComponent<eng::SphereCollider>().setRadius(Maze::kUnitRadius);
        player.addComponent<DetectableObject>();

        FixtureRandom rng(3);
        for (int i = 0; i < kGuards; ++i) {
            eng::Object& eye = eng::createObject("Guard");
            // Inactive until its components are added and set, so that the guard goes live with
            // its masks, distance and presets in place.
            eye.setActive(false);
            eye.transform().setPosition(spots[static_cast<size_t>(i)].a + glm::vec3(0.0f, 1.2f, 0.0f));
            auto& gen = eye.addComponent<MainFOVGenerator>();
            gen.SetViewingDistance(kLookRange);
            gen.SetMaskWall(1 << Maze::kWallLayer);
            gen.SetMaskTranslucent(1 << Maze::kGlassLayer);
            gen.SetTranslucentDetection(true);
            // No preset has been added here by hand, so this relies on the one that comes with the
            // generator. It must run before the two lines below, while that preset is the only one
            // on the object.
            eye.getComponent<QualityPreset>()->SetNormalQuality(kLookRange);
            eye.addComponent<QualityPreset>().SetHighQuality(kLookRange);
            eye.addComponent<QualityPreset>().SetLowQuality(kLookRange);
            gen.defaultQualityOnStart = FieldOfViewQuality::Normal;
            eye.addComponent<ObjectDetector>().maskObjects = 1 << Maze::kUnitLayer;
            if (optimised)
                eye.addComponent<FOVOptimization>().SetOptimizationNormalQuality(
                    eng::Handle<eng::Transform>(cam.transform()), 15.0f);
            eye.setActive(true);
            guards.push_back(&eye.transform());
            yaws.push_back(rng.range(0.0f, 360.0f));
        }
        // Ten frames outside the timing, to get the start-up work done before the first measured
        // frame.
        for (int i = 0; i < 10; ++i) frame();
    }
    ~OptimisedMaze() { eng::Engine::reset(); }

    void frame() {
        // The step of two turns guards 0, 2, up to 18; the others keep the rotation they were
        // created with. At 0.75 degrees a frame, a full turn takes 480 frames.
        for (size_t i = 0; i < guards.size(); i += 2) {
            yaws[i] += 0.75f;
            guards[i]->setRotation(eng::euler(0.0f, yaws[i], 0.0f));
        }
        eng::Loop::instance().step(1.0f / 60.0f);
    }

private:
    // Runs parallel to the yaws: index i is the same guard in both. The pointers are into scene
    // objects, which the engine reset in the destructor ends.
    std::vector<eng::Transform*> guards;
    std::vector<float> yaws;
};

void guardsFrame(benchmark::State& state) {
    const bool optimised = state.range(0) != 0;
    OptimisedMaze scene(optimised);
    // Fetched after the scene is built, because building it resets the engine.
    ConeRayStats& stats = eng::Engine::get<ConeRayStats>();
    // The counter already holds the rays of the warm-up frames, so the difference is used: from
    // 1,000 to 61,000 over 100 frames is 600 rays per frame.
    const uint64_t castsBefore = stats.casts;
    int64_t frames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        scene.frame();
        ++frames;
    }
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.SetLabel(optimised ? "optimisation on" : "optimisation off");
    state.counters["frame_us"] = us / static_cast<double>(frames);
    state.counters["rays_per_frame"] = static_cast<double>(stats.casts - castsBefore) / static_cast<double>(frames);
}
BENCHMARK(guardsFrame)->Name("FovGuardsOptimisation")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
