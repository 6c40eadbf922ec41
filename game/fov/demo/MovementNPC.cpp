/*
 * Drives both patrolling guards as state machines advanced by update. A guard leaves Idle when its
 * wait is over, turns in Rotates, walks in Move and returns to Idle with the stop's waiting time;
 * the 3D guard may pass through LookAt first. The path index, current target and delay timer carry
 * the patrol from one state to the next.
 */
#include "game/fov/demo/MovementNPC.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Loop.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vectors.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "game/fov/MainFOVGenerator2D.h"
#include "game/fov/demo/PointAI.h"

namespace game {

void MovementAnimation::Walk(eng::Animator* animator, float movementSpeed) {
    if (!animator) return;
    // The default movement speed of 3 gives a WalkSpeed of 2. The opposite trigger is cleared
    // before the new one is set, so a leftover Stop cannot cut the walk short.
    animator->setFloat("WalkSpeed", movementSpeed / 1.5f);
    animator->resetTrigger("Stop");
    animator->setTrigger("Walk");
}

void MovementAnimation::Idle(eng::Animator* animator) {
    if (!animator) return;
    animator->resetTrigger("Walk");
    animator->setTrigger("Stop");
}

namespace {
// Counts the wait down; once it is over, takes the next point of the path (wrapping to the first)
// and says so.
bool WaitThenTakeNextPoint(float dt, float& delayTimer, int& currentStep, eng::Handle<PointAI>& currentTarget,
                           const std::vector<eng::Handle<PointAI>>& path) {
    // The timer starts at 0, so the first point is taken on the first update. From step -1, a path
    // of three points gives 0, 1, 2, 0.
    delayTimer -= dt;
    if (delayTimer > 0.0f || path.empty()) return false;
    currentStep = currentStep + 1 >= static_cast<int>(path.size()) ? 0 : currentStep + 1;
    currentTarget = path[static_cast<size_t>(currentStep)];
    return true;
}
} // namespace

// ---- 3D ----

void MovementNPC::awake() {
    animator = getComponent<eng::Animator>();
    if (movementPath.empty()) setEnabled(false);
}

void MovementNPC::start() {
    currentStep = -1;
    currentState = State::Idle;
}

float MovementNPC::FlatDistance(glm::vec3 target) const {
    glm::vec3 d = target - transform().position();
    d.y = 0.0f;
    return glm::length(d);
}

// Height is ignored, so a higher or lower target does not tilt the guard. The turn runs at full
// speed from an angle of 10 up and slows below that: at 5 the factor is 0.5, or 45 per second with
// the default rotationSpeed. The floor of 0.2 keeps the last part from slowing to a crawl.
bool MovementNPC::TurnTowards(glm::vec3 target, float dt) {
    eng::Transform& t = transform();
    glm::vec3 to = target - t.position();
    to.y = 0.0f;
    const float a = eng::signedAngle(t.forward(), to, t.up());
    const float size = std::fabs(a);
    if (size > 1.0f && FlatDistance(target) > 0.2f) {
        const float f = size >= 10.0f ? 1.0f : std::max(size / 10.0f, 0.2f);
        const float turn = dt * f * rotationSpeed * (a < 0.0f ? -1.0f : 1.0f);
        t.setRotation(eng::angleAxis(turn, t.up()) * t.rotation());
        return false;
    }
    return true;
}

void MovementNPC::update() {
    const float dt = eng::Time::deltaTime();
    PointAI* point = currentTarget.get();
    switch (currentState) {
        case State::Idle:
            // The point read above is still the old stop in this frame; Rotates picks up the new
            // one on the next update.
            if (WaitThenTakeNextPoint(dt, delayTimer, currentStep, currentTarget, movementPath))
                currentState = State::Rotates;
            break;
        case State::Rotates:
            if (!point || !TurnTowards(point->transform().position(), dt)) break;
            // TurnTowards accepts a small remaining angle, but Move walks straight ahead without
            // steering. One degree off over 10 units would pass 0.17 beside the point, outside the
            // 0.1 arrival radius, so the facing is made exact here. Closer than 0.2 the direction
            // is too short to rely on and the facing is kept.
            if (FlatDistance(point->transform().position()) > 0.2f) {
                glm::vec3 to = point->transform().position() - transform().position();
                to.y = 0.0f;
                transform().setRotation(eng::lookRotation(to));
            }
            MovementAnimation::Walk(animator.get(), movementSpeed);
            currentState = State::Move;
            break;
        case State::LookAt:
            // The wait starts only once the turn is finished. If the look-at target has gone in
            // the meantime, the guard goes straight on to waiting.
            if (!point || (point->LookAt() && !TurnTowards(point->LookAt()->position(), dt))) break;
            delayTimer = point->Time();
            currentState = State::Idle;
            break;
        case State::Move:
            if (!point) break;
            if (FlatDistance(point->transform().position()) > 0.1f) {
                transform().setPosition(transform().position() + transform().forward() * (movementSpeed * dt));
                break;
            }
            MovementAnimation::Idle(animator.get());
            if (point->LookAt()) {
                currentState = State::LookAt;
            } else {
                delayTimer = point->Time();
                currentState = State::Idle;
            }
            break;
    }
}

// ---- 2D ----

void MovementNPC2D::awake() {
    animator = getComponent<eng::Animator>();
    spriteRenderer = getComponent<eng::SpriteRenderer>();
    if (movementPath.empty()) setEnabled(false);
}

void MovementNPC2D::start() {
    currentStep = -1;
    currentState = State::Idle;
}

void MovementNPC2D::update() {
    const float dt = eng::Time::deltaTime();
    PointAI* point = currentTarget.get();
    eng::Transform& t = transform();
    switch (currentState) {
        case State::Idle:
            if (WaitThenTakeNextPoint(dt, delayTimer, currentStep, currentTarget, movementPath))
                currentState = State::Rotates;
            break;
        case State::Rotates:
            if (!point) break;
            // The flip chosen here also sets the walking direction in Move, so sprite, cone and
            // movement agree for the whole leg. An equal x counts as not flipped, and Move then
            // ends at once.
            isFlipped = point->transform().position().x < t.position().x;
            if (eng::SpriteRenderer* sprite = spriteRenderer.get()) sprite->flipX = isFlipped;
            if (MainFOVGenerator2D* gen = generatorFOV.get()) gen->SetFlip(isFlipped);
            MovementAnimation::Walk(animator.get(), movementSpeed);
            currentState = State::Move;
            break;
        case State::Move: {
            if (!point) break;
            const float targetX = point->transform().position().x;
            // Only x decides arrival; the guard keeps its own y and z whatever the point's are.
            if (std::fabs(t.position().x - targetX) > 0.1f) {
                const float step = (isFlipped ? -movementSpeed : movementSpeed) * dt;
                t.setPosition(t.position() + glm::vec3(step, 0.0f, 0.0f));
                break;
            }
            MovementAnimation::Idle(animator.get());
            delayTimer = point->Time();
            currentState = State::Idle;
            break;
        }
    }
}

} // namespace game
