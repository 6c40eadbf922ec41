/*
 * Drives the frame: step advances the clock, then runs the phases, with Physics repeated or
 * skipped as the accumulated game time demands. Steps sit in one sorted list per phase and run
 * through guarded, as do the pause and quit listeners, so one that throws does not stop the rest.
 * Steps and listeners draw ids from one counter, so an id never names both.
 */
#include "engine/core/Loop.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace eng {

namespace {
// A step that throws is logged and the frame goes on.
template <class F>
void guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::error(std::string("Exception: ") + e.what());
    } catch (...) {
        Log::error("Exception: unknown");
    }
}
} // namespace

int Loop::addStep(Phase phase, int order, Step step) {
    auto& list = phases_[static_cast<int>(phase)];
    const int id = nextId_++;
    Entry e{id, order, nextSeq_++, std::move(step)};
    // The new entry has the highest seq, so it lands after those of equal order.
    auto pos = std::upper_bound(list.begin(), list.end(), e, [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
    list.insert(pos, std::move(e));
    return id;
}

void Loop::removeStep(int id) {
    for (auto& list : phases_) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->id == id) {
                // Keep the slot until the phase is over, so a running phase's iteration stays valid.
                it->fn = nullptr;
                return;
            }
        }
    }
}

int Loop::addPauseListener(PauseListener listener) {
    pauseListeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

int Loop::addQuitListener(QuitListener listener) {
    quitListeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void Loop::removeListener(int id) {
    std::erase_if(pauseListeners_, [id](auto& p) { return p.first == id; });
    std::erase_if(quitListeners_, [id](auto& p) { return p.first == id; });
}

void Loop::runPhase(Phase phase) {
    currentPhase_ = static_cast<int>(phase);
    auto& list = phases_[currentPhase_];
    // Steps added during the phase run from the next frame on; index-based since the list may grow.
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        if (list[i].fn) {
            // A step may remove itself, which clears the stored function, or add steps, which may
            // move the list; the copy keeps the running one alive.
            auto fn = list[i].fn;
            guarded(fn);
        }
    }
    std::erase_if(list, [](const Entry& e) { return !e.fn; });
}

void Loop::step(float dt) {
    Clock& c = clock_;
    c.frameCount++;
    c.unscaledDeltaTime = dt;
    c.unscaledTime += dt;
    // Rounded to whole ticks each frame and summed as integers, so UTC does not lose precision as
    // the float time grows; 1/60 s adds 166667.
    c.unscaledTicks += static_cast<int64_t>(std::llround(static_cast<double>(dt) * 1e7));
    c.deltaTime = dt * c.timeScale;
    c.time += c.deltaTime;

    runPhase(Phase::Clocks);
    // Every whole fixed step of accumulated game time runs, uncapped.
    c.fixedAccumulator += c.deltaTime;
    // The 1e-9 absorbs rounding error in the sum. At time scale 1, a dt of 0.05 with fixed steps
    // of 0.02 runs two and leaves 0.01, so the next such frame runs three.
    while (c.fixedDeltaTime > 0 && c.fixedAccumulator + 1e-9 >= c.fixedDeltaTime) {
        c.fixedAccumulator -= c.fixedDeltaTime;
        c.fixedTime += c.fixedDeltaTime;
        runPhase(Phase::Physics);
    }
    for (Phase p : {Phase::Frame, Phase::Tweens, Phase::Continuations, Phase::Animator, Phase::Late, Phase::Render,
                    Phase::Destroy})
        runPhase(p);
    currentPhase_ = 0;
}

void Loop::run(float seconds, float dt) {
    // The half-frame margin in the loop gives the nearest whole number of frames: 0.1 s at dt 0.03
    // runs 3.
    const float end = clock_.unscaledTime + seconds;
    while (clock_.unscaledTime + dt * 0.5f < end && !quitRequested_) step(dt);
}

void Loop::setPaused(bool paused) {
    paused_ = paused;
    auto snapshot = pauseListeners_;
    for (auto& [id, fn] : snapshot) guarded([&] { fn(paused); });
}

void Loop::quit() {
    if (quitRequested_) return;
    // Set before the listeners run, so a quit called from one returns at once.
    quitRequested_ = true;
    auto snapshot = quitListeners_;
    for (auto& [id, fn] : snapshot) guarded([&] { fn(); });
}

namespace Time {
void setTimeScale(float scale) { Loop::instance().clock().timeScale = scale < 0 ? 0 : scale; }
void setFixedDeltaTime(float step) {
    if (step > 0) Loop::instance().clock().fixedDeltaTime = step;
}
int64_t utcNowTicks() {
    const Clock& c = clock();
    return c.utcBaseTicks + c.unscaledTicks;
}
void setUtcNowTicks(int64_t ticks) {
    Clock& c = Loop::instance().clock();
    // Taking off the ticks already run makes utcNowTicks return exactly this value now and advance
    // from it with unscaled time.
    c.utcBaseTicks = ticks - c.unscaledTicks;
}
int64_t zoneOffsetTicks() { return clock().zoneOffsetTicks; }
void setZoneOffsetTicks(int64_t ticks) { Loop::instance().clock().zoneOffsetTicks = ticks; }
} // namespace Time

} // namespace eng
