/*
 * Turns a running clock into begin, apply, restart and complete calls on a subclass. Control
 * enters through advance, seek or finishNow; seek finds the loop that the time falls in, closes
 * the previous one and shows the new position. Any of those hooks may end the tween, so over() is
 * tested again after them. Once finished_ or killed_ is set, these entry points do nothing more.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ExceptionText.h"
#include "engine/core/Log.h"

namespace eng::detail {

TweenCore& TweenCore::root() {
    TweenCore* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

double TweenCore::length() const {
    // Zero and negative counts both measure as one loop.
    const double loopsCounted = loops > 1 ? loops : 1;
    return std::max(0.0f, delay) + loopDuration() * loopsCounted;
}

bool TweenCore::advance(double dt) {
    if (over()) return true;
    clock_ += std::max(0.0, dt);
    return seek(clock_);
}

bool TweenCore::seek(double time) {
    if (over()) return true;
    if (time + kTweenTimeEpsilon < delay) return false;
    if (!begun_) {
        begun_ = true;
        begin();
        if (over()) return true;
    }
    const double d = loopDuration();
    if (d <= kTweenTimeEpsilon) {
        apply(d);
        if (!over()) complete();
        return true;
    }
    const bool forever = loops < 0 && !parent_;
    // The count is out of reach when looping forever; k is capped one below it, which also keeps
    // the cast in range.
    const int64_t count = forever ? std::numeric_limits<int64_t>::max() : std::max(loops, 1);
    const double local = std::max(0.0, time - delay);
    // With delay 1, loop duration 2 and time 5.5, local is 4.5 and k is 2: loop 0 is shown at its
    // end, then loop 2 at 0.5.
    const double whole = std::floor((local + kTweenTimeEpsilon) / d);
    const int64_t k = whole >= 9.0e18 ? std::numeric_limits<int64_t>::max() - 1 : static_cast<int64_t>(whole);
    if (k > loop_) {
        apply(d);  // the running loop ends
        if (over()) return true;
        if (k >= count) {
            complete();
            return true;
        }
        // Loops passed over entirely within one step are not replayed.
        loop_ = k;
        restart();
        if (over()) return true;
    }
    apply(std::max(0.0, local - static_cast<double>(loop_) * d));
    return over();
}

void TweenCore::finishNow() {
    if (over()) return;
    if (!begun_) {
        begun_ = true;
        begin();
        if (over()) return;
    }
    apply(loopDuration());
    if (!over()) complete();
}

void TweenCore::complete() {
    // Set before the callback, so a kill or finishNow from inside it returns at once.
    finished_ = true;
    if (onComplete) {
        // The copy stays valid if the callback reassigns onComplete.
        const auto fn = onComplete;
        runGuarded(fn);
    }
    release();
}

void TweenCore::abandon() {
    if (over()) return;
    killed_ = true;
    release();
}

// begun_ stays true, so begin() does not run again and the start values already read are kept.
void TweenCore::rewind() {
    loop_ = 0;
    finished_ = false;
    rewindValues();
}

Task<void> TweenCore::completion() {
    if (over()) {
        CompletionSource<void> ended;
        ended.trySet();
        return ended.task();
    }
    // Created on first request; release() resolves it on completion and on abandon alike.
    if (!done_) done_.emplace();
    return done_->task();
}

float TweenCore::progress(double loopTime) const {
    const double d = loopDuration();
    if (d <= kTweenTimeEpsilon) return 1.0f;
    return static_cast<float>(std::clamp(loopTime / d, 0.0, 1.0));
}

void TweenCore::release() {
    if (done_) done_->trySet();
}

void TweenCore::runGuarded(const std::function<void()>& fn) {
    try {
        fn();
    } catch (...) {
        Log::error(describeCurrentException());
    }
}

} // namespace eng::detail
