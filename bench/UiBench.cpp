// UI raycasts over a full screen of buttons, layout rebuilds of a long list, and animators
// advancing each frame.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Ui.h"

using namespace eng;

namespace {

// Makes a root object with the canvas, its scaler and the raycaster. The benchmarks hang their
// items under the returned canvas through its object().
Canvas& canvas() {
    Object& o = createObject("Canvas");
    auto& c = o.addComponent<Canvas>();
    o.addComponent<CanvasScaler>();
    o.addComponent<GraphicRaycaster>();
    return c;
}

// Puts both anchors and the pivot at the same corner, so the position is a plain offset from the
// parent's corner and the size delta is the full size. Callers can then place items by simple
// arithmetic.
RectTransform& rect(Object& parent, glm::vec2 at, glm::vec2 size) {
    Object& o = createObject("Item");
    o.setParent(&parent, false);
    auto& r = o.addComponent<RectTransform>();
    r.setAnchors({0, 0}, {0, 0});
    r.setPivot({0, 0});
    r.setSizeDelta(size);
    r.setAnchoredPosition(at);
    return r;
}

// A grid of buttons with images covering the screen; one raycast per iteration.
void BM_UiRaycastAll(benchmark::State& state) {
    Engine::reset();
    Canvas& c = canvas();
    const int side = static_cast<int>(state.range(0));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // The cells tile a 1125 by 2200 area without gaps. With side = 10 each is 112.5 by
            // 220, and the last column runs from 1012.5 to 1125. The float constants keep the
            // divisions from truncating.
            RectTransform& r = rect(c.object(), {x * 1125.0f / side, y * 2200.0f / side}, {1125.0f / side, 2200.0f / side});
            r.object().addComponent<Image>();
            r.object().addComponent<Button>();
        }
    Ui& ui = Ui::instance();
    float px = 0;
    for (auto _ : state) {
        // Steps the pointer across the screen so that successive raycasts hit different columns:
        // 37, 74 and so on up to 1110, then back to 0. The height stays at 1000, which is row 4 of
        // 10 or row 13 of 30.
        px = px > 1100 ? 0 : px + 37;
        benchmark::DoNotOptimize(ui.raycastAll({px, 1000}));
    }
    // Counts every button on the canvas for each raycast, not the hits, so the rates for the two
    // grid sizes compare cost per button.
    state.SetItemsProcessed(state.iterations() * side * side);
    Engine::reset();
}
BENCHMARK(BM_UiRaycastAll)->Arg(10)->Arg(30);

// A vertical list of rows rebuilt from scratch.
void BM_UiLayoutRebuild(benchmark::State& state) {
    Engine::reset();
    Canvas& c = canvas();
    RectTransform& list = rect(c.object(), {0, 0}, {1125, 2200});
    list.object().addComponent<VerticalLayoutGroup>().childControlWidth = true;
    // All rows start at the same position, and spreading them out is left to the layout group.
    for (int i = 0; i < state.range(0); ++i) rect(list.object(), {0, 0}, {100, 40});
    // The rebuild is called directly, so no loop step is needed and no other frame work is timed.
    for (auto _ : state) LayoutRebuilder::forceRebuildLayoutImmediate(list);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::reset();
}
BENCHMARK(BM_UiLayoutRebuild)->Arg(20)->Arg(200);

// Animators on a walking loop with an event, advanced one frame per iteration.
void BM_AnimatorFrame(benchmark::State& state) {
    Engine::reset();
    // One controller serves all the animators. On the base layer, run_forward above 0.1 leads to
    // Run from any state and below 0.1 leads back to Idle. canTransitionToSelf is false so that
    // Run isn't entered again on each frame while the value stays high. The hit trigger is never
    // set here, so the second layer adds only its idle cost.
    const auto controller = AnimatorController::fromJson(nlohmann::json::parse(R"({"name": "Unit",
        "parameters": [{"name": "run_forward", "type": "float"}, {"name": "hit", "type": "trigger"}],
        "layers": [{"name": "Base", "states": [
            {"name": "Idle", "length": 1, "loop": true},
            {"name": "Run", "length": 0.6, "loop": true,
             "transitions": [{"to": "Idle", "conditions": [{"parameter": "run_forward", "mode": "less", "threshold": 0.1}]}]}],
          "anyState": [{"to": "Run", "canTransitionToSelf": false,
                        "conditions": [{"parameter": "run_forward", "mode": "greater", "threshold": 0.1}]}]},
          {"name": "Hit Layer", "weight": 0, "states": [{"name": "None"}, {"name": "Hit", "length": 0.3,
             "transitions": [{"to": "None", "exitTime": 1}]}],
           "anyState": [{"to": "Hit", "conditions": [{"parameter": "hit"}]}]}]})"), "bench");
    std::vector<Animator*> animators;
    for (int i = 0; i < state.range(0); ++i) {
        auto& a = createObject("Unit").addComponent<Animator>();
        a.setController(controller);
        animators.push_back(&a);
    }
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // Each animator runs for 60 frames and rests for 30, shifted by its index so that they
        // don't all switch on the same frame. Animator 0 gets 1 at frame 59, 0 at frame 60 and 1
        // again at frame 90. The value is set before the step so that the same frame sees it.
        for (size_t i = 0; i < animators.size(); ++i) animators[i]->setFloat("run_forward", ((frame + i) % 90 < 60) ? 1.0f : 0.0f);
        Loop::instance().step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::reset();
}
BENCHMARK(BM_AnimatorFrame)->Arg(50)->Arg(500);

} // namespace
