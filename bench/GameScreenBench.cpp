// The in-game screen on a running floor of the default data with 16 guards and 10 open goals:
// its own per-frame work (placing the goal arrows), a rebuild of the goal panel as every loot
// change causes, and a whole frame of the floor with the screen. Reports µs per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Loop.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/core/GameModulesManager.h"
#include "game/field/FieldDoubles.h"
#include "game/field/SpyFieldSetup.h"
#include "game/level/LevelAssets.h"
#include "game/loot/GameLootModule.h"
#include "game/mission/AreasConfig.h"
#include "game/mission/ContractsConfig.h"
#include "game/mission/GameSaves.h"
#include "game/screens/GameScreen.h"
#include "game/screens/ScreensDefaults.h"
#include "game/units/Unit.h"
#include "game/units/UnitsData.h"

namespace {

constexpr int kGuards = 16;
constexpr size_t kGoals = 10;

struct Floor {
    std::shared_ptr<game::GameLootModule> loot;
    std::shared_ptr<game::ContractsConfig> contracts;
    game::UnitsData units;
    fieldtest::TestMarkers markers;
    game::GameScreen* screen = nullptr;
    int guards = 0;
    size_t arrows = 0;
};

// 0: built; otherwise the reason it was not.
const char* Build(Floor& f) {
    eng::Engine::reset();
    eng::Paths::setDataPath(SPY_DATA_DIR);
    eng::Paths::setPersistentDataPath("/tmp/spy-bench-game-screen");
    eng::Random::instance().initState(1);
    game::ScreensDefaults::Load();
    f.loot = game::GameLootModule::Load("loot/GameLootModule.json");
    game::SimpleNavigation* nav = nullptr;
    auto& assets = eng::Assets::instance();
    eng::Scene::instance().load([&] {
        eng::createObject("Modules").addComponent<game::GameModulesManager>().modules = {f.loot};
        eng::Object& camera = eng::createObject("Camera");
        camera.setTag("MainCamera");
        camera.addComponent<eng::Camera>();
        nav = eng::instantiate(*assets.findTemplate("UINavigation")).getComponent<game::SimpleNavigation>();
    });
    eng::Loop::instance().step(1.0f / 60.0f);
    game::GameSaves::LoadAndCheck();
    auto areas = game::AreasConfig::Load("mission/areas.json");
    f.contracts = game::ContractsConfig::Load("mission/contracts.json", *f.loot->Config, areas);
    game::LevelAssets::Load();
    f.units = game::UnitsData::Load();
    game::SpyField& field = game::SpyFieldSetup::Create(f.units, f.loot->dropConfigs);
    field.contractsConfig = f.contracts;
    field.areasConfig = areas;
    field.goalMarkers = &f.markers;

    eng::Object* screenTemplate = assets.findTemplate("UIGameScreen");
    if (!screenTemplate) return "no in-game screen template";
    screenTemplate->getComponent<game::GameScreen>()->field = eng::Handle<game::SpyField>(field);
    nav->RegisterScreens({eng::Handle<eng::Object>(*screenTemplate),
                          eng::Handle<eng::Object>(*assets.findTemplate("UIPresentationInGameScreen"))});
    auto context = std::make_shared<game::GameContext>();
    f.contracts->GetNewContract();  // past the tutorial: a generated contract
    context->contract = f.contracts->GetNewContract();
    f.screen = nav->Push<game::GameScreen>(context);
    if (!f.screen || !field.playerUnit) return "the floor was not built";

    // The same floor again with more guards in its first spawn set, until it holds 16 (the
    // floor's size scales the counts); the boss and any other set stay off.
    std::vector<game::Unit*> guards;
    for (int32_t count = 1; count <= 4 * kGuards; ++count) {
        for (auto& [key, sets] : field.enemySets)
            for (size_t i = 0; i < sets.size(); ++i) sets[i]->count = i == 0 ? count : 0;
        field.Rebuild(false);
        guards.clear();
        for (game::Unit& u : field.units())
            if (u.isEnemy()) guards.push_back(&u);
        if (static_cast<int>(guards.size()) >= kGuards) break;
    }
    eng::Loop::instance().step(1.0f / 60.0f);  // the floors built on the way go at the frame's end
    f.guards = static_cast<int>(guards.size());
    const game::LevelFloorGoal* floorGoal = nullptr;
    for (auto* m : f.markers.MarkersUnder(field.object()))
        if (m->Goal().floorGoal) floorGoal = m->Goal().floorGoal;
    // The floor's own open goals and more on the guards, 10 in all.
    f.screen->RefreshDrop();
    for (size_t i = 0; f.screen->goalsPanel.Views().size() < kGoals && i < guards.size(); ++i) {
        auto goal = std::make_shared<game::GoalItem>();
        goal->floorGoal = floorGoal;
        f.markers.PushGoal(*guards[i], goal);
        f.screen->RefreshDrop();
    }
    f.arrows = f.screen->goalsPanel.Views().size();
    return nullptr;
}

void Report(benchmark::State& bench, const Floor& f) {
    bench.counters["guards"] = f.guards;
    bench.counters["arrows"] = static_cast<double>(f.arrows);
}

void BM_GameScreenArrows(benchmark::State& bench) {
    Floor f;
    if (const char* failed = Build(f)) bench.SkipWithError(failed);
    else
        for (auto _ : bench) f.screen->update();
    Report(bench, f);
    eng::Engine::reset();
}
BENCHMARK(BM_GameScreenArrows)->Unit(benchmark::kMicrosecond);

void BM_GameScreenGoalsRefresh(benchmark::State& bench) {
    Floor f;
    if (const char* failed = Build(f)) bench.SkipWithError(failed);
    else
        for (auto _ : bench) f.screen->RefreshDrop();
    Report(bench, f);
    eng::Engine::reset();
}
BENCHMARK(BM_GameScreenGoalsRefresh)->Unit(benchmark::kMicrosecond);

void BM_GameScreenFloorFrame(benchmark::State& bench) {
    Floor f;
    if (const char* failed = Build(f)) bench.SkipWithError(failed);
    else
        for (auto _ : bench) eng::Loop::instance().step(1.0f / 60.0f);
    Report(bench, f);
    eng::Engine::reset();
}
BENCHMARK(BM_GameScreenFloorFrame)->Unit(benchmark::kMicrosecond);

} // namespace
