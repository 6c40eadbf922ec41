// Speed of the scene core: a frame of hooks over many components, copying a template tree, and
// reading a world pose after an ancestor moved.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"

namespace {

class Ticker : public eng::Component {
public:
    int ticks = 0;
    void update() override { ++ticks; }
    void lateUpdate() override { ++ticks; }
};

class Linked : public eng::Component {
public:
    eng::Handle<eng::Object> target;
    eng::Handle<eng::Transform> point;
    std::vector<eng::Handle<Linked>> peers;
    float speed = 1;
    template <class V>
    void describe(V& v) {
        v("target", target);
        v("point", point);
        v("peers", peers);
        v("speed", speed);
    }
};

} // namespace

// One frame (frame and late hooks, plus a physics step) over N live components.
static void BM_SceneFrameHooks(benchmark::State& state) {
    eng::Engine::reset();
    for (int i = 0; i < state.range(0); ++i) eng::createObject("o").addComponent<Ticker>();
    auto& loop = eng::Loop::instance();
    for (auto _ : state) loop.step(0.02f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    eng::Engine::reset();
}
BENCHMARK(BM_SceneFrameHooks)->Arg(1000)->Arg(10000);

// Instantiating and destroying a 10-object template with cross references.
static void BM_SceneInstantiateTree(benchmark::State& state) {
    eng::Engine::reset();
    auto& scene = eng::Scene::instance();
    eng::Object& root = scene.createTemplate("Root");
    Linked& first = root.addComponent<Linked>();
    for (int i = 0; i < 9; ++i) {
        eng::Object& child = scene.createTemplate("Child");
        child.setParent(&root);
        Linked& l = child.addComponent<Linked>();
        l.target = root;
        l.point = child.transform();
        first.peers.emplace_back(l);
    }
    for (auto _ : state) {
        eng::Object& copy = eng::instantiate(root);
        eng::destroyImmediate(copy);
    }
    eng::Engine::reset();
}
BENCHMARK(BM_SceneInstantiateTree);

// Moving a root and reading the world position of a leaf four levels down.
static void BM_TransformDeepRead(benchmark::State& state) {
    eng::Engine::reset();
    eng::Object* parent = &eng::createObject("0");
    eng::Object& root = *parent;
    for (int i = 0; i < 4; ++i) {
        eng::Object& child = eng::createObject("n");
        child.setParent(parent, false);
        child.transform().setLocalPosition({1, 0, 0});
        child.transform().setLocalRotation(eng::euler(0, 15, 0));
        parent = &child;
    }
    float x = 0;
    for (auto _ : state) {
        x += 0.001f;
        root.transform().setPosition({x, 0, 0});
        benchmark::DoNotOptimize(parent->transform().position());
    }
    eng::Engine::reset();
}
BENCHMARK(BM_TransformDeepRead);
