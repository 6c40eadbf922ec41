/*
 * Moves a cone's object frame by frame, either sliding between two points or turning through a
 * list of steps.
 */
#include "game/fov/demo/MovementCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Loop.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Object.h"

namespace game {

void MovementCamera::update() {
    const eng::Transform* target = (moveToFirstPoint ? point1 : point2).get();
    if (!target) return;
    eng::Transform& t = transform();
    if (std::fabs(t.position().x - target->position().x) < 1.0f) {
        moveToFirstPoint = !moveToFirstPoint;
        return;
    }
    // Positive speed goes along local right toward point1 and against it toward point2, so for an
    // unrotated object point1 has to lie at the greater x.
    const float step = (moveToFirstPoint ? speed : -speed) * eng::Time::deltaTime();
    t.setPosition(t.position() + t.right() * step);
}

void MovementCamera2D::update() {
    const size_t steps = std::min(delays.size(), angles.size());
    if (steps == 0) return;
    const float dt = eng::Time::deltaTime();
    // Delay and angle are set together below, and testing the delay first puts the wait before the
    // turn. An angle of 30 at speed 10 then takes 3 seconds.
    if (timerDelay > 0.0f) {
        timerDelay -= dt;
        return;
    }
    if (currentAngle > 0.0f) {
        const float turn = speed * dt;
        const float sign = currentStep % 2 == 1 ? 1.0f : -1.0f;
        eng::Transform& t = transform();
        t.setRotation(t.rotation() * eng::angleAxis(sign * turn, eng::kForward));
        currentAngle -= turn;
        return;
    }
    currentStep = currentStep + 1 >= static_cast<int>(steps) ? 0 : currentStep + 1;
    currentAngle = angles[static_cast<size_t>(currentStep)];
    timerDelay = delays[static_cast<size_t>(currentStep)];
}

} // namespace game
