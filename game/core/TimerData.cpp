/*
 * Derives the time left from the clock on request, so nothing has to tick it.
 */
#include "game/core/TimerData.h"

#include "engine/core/Loop.h"

namespace game {

TimerData::TimerData(float timeLeft, std::function<void()> onFinish)
    : onTimeeFinish(std::move(onFinish)), timeLeftInit(timeLeft), timeInit(eng::Time::time()) {}

// 10 s created at game time 5 leaves 7 at time 8.
float TimerData::timeLeftActual() const { return timeLeftInit - (eng::Time::time() - timeInit); }

} // namespace game
