// Drawing a generated floor with 16 guards and their cones through the window backend's software
// renderer, offscreen at the default window size: time per drawn frame, apart from the game's own
// frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Loop.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/window/GameWindow.h"
#include "game/fov/DetectableObject.h"
#include "game/fov/MainFOVGenerator.h"
#include "game/fov/ObjectDetector.h"
#include "game/fov/QualityPreset.h"
#include "game/level/GenerateOptions.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelGenerator.h"
#include "game/level/LevelLayers.h"

using namespace game;

namespace {

// Guards are dealt out to the rooms in turn, so there may be more guards than rooms.
constexpr int kGuards = 16;

std::shared_ptr<eng::Material> coneMaterial() {
    auto m = std::make_shared<eng::Material>("FOV");
    m->declareColor("_Main_Color", eng::Color(1.0f, 0.9f, 0.3f, 1.0f));
    m->declareColor("_Alarm_Color", eng::Color(1, 0, 0, 1));
    m->declareFloat("_Alpha", 0.45f);
    return m;
}

// Builds a guard from two objects: a body with a capsule, and a child eye that carries the view
// cone and the detector. The height in feet is ignored, as the body is put at y = 0.
eng::Object& addGuard(glm::vec3 feet, float yaw, const std::shared_ptr<eng::Material>& material) {
    eng::Object& o = eng::createObject("Guard");
    o.setLayer(LevelLayers::kUnits);
    o.transform().setPosition({feet.x, 0.0f, feet.z});
    o.transform().setRotation(eng::euler(0.0f, yaw, 0.0f));
    auto& capsule = o.addComponent<eng::CapsuleCollider>();
    capsule.setRadius(0.35f);
    capsule.setHeight(1.8f);
    // Half of the 1.8 height, so the capsule reaches from the ground at 0 to 1.8.
    capsule.setCenter({0.0f, 0.9f, 0.0f});
    o.addComponent<DetectableObject>();
    eng::Object& eye = eng::createObject("View");
    // The eye stays inactive until its masks, material and quality are set; it is switched on as
    // the last step.
    eye.setActive(false);
    eye.setParent(&o, false);
    eye.transform().setLocalPosition({0.0f, 1.2f, 0.0f});
    auto& gen = eye.addComponent<MainFOVGenerator>();
    gen.SetViewingDistance(7.0f);
    gen.SetMaskWall(LevelLayers::bit(LevelLayers::kWalls));
    gen.SetMaskTranslucent(LevelLayers::bit(LevelLayers::kGlass));
    gen.FieldOfViewMaterial = material;
    // Nothing here adds a QualityPreset, yet the pointer is used at once, so the generator has to
    // be added first and bring the preset with it. The next line copies the quality and so must
    // follow this call.
    eye.getComponent<QualityPreset>()->SetNormalQuality(7.0f);
    gen.defaultQualityOnStart = eye.getComponent<QualityPreset>()->Quality();
    eye.addComponent<ObjectDetector>().maskObjects = LevelLayers::bit(LevelLayers::kUnits);
    eye.setActive(true);
    return o;
}

void WindowDrawsFloorWithGuards(benchmark::State& state) {
    eng::Engine::reset();
    // Seeded before the floor is generated, so that draws from the shared generator start from the
    // same state in each run.
    eng::Random::instance().initState(5);
    eng::window::WindowOptions options;
    options.offscreen = true;
    std::string error;
    auto window = eng::window::GameWindow::open(options, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    eng::Paths::setDataPath(SPY_DATA_DIR);
    LevelAssets::Load();
    LevelGenerator& level = LevelAssets::CreateFloor(false);
    level.StartGenerate(std::make_shared<GenerateOptions>(2024));
    const auto& rooms = level.RoomsList();
    const auto material = coneMaterial();
    // Starts inside out, so the first room centre replaces both corners.
    glm::vec3 low(1e9f), high(-1e9f);
    for (size_t i = 0; i < kGuards; ++i) {
        // Needs at least one room, as the count is a divisor. With 5 rooms, guard 7 goes to room
        // index 2; the whole division 7 / 5 = 1 then shifts it 0.6 along x, clear of the room's
        // first guard, and its yaw is 7 * 23 = 161.
        const glm::vec3 c(rooms[i % rooms.size()].center());
        low = glm::min(low, c);
        high = glm::max(high, c);
        addGuard(c + glm::vec3(0.6f * static_cast<float>(i / rooms.size()), 0, 0), 23.0f * static_cast<float>(i),
                 material);
    }
    eng::Object& cam = eng::createObject("Camera");
    cam.setTag(eng::Camera::kMainCameraTag);
    // The camera sits 34 up and 12 back from this point. The line to the ground there drops at
    // about 70.6 degrees, close to the pitch of 72.
    const glm::vec3 middle = (low + high) * 0.5f;
    cam.transform().setPosition({middle.x, 34.0f, middle.z - 12.0f});
    cam.transform().setEulerAngles({72.0f, 0.0f, 0.0f});
    cam.addComponent<eng::Camera>().backgroundColor = {0.08f, 0.09f, 0.12f, 1.0f};
    // Ten frames run before the timing starts, so work done in the first frames is not counted.
    for (int i = 0; i < 10; ++i) eng::Loop::instance().step(1.0f / 60.0f);

    double drawUs = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        // This step is part of the benchmark's own time per pass but not of drawUs, so draw_ms
        // covers the draw call alone.
        eng::Loop::instance().step(1.0f / 60.0f);
        const auto start = std::chrono::steady_clock::now();
        window->draw();
        drawUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    // Microseconds to milliseconds, then per frame: 250000 over 50 frames gives 5.
    state.counters["draw_ms"] = drawUs / 1000.0 / static_cast<double>(frames);
    state.counters["triangles"] = static_cast<double>(window->scene().trianglesDrawn());
    state.counters["pixels"] = static_cast<double>(window->raster().pixelsWritten());
    // Saved after the timed loop, so it does not affect the figures.
    if (const char* shot = std::getenv("SPY_BENCH_SCREENSHOT")) window->saveScreenshot(shot, error);
    // The window is closed while the engine still exists, and after its counters have been read.
    window.reset();
    eng::Engine::reset();
}
BENCHMARK(WindowDrawsFloorWithGuards)->Unit(benchmark::kMillisecond);

} // namespace
