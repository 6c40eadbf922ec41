// 10,000 analytics events through the game's manager, its backend provider and the journal file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Loop.h"
#include "engine/core/Paths.h"
#include "engine/platform/AnalyticsBackend.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/services/analytics/GameAnalyticsManager.h"

namespace {

void BM_Analytics10kEvents(benchmark::State& state) {
    // The process id keeps two runs at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("spy-bench-analytics-" + std::to_string(::getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        // Every iteration starts from a reset engine and a removed folder, so the events of
        // earlier iterations can't add to its time.
        eng::Engine::reset();
        std::filesystem::remove_all(dir);
        eng::Paths::setPersistentDataPath(dir.string());
        game::GameAnalyticsManager* m = nullptr;
        eng::Scene::instance().load(
            [&] { m = &eng::Scene::instance().createObject("Analytics").addComponent<game::GameAnalyticsManager>(); });
        // Stepped while the timer is paused, which leaves the work of the manager's first frame
        // out of the result.
        eng::Loop::instance().step(1.0f / 60.0f);
        state.ResumeTiming();
        for (int i = 0; i < 10000; ++i)
            m->LogEvent("game_start", game::AnalyticsParametres{{"contract", i}, {"area", std::string("docks")}});
        benchmark::DoNotOptimize(eng::AnalyticsBackend::instance().events().size());
    }
    // One item is one event: 3 iterations count as 30,000 items.
    state.SetItemsProcessed(state.iterations() * 10000);
    eng::Engine::reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Analytics10kEvents)->Unit(benchmark::kMillisecond);

} // namespace
