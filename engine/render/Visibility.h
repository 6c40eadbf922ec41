#pragma once
// The visibility pass of phase 8: each frame every renderer's world bounds are tested against the
// enabled cameras; a renderer that became visible to some camera, or invisible to all, has its
// object's components told through their became-visible/invisible hooks. Without a camera nothing is
// visible. A renderer that is disabled or on an inactive object counts as unseen.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Handle.h"

namespace eng {

class Renderer;

class Visibility : public Subsystem {
public:
    static constexpr int kStepOrder = 100;

    static Visibility& instance() { return Engine::get<Visibility>(); }

    Visibility();
    ~Visibility() override;

    // Called by each renderer at creation.
    void track(Renderer& renderer);
    // Runs the pass now (the loop runs it in phase 8).
    void update();

private:
    std::vector<Handle<Renderer>> renderers_;
    int step_ = 0;
};

} // namespace eng
