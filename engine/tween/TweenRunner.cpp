/*
 * Owns the running tweens and advances them once per frame from a step registered with the Loop.
 * New tweens wait in added_ and move to running_ when the next pass opens. Callbacks can add or
 * kill tweens during the pass, so the walk goes by index and inPass_ keeps prune() from erasing
 * under it.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <utility>

#include "engine/core/ExceptionText.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace eng {

namespace {
// A tween given a parent after add() fails this test too, so the runner drops it and leaves it to
// the parent.
bool runsOnItsOwn(const std::shared_ptr<detail::TweenCore>& t) { return !t->over() && !t->parent(); }
} // namespace

TweenRunner::TweenRunner() { step_ = Loop::instance().addStep(Phase::Tweens, 0, [this] { runFrame(); }); }

TweenRunner::~TweenRunner() {
    // Looked up with find, since the Loop may already be gone at shutdown.
    if (Loop* loop = Engine::find<Loop>()) loop->removeStep(step_);
}

void TweenRunner::add(std::shared_ptr<detail::TweenCore> tween) {
    if (tween) added_.push_back(std::move(tween));
}

void TweenRunner::kill(detail::TweenCore& tween, bool complete) {
    detail::TweenCore& root = tween.root();
    if (root.over()) return;
    if (complete && root.alive()) {
        try {
            root.finishNow();
        } catch (...) {
            Log::error(describeCurrentException());
        }
    }
    // Ends a root that was not completed, or whose completion threw; after a normal finish it is
    // already over.
    root.abandon();
    prune();
}

int TweenRunner::killTarget(const void* id, bool complete) {
    if (!id) return 0;
    // A snapshot: completing runs callbacks, which may start or end tweens.
    std::vector<std::shared_ptr<detail::TweenCore>> hits;
    for (const auto* list : {&running_, &added_})
        for (const auto& t : *list)
            if (runsOnItsOwn(t) && t->touches(id)) hits.push_back(t);
    int count = 0;
    for (const auto& t : hits) {
        // A callback of an earlier hit may have ended this one; it is then not counted.
        if (t->over()) continue;
        kill(*t, complete);
        ++count;
    }
    return count;
}

void TweenRunner::prune() {
    std::erase_if(added_, [](const auto& t) { return !runsOnItsOwn(t); });
    // During the pass the walk over running_ sweeps it at its end.
    if (!inPass_) std::erase_if(running_, [](const auto& t) { return !runsOnItsOwn(t); });
}

size_t TweenRunner::runningCount() const {
    size_t n = 0;
    for (const auto* list : {&running_, &added_})
        n += static_cast<size_t>(std::count_if(list->begin(), list->end(), runsOnItsOwn));
    return n;
}

void TweenRunner::runFrame() {
    std::erase_if(running_, [](const auto& t) { return !runsOnItsOwn(t); });
    running_.insert(running_.end(), std::make_move_iterator(added_.begin()), std::make_move_iterator(added_.end()));
    added_.clear();
    const Clock& clock = Loop::instance().clock();
    inPass_ = true;
    // Index-based: tweens started by callbacks go to added_, never into this walk.
    for (size_t i = 0; i < running_.size(); ++i) {
        // The copied pointer keeps the tween alive through its own callbacks.
        const std::shared_ptr<detail::TweenCore> t = running_[i];
        if (!runsOnItsOwn(t)) continue;
        if (!t->alive()) {
            t->abandon();
            continue;
        }
        try {
            t->advance(t->unscaled ? clock.unscaledDeltaTime : clock.deltaTime);
        } catch (...) {
            // A target whose setter throws would throw every frame: the tween ends here.
            Log::error(describeCurrentException());
            t->abandon();
        }
    }
    inPass_ = false;
    // Sweeps what ended during the pass, including kills whose prune() skipped running_.
    std::erase_if(running_, [](const auto& t) { return !runsOnItsOwn(t); });
}

} // namespace eng
