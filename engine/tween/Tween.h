#pragma once
// Weak handles on running tweens and sequences, with the settings that chain after creation:
//   tween::to(localScaleOf(t), glm::vec3(1.07f), 0.15f).setEase(Ease::OutBack).setDelay(0.1f);
// A handle whose tween has ended does nothing and reads as inactive. A tween inside a sequence is
// controlled through its sequence: kill and complete act on the whole sequence. Settings belong
// before a tween joins a sequence, since the sequence places it by its length.
#include <functional>
#include <memory>

#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace eng {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    Tween& setEase(Ease ease);
    Tween& setDelay(float seconds);
    // Runs count times; below 0 forever (inside a sequence: once).
    Tween& setLoops(int count);
    // Advances by unscaled time, untouched by the time scale.
    Tween& setUnscaled(bool unscaled = true);
    // Runs once, when the tween reaches its end (never when it is killed or its target dies).
    Tween& onComplete(std::function<void()> callback);

    // Ends the tween; with complete, it first jumps to its end and runs its callbacks.
    void kill(bool complete = false);
    void complete() { kill(true); }

    // Running (or waiting for its delay): not ended, and every target still there.
    bool isActive() const;
    // Resolves when the tween ends: completed, killed or with its target destroyed.
    Task<void> completion() const;

    std::shared_ptr<detail::TweenCore> core() const { return core_.lock(); }

protected:
    std::weak_ptr<detail::TweenCore> core_;
};

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

    // After everything so far.
    Sequence& append(const Tween& tween);
    // At the start of the last tween or interval placed.
    Sequence& join(const Tween& tween);
    // At `at` seconds from the sequence's start.
    Sequence& insert(float at, const Tween& tween);
    // A pause after everything so far.
    Sequence& interval(float seconds);
    // A callback after everything so far, or at `at` seconds.
    Sequence& callback(std::function<void()> fn);
    Sequence& insertCallback(float at, std::function<void()> fn);

    // Length of one loop so far, in seconds.
    float duration() const;

    Sequence& setDelay(float seconds) { return static_cast<Sequence&>(Tween::setDelay(seconds)); }
    Sequence& setLoops(int count) { return static_cast<Sequence&>(Tween::setLoops(count)); }
    Sequence& setUnscaled(bool unscaled = true) { return static_cast<Sequence&>(Tween::setUnscaled(unscaled)); }
    Sequence& onComplete(std::function<void()> callback) {
        return static_cast<Sequence&>(Tween::onComplete(std::move(callback)));
    }
};

} // namespace eng
