#pragma once
// Runs every tween in phase 4 of the frame: each advances by the frame's scaled delta, or the
// unscaled one when it asks for it. A tween whose target is gone dies without callbacks; kill
// ends tweens by target, with or without completing them first.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenCore.h"

namespace eng {

class TweenRunner : public Subsystem {
public:
    static TweenRunner& instance() { return Engine::get<TweenRunner>(); }

    TweenRunner();
    ~TweenRunner() override;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // Starts running a new tween from the next phase 4 on.
    void add(std::shared_ptr<detail::TweenCore> tween);
    // Ends one tween (nested ones end their whole sequence). With complete, and while every target
    // lives, it first jumps to its end with its callbacks.
    void kill(detail::TweenCore& tween, bool complete);
    // Ends every running tween or sequence that animates the target at this address; the count.
    int killTarget(const void* id, bool complete);
    // Tweens and sequences running on their own (not counting those inside sequences).
    size_t runningCount() const;

private:
    void runFrame();
    // Drops ended tweens, so that kills between frames leave nothing behind.
    void prune();

    std::vector<std::shared_ptr<detail::TweenCore>> running_;
    std::vector<std::shared_ptr<detail::TweenCore>> added_;  // wait for the next pass
    int step_ = 0;
    bool inPass_ = false;
};

} // namespace eng
