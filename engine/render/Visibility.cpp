/*
 * Once a frame tests the tracked renderers' world bounds against the cameras and tells an object's
 * components when the result differs from the stored visible_ flag. The list holds weak handles,
 * so destroyed renderers drop out at the next pass without unregistering.
 */
#include "engine/render/Visibility.h"

#include <algorithm>

#include "engine/core/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace eng {

Visibility::Visibility() {
    step_ = Loop::instance().addStep(Phase::Render, kStepOrder, [this] { update(); });
}

Visibility::~Visibility() {
    if (Loop* loop = Engine::find<Loop>()) loop->removeStep(step_);
}

void Visibility::track(Renderer& renderer) { renderers_.emplace_back(renderer); }


void Visibility::update() {
    std::erase_if(renderers_, [](const Handle<Renderer>& h) { return !h; });
    const std::vector<Camera*> cameras = Camera::allCameras();
    auto seen = [&](const Bounds& b) {
        return std::any_of(cameras.begin(), cameras.end(), [&](const Camera* c) { return c->frustumIntersects(b); });
    };
    // Hooks may create or destroy renderers; walk a copy.
    const std::vector<Handle<Renderer>> snapshot = renderers_;
    for (const Handle<Renderer>& h : snapshot) {
        Renderer* r = h.get();
        if (!r) continue;
        const bool now = r->isActiveAndEnabled() && seen(r->worldBounds());
        if (now == r->visible_) continue;
        // Stored before the hooks run, so a hook that reads isVisible() gets the new state.
        r->visible_ = now;
        Scene::instance().sendToObject(r->object(), now ? &Component::onBecameVisible : &Component::onBecameInvisible);
    }
}

} // namespace eng
