// Cost of the entity framework per frame: entities with a state stack whose top is a moving,
// ticking state, and two more mediators each, as a unit has.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"
#include "game/entities/BaseMovableState.h"
#include "game/entities/BehaviourMediator.h"
#include "game/entities/EntityView.h"

namespace {

class Walker;
struct WalkerModel {
    int seed = 0;
};

// Busy work of about the size of a light mediator.
class CountingMediator : public game::BehaviourMediator<Walker> {
public:
    using BehaviourMediator::BehaviourMediator;
    float total = 0;
    void Update() override { total += eng::Time::deltaTime(); }
};

// Walks between the corners of a square, re-planning (and probing for obstacles) on each tick.
class PatrolState : public game::BaseMovableState<Walker> {
public:
    PatrolState(eng::Transform& t, int start) : BaseMovableState(t), corner_(start) {}

protected:
    void Tick(Walker&, float) override {
        if (!movePoint()) corner_ = (corner_ + 1) % 4;
        static constexpr glm::vec3 kCorners[4] = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
        MoveTo(kCorners[corner_], 3.0f);
        MoveObstacleAdjust();
    }

private:
    int corner_;
};

class Walker : public game::EntityView<WalkerModel, Walker> {
protected:
    void Prepare() override {
        EntityView::Prepare();
        RegisterMediator(std::make_shared<CountingMediator>(*this));
        RegisterMediator(std::make_shared<CountingMediator>(*this));
        behaviour()->Push(std::make_shared<PatrolState>(transform(), Model()->seed % 4), true);
    }
};

void spawnWalkers(int count) {
    for (int i = 0; i < count; ++i) {
        eng::Object& o = eng::createObject("unit");
        o.transform().setPosition({float(i % 20), 0, float(i / 20)});
        auto model = std::make_shared<WalkerModel>();
        model->seed = i;
        o.addComponent<Walker>().Init(model);
    }
}

} // namespace

// One 1/60 s frame of the whole loop over N entities; the per-entity rate includes the loop's
// fixed cost, which BM_EntitiesEmptyFrame shows alone.
static void BM_EntitiesFrame(benchmark::State& state) {
    eng::Engine::reset();
    const int count = int(state.range(0));
    spawnWalkers(count);
    auto& loop = eng::Loop::instance();
    loop.run(1.0f);  // past the first tick period, so every state is moving
    for (auto _ : state) loop.step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["entity"] =
        benchmark::Counter(double(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    eng::Engine::reset();
}
BENCHMARK(BM_EntitiesFrame)->Arg(200);

static void BM_EntitiesEmptyFrame(benchmark::State& state) {
    eng::Engine::reset();
    auto& loop = eng::Loop::instance();
    for (auto _ : state) loop.step(1.0f / 60.0f);
    eng::Engine::reset();
}
BENCHMARK(BM_EntitiesEmptyFrame);
