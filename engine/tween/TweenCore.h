#pragma once
// The timeline every tween and sequence shares: delay, loops, ease setting, completion callback
// and the awaitable completion. seek(time) moves it to a time since its start; a subclass says
// what a position inside one loop means for its values.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"

namespace eng::detail {

// Times closer than this count as reached: float frame steps must not miss an end by rounding.
inline constexpr double kTweenTimeEpsilon = 1e-6;

class TweenCore {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    float delay = 0.0f;
    int loops = 1;  // below 0: forever (once when inside a sequence)
    Ease ease = kDefaultEase;
    bool unscaled = false;
    std::function<void()> onComplete;

    TweenCore* parent() const { return parent_; }
    void setParent(TweenCore* parent) { parent_ = parent; }
    TweenCore& root();
    bool begun() const { return begun_; }
    bool finished() const { return finished_; }
    bool killed() const { return killed_; }
    bool over() const { return finished_ || killed_; }

    // Every target still exists.
    virtual bool alive() const = 0;
    // Animates (or holds a tween that animates) the target at this address.
    virtual bool touches(const void* id) const = 0;
    // Length of one loop, in seconds.
    virtual double loopDuration() const = 0;
    // Delay plus every loop; a tween looping forever counts one loop.
    double length() const;

    // Root tweens: advances the own clock by dt and seeks there. True once over.
    bool advance(double dt);
    // Moves to `time` seconds since the start, delay included. True once over.
    bool seek(double time);
    // Jumps to the end: the remaining values and callbacks in order, then completion.
    void finishNow();
    // Ends without any callback; awaiters, nested ones included, are released.
    virtual void abandon();
    // Back to the start of the first loop, for a sequence that starts a new loop.
    void rewind();

    // Resolves when the tween ends in any way.
    Task<void> completion();

protected:
    // Once, when the delay is over: start values are read here.
    virtual void begin() {}
    // Shows the position loopTime (seconds, within [0, loopDuration]) of the running loop.
    virtual void apply(double loopTime) = 0;
    // A new loop starts.
    virtual void restart() {}
    // Shows the start values again (after rewind).
    virtual void rewindValues() = 0;
    // Linear progress of a position inside one loop, in [0, 1].
    float progress(double loopTime) const;
    void release();
    // Runs a callback; an escaping exception is logged and the tween goes on.
    static void runGuarded(const std::function<void()>& fn);

private:
    void complete();

    TweenCore* parent_ = nullptr;
    double clock_ = 0.0;
    int64_t loop_ = 0;
    bool begun_ = false;
    bool finished_ = false;
    bool killed_ = false;
    std::optional<CompletionSource<void>> done_;
};

} // namespace eng::detail
