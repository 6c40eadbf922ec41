#pragma once
// A countdown model: the seconds left at construction, counted down in game time.
#include <functional>

namespace game {

class TimerView;

class TimerData {
public:
    TimerData(float timeLeft, std::function<void()> onFinish);

    // Run when the countdown reaches zero; may be empty.
    std::function<void()> onTimeeFinish;

    // May be negative once the time is over.
    float timeLeftActual() const;

protected:
    friend class TimerView;
    float timeLeftInit;
    float timeInit;
};

} // namespace game
