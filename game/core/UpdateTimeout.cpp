/*
 * Answers true once the time since the last firing reaches the period, re-arming through activate
 * first.
 */
#include "game/core/UpdateTimeout.h"

#include "engine/core/Loop.h"

namespace game {

void UpdateTimeout::Drop() { lastTimeActivate_ = eng::Time::time(); }

bool UpdateTimeout::checkAndActivate() {
    if (eng::Time::time() - lastTimeActivate_ >= _timeout) {
        activate();
        return true;
    }
    return false;
}

} // namespace game
