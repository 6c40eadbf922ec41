// Speed of the tween runner: a frame over many running tweens and sequences, starting a tween,
// killing by target among many, and sampling a path.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tweens.h"

namespace {

std::vector<eng::Handle<eng::Transform>> makeTransforms(int n) {
    std::vector<eng::Handle<eng::Transform>> out;
    for (int i = 0; i < n; ++i) out.emplace_back(&eng::createObject("t").transform());
    return out;
}

} // namespace

// One frame with N endless scale tweens on N transforms.
static void BM_TweenFrame(benchmark::State& state) {
    eng::Engine::reset();
    const auto ts = makeTransforms(int(state.range(0)));
    for (const auto& t : ts) eng::tween::to(eng::localScaleOf(t), glm::vec3(2.0f), 1.0f).setLoops(-1);
    auto& loop = eng::Loop::instance();
    for (auto _ : state) loop.step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    eng::Engine::reset();
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000);

// One frame with N endless sequences of a move, a joined scale, a pause and a callback.
static void BM_TweenSequenceFrame(benchmark::State& state) {
    eng::Engine::reset();
    const auto ts = makeTransforms(int(state.range(0)));
    int calls = 0;
    for (const auto& t : ts) {
        eng::Sequence s = eng::tween::sequence();
        s.append(eng::tween::to(eng::positionOf(t), glm::vec3(1.0f), 0.3f))
            .join(eng::tween::to(eng::localScaleOf(t), glm::vec3(2.0f), 0.2f))
            .interval(0.1f)
            .callback([&calls] { ++calls; })
            .setLoops(-1);
    }
    auto& loop = eng::Loop::instance();
    for (auto _ : state) loop.step(1.0f / 60.0f);
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    eng::Engine::reset();
}
BENCHMARK(BM_TweenSequenceFrame)->Arg(100)->Arg(1000);

// Starting a tween and killing it by its target while N other tweens run.
static void BM_TweenStartAndKill(benchmark::State& state) {
    eng::Engine::reset();
    const auto ts = makeTransforms(int(state.range(0)) + 1);
    for (size_t i = 1; i < ts.size(); ++i) eng::tween::to(eng::localScaleOf(ts[i]), glm::vec3(2.0f), 1.0f);
    eng::Loop::instance().step(1.0f / 60.0f);
    const auto& target = ts[0];
    for (auto _ : state) {
        eng::tween::to(eng::positionOf(target), glm::vec3(1.0f), 1.0f);
        benchmark::DoNotOptimize(eng::tween::kill(target));
    }
    eng::Engine::reset();
}
BENCHMARK(BM_TweenStartAndKill)->Arg(10)->Arg(1000);

// Building a four-point path table and sampling it along its length.
static void BM_TweenPathSample(benchmark::State& state) {
    const std::vector<glm::vec3> pts{{0, 0, 0}, {4, 0, 0}, {6, 0.5f, 1}, {9, 0.5f, 1}};
    for (auto _ : state) {
        eng::CatmullRomPath path(pts, 10);
        glm::vec3 sum(0.0f);
        for (int i = 0; i <= 60; ++i) sum += path.pointAt(path.length() * float(i) / 60.0f);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_TweenPathSample);
