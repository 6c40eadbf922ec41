#pragma once
// The frame loop on the virtual clock. A frame runs nine phases in a fixed order; engine services
// add their work to a phase as steps, ordered by `order`, then by registration.
//   1 Clocks (clocks, input, UI pointer)   2 Physics (once per fixed step)   3 Frame hooks
//   4 Tweens   5 Continuations   6 Animator   7 Late hooks   8 Render (audio, visibility, layout)
//   9 Destroy pass
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

enum class Phase : int { Clocks = 1, Physics, Frame, Tweens, Continuations, Animator, Late, Render, Destroy };

// Clock state, fixed at the start of each frame. Times in seconds, float32 as the game sees them.
struct Clock {
    float time = 0;               // scaled game time
    float deltaTime = 0;          // this frame's scaled delta
    float unscaledTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float fixedTime = 0;          // game time of the current fixed step
    int64_t frameCount = 0;       // frames started so far; the running frame's number
    double fixedAccumulator = 0;  // game time not yet consumed by fixed steps
    int64_t utcBaseTicks = 0;     // UTC at unscaled time 0, 100 ns ticks since 0001-01-01
    int64_t unscaledTicks = 0;    // unscaled time in exact ticks, for utcNow()
    int64_t zoneOffsetTicks = 0;  // local zone minus UTC
};

class Loop : public Subsystem {
public:
    using Step = std::function<void()>;
    using PauseListener = std::function<void(bool paused)>;
    using QuitListener = std::function<void()>;

    static Loop& instance() { return Engine::get<Loop>(); }

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }

    // Adds a step to a phase; returns an id for removeStep.
    int addStep(Phase phase, int order, Step step);
    void removeStep(int id);

    int addPauseListener(PauseListener listener);
    int addQuitListener(QuitListener listener);
    void removeListener(int id);

    // Runs one frame of dt seconds of unscaled time (unclamped; any dt in tests).
    void step(float dt);
    // Runs frames of dt until `seconds` of unscaled time have passed.
    void run(float seconds, float dt = 1.0f / 60.0f);

    void setPaused(bool paused);
    bool paused() const { return paused_; }
    void quit();
    bool quitRequested() const { return quitRequested_; }
    // The phase being run, or 0 between frames.
    int currentPhase() const { return currentPhase_; }

private:
    struct Entry {
        int id;
        int order;
        int64_t seq;
        Step fn;
    };
    void runPhase(Phase phase);

    Clock clock_;
    std::vector<Entry> phases_[10];
    std::vector<std::pair<int, PauseListener>> pauseListeners_;
    std::vector<std::pair<int, QuitListener>> quitListeners_;
    int nextId_ = 1;
    int64_t nextSeq_ = 0;
    bool paused_ = false;
    bool quitRequested_ = false;
    int currentPhase_ = 0;
};

// Convenience reads of the clock.
namespace Time {
inline const Clock& clock() { return Loop::instance().clock(); }
inline float time() { return clock().time; }
inline float deltaTime() { return clock().deltaTime; }
inline float unscaledTime() { return clock().unscaledTime; }
inline float unscaledDeltaTime() { return clock().unscaledDeltaTime; }
inline float timeScale() { return clock().timeScale; }
inline float fixedDeltaTime() { return clock().fixedDeltaTime; }
inline int64_t frameCount() { return clock().frameCount; }
void setTimeScale(float scale);
void setFixedDeltaTime(float step);
// UTC now as 100 ns ticks since 0001-01-01: the base plus the exact unscaled time run so far.
int64_t utcNowTicks();
void setUtcNowTicks(int64_t ticks);
int64_t zoneOffsetTicks();
void setZoneOffsetTicks(int64_t ticks);
} // namespace Time

} // namespace eng
