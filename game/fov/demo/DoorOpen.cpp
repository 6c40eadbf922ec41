/*
 * Runs the door as a two-state cycle in which one timer serves both waits and currentDistance
 * records how far the door has slid. A full slide takes 1 / speed seconds whatever the distance:
 * moveDistance 2 at speed 0.5 moves 1 unit per second for 2 seconds.
 */
#include "game/fov/demo/DoorOpen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Loop.h"
#include "engine/scene/Object.h"

namespace game {

void DoorOpen::Validate() {
    moveDistance = std::max(moveDistance, 0.0f);
    speed = std::max(speed, 0.0f);
    delayInCloseState = std::max(delayInCloseState, 0.0f);
    delayInOpenState = std::max(delayInOpenState, 0.0f);
}

void DoorOpen::start() { directionRate = reverseDirection ? 1.0f : -1.0f; }

void DoorOpen::update() {
    const float dt = eng::Time::deltaTime();
    timer += dt;
    const float step = moveDistance * speed * dt * directionRate;
    eng::Transform& t = transform();
    if (!doorIsOpen && timer >= delayInCloseState) {
        t.setPosition(t.position() + t.forward() * step);
        currentDistance += std::fabs(step);
        // The last step may overshoot, but the excess stays in currentDistance, so the way back
        // covers it too and the door does not drift.
        if (currentDistance >= moveDistance) {
            doorIsOpen = true;
            timer = 0.0f;
        }
    } else if (doorIsOpen && timer >= delayInOpenState) {
        t.setPosition(t.position() - t.forward() * step);
        currentDistance -= std::fabs(step);
        if (currentDistance <= 0.0f) {
            doorIsOpen = false;
            timer = 0.0f;
        }
    }
}

} // namespace game
