// Floor objects on a generated floor: breaking a prop with the navigation mesh rebuilt through its
// gap, and the kill-cam's cost per frame over whole sequences.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "engine/nav/NavSurface.h"
#include "engine/scene/Scene.h"
#include "game/level/BreakableElement.h"
#include "game/level/CinematicController.h"
#include "game/level/ILevelField.h"
#include "game/level/LevelAssets.h"
#include "game/units/Unit.h"
#include "game/units/UnitsSetupConfig.h"

namespace {

// Rebuilds the floor's navigation at once on a break, as the field does on its timer.
class BenchField : public game::ILevelField {
public:
    UnitsList unitList{eng::Handle<ISpyField>(static_cast<ISpyField*>(this), lifeToken())};
    std::shared_ptr<game::UnitsSetupConfig> setup = std::make_shared<game::UnitsSetupConfig>();
    const UnitsList& units() const override { return unitList; }
    const std::shared_ptr<game::UnitsSetupConfig>& unitsSetup() const override { return setup; }
    // The generator is found as a child of the field, which is where generatedFloor puts it; with
    // no generator there, a break rebuilds nothing.
    void OnBreakElement() override {
        if (auto* g = object().getComponentInChildren<game::LevelGenerator>()) g->RebuildNav();
    }
};

// Builds the same seeded floor for both benchmarks. The data path has to be set before the assets
// load. The result belongs to the scene, so don't use it after the next engine reset.
game::LevelGenerator& generatedFloor(bool withNavigation) {
    eng::Engine::reset();
    eng::Log::clearSinks();
    eng::Paths::setDataPath(SPY_DATA_DIR);
    game::LevelAssets::Load();
    auto& field = eng::createObject("Field").addComponent<BenchField>();
    auto& g = game::LevelAssets::CreateFloor(withNavigation);
    g.object().setParent(&field.object());
    g.StartGenerate(std::make_shared<game::GenerateOptions>(7));
    return g;
}

// Times the break alone: placing the machine and removing it again happen with the timer paused.
void BreakPropAndRebuildNav(benchmark::State& state) {
    auto& g = generatedFloor(true);
    const auto* prefab = eng::Assets::instance().findTemplate<game::BreakableElement>("VendingMachine");
    const glm::vec3 at = g.GetPlayerSpawnPosition();
    for (auto _ : state) {
        state.PauseTiming();
        auto& machine = eng::instantiate(*prefab, at, glm::quat(1, 0, 0, 0), g.environmentHolder.get());
        // Takes the standing machine into the mesh, so that the timed break has a gap to open.
        g.RebuildNav();
        state.ResumeTiming();
        machine.TryToBreak(1.0f, glm::vec3(1, 0, 0));
        state.PauseTiming();
        // Destroyed at once because this loop never steps a frame, and the next iteration puts a
        // new machine on the same spot.
        eng::destroyImmediate(machine.object());
        state.ResumeTiming();
    }
    eng::Engine::reset();
}
BENCHMARK(BreakPropAndRebuildNav)->Unit(benchmark::kMillisecond);

// One iteration is a whole kill-cam sequence, so the reported time is per sequence and the
// counters below give the cost of a frame.
void KillCamFrame(benchmark::State& state) {
    auto& g = generatedFloor(false);
    auto& cam = eng::instantiate(*eng::Assets::instance().findTemplate<game::CinematicController>("KillCam"));
    // Seeded after the floor is built, so the sequences don't depend on how many random numbers
    // the generation drew.
    eng::Random::instance().initState(3);
    const glm::vec3 p = g.GetPlayerSpawnPosition();
    int64_t frames = 0;
    for (auto _ : state) {
        (void)cam.Run(p, p + glm::vec3(2, 0, 3), game::CinematicController::AnimType::Default, true, false, false);
        // The time scale is waited for as well, so that the next sequence starts at normal speed.
        while (cam.isActive() || eng::Time::timeScale() != 1.0f) {
            eng::Loop::instance().step(1.0f / 60.0f);
            ++frames;
        }
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames));
    // Inverted rate, that is seconds per frame: 120 frames in 0.006 s give 50 microseconds.
    state.counters["per frame"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate |
                                                                                   benchmark::Counter::kInvert);
    eng::Engine::reset();
}
BENCHMARK(KillCamFrame)->Unit(benchmark::kMillisecond);

} // namespace
