/*
 * Times one action from arrival: reachTime is set once, and the end test counts from it.
 */
#include "game/units/AIActionTarget.h"

#include "engine/core/Loop.h"
#include "game/units/Unit.h"

namespace game {

AIActionTarget::AIActionTarget(Unit& owner) : unit(owner), startTime(eng::Time::time()) {}

std::optional<float> AIActionTarget::activeActionTime() const {
    if (!reachTime) return std::nullopt;
    return eng::Time::time() - *reachTime;
}

// Without a target position the first check counts as arrival and starts the wait.
bool AIActionTarget::CheckReachTarget() {
    if (!targetPosition) MarkWayReached(false);
    return reached();
}

void AIActionTarget::MarkWayReached(bool isPathFail) {
    (void)isPathFail;
    // A repeated arrival neither restarts the wait nor repeats the callback.
    if (reachTime) return;
    reachTime = eng::Time::time();
    if (actionOnReach) actionOnReach(*this);
}

bool AIActionTarget::CheckEnd() const {
    const auto t = activeActionTime();
    return t && *t >= waitOnReach;
}

void AIActionTarget::MarkAsEnd() {
    if (actionOnEnd) actionOnEnd(*this);
}

} // namespace game
