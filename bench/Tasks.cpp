// Speed of the task scheduler: a frame that spawns 10,000 tasks and resumes 10,000 others, and a
// frame that only resumes 10,000 long-running tasks waiting on delays.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Loop.h"
#include "engine/tasks/Tasks.h"

namespace {

constexpr int kTasks = 10'000;

eng::Task<void> twoFrames(int* ended) {
    co_await eng::nextFrame();
    co_await eng::delayMs(1);
    ++*ended;
}

// Each frame spawns kTasks that end a frame later, so every frame also resumes kTasks.
void BM_SpawnAndResume10k(benchmark::State& state) {
    eng::Engine::reset();
    auto& loop = eng::Loop::instance();
    int ended = 0;
    for (int i = 0; i < kTasks; ++i) eng::spawn(twoFrames(&ended));
    loop.step(1.0f / 60);
    for (auto _ : state) {
        for (int i = 0; i < kTasks; ++i) eng::spawn(twoFrames(&ended));
        loop.step(1.0f / 60);
    }
    benchmark::DoNotOptimize(ended);
    state.SetItemsProcessed(state.iterations() * kTasks);
    eng::Engine::reset();
}
BENCHMARK(BM_SpawnAndResume10k)->Unit(benchmark::kMillisecond);

eng::Task<void> looping(int* turns) {
    for (;;) {
        co_await eng::delayMs(1);
        ++*turns;
    }
}

void BM_Resume10kLoopingTasks(benchmark::State& state) {
    eng::Engine::reset();
    auto& loop = eng::Loop::instance();
    int turns = 0;
    for (int i = 0; i < kTasks; ++i) eng::spawn(looping(&turns));
    for (auto _ : state) loop.step(1.0f / 60);
    benchmark::DoNotOptimize(turns);
    state.SetItemsProcessed(state.iterations() * kTasks);
    eng::Engine::reset();  // frees the pending frames
}
BENCHMARK(BM_Resume10kLoopingTasks)->Unit(benchmark::kMillisecond);

} // namespace
