/*
 * Plays one slow-motion shot at a time and restores normal play afterwards. Sequence decides
 * whether a shot may start, switches the cinematic mode on, picks a camera move by kill direction
 * and chance, and switches the mode off again. Aim sets where the camera should go while update
 * glides the holder there frame by frame. Waits and glides run on unscaled time because the game's
 * own clock is being slowed. A disposable handle per sequence tells a running shot that it has
 * been ended from outside.
 */
#include "game/level/CinematicController.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Tasks.h"
#include "game/units/ISpyField.h"
#include "game/units/Unit.h"

namespace game {

ENG_REGISTER_COMPONENT(CinematicController);

namespace {

constexpr float kCastRadius = 0.2f;
constexpr float kCastLength = 3.0f;
constexpr float kMinCameraDistance = 1.4f;
constexpr float kWallMargin = 0.05f;

float Range(float a, float b) { return eng::Random::instance().range(a, b); }
bool Chance(float chance) { return eng::Random::instance().value() < chance; }

// Highlights and HUDs of the mission field's units.
void SetUnitsMiscs(bool enable) {
    if (auto* field = eng::findObjectOfType<ISpyField>())
        for (Unit& unit : field->units()) unit.SetEnableMiscs(enable);
}

void SetCameraActive(const eng::Handle<eng::Camera>& camera, bool active) {
    if (auto* c = camera.get()) c->object().setActive(active);
}

// Counts unscaled time frame by frame; ends early once the sequence's handle is disposed.
eng::Task<void> WaitUnscaled(float seconds, std::shared_ptr<SimpleDisposable> handle) {
    // With game time slowed to 0.01, a scaled wait of 1.3 seconds would last 130 real ones. Zero
    // seconds finishes without waiting a frame.
    const float start = eng::Time::unscaledTime();
    while (handle->IsActive() && eng::Time::unscaledTime() - start < seconds) co_await eng::nextFrame();
}

} // namespace

// The line a shot's camera moves along: a factor of 0 is p, 1 is t, and values outside that range
// lie beyond the ends.
struct CinematicController::Shot {
    glm::vec3 p;
    glm::vec3 t;
    std::shared_ptr<SimpleDisposable> handle;
};

void CinematicController::awake() {
    SceneSingleton::awake();
    // Read before any shot changes the physics step, as this is the value put back later.
    initFixesTime = eng::Time::fixedDeltaTime();
    if (!defaultCamera)
        if (auto* main = eng::Camera::main()) defaultCamera = eng::Handle<eng::Camera>(*main);
    SetCameraActive(cameraCinematic, false);
}

void CinematicController::update() {
    auto* holder = cameraHolder.get();
    auto* target = cameraTarget.get();
    if (!holder || !target) return;
    // At speed 5 a frame of 0.02 s closes a tenth of the gap. The clamp keeps a frame longer than
    // 0.2 s from overshooting the target.
    const float k = std::clamp(moveToTargetSpeed * eng::Time::unscaledDeltaTime(), 0.0f, 1.0f);
    holder->setPosition(holder->position() + (target->position() - holder->position()) * k);
}

void CinematicController::onDestroy() {
    // A scene torn down mid-shot must not leave the game in slow motion.
    if (!isActive_) return;
    eng::Time::setFixedDeltaTime(initFixesTime);
    eng::Time::setTimeScale(1.0f);
    if (proccessRunning) proccessRunning->Dispose();
}

// Switches cameras, physics step, unit displays, sound snapshot and game UI together. Time scale
// is only restored here, on the way out; slowing down is left to the shot's own waits.
void CinematicController::SetCinematicMode(bool enable, bool useSoundEffect) {
    isActive_ = enable;
    SetCameraActive(cameraCinematic, enable);
    SetCameraActive(defaultCamera, !enable);
    ICinematicHost* h = host.get();
    if (enable) {
        eng::Time::setFixedDeltaTime(kCinematicFixedStep);
        SetUnitsMiscs(false);
        if (h && useSoundEffect) h->StartSnapshot(kSlowMoSnapshot, 0.1f);
    } else {
        eng::Time::setFixedDeltaTime(initFixesTime);
        SetUnitsMiscs(true);
        if (h) h->StopSnapshot(kSlowMoSnapshot);
    }
    if (h) h->ShowGameUI(!enable);
    if (!enable) {
        TimeScaleTo(1.0f, 0.3f);
        // The handle is moved out, so proccessRunning is already empty when Dispose runs. The
        // suspended sequence then finds its handle inactive and does not restore anything a second
        // time.
        if (auto running = std::move(proccessRunning)) running->Dispose();
    }
}

void CinematicController::TimeScaleTo(float value, float animTime) {
    // Raising the generation retires a smooth change still in progress. An immediate change raises
    // it too, or the old ramp would overwrite the new value on the next frame.
    const uint64_t generation = ++timeScaleGeneration_;
    if (animTime > 0.0f)
        eng::spawn(SmoothTimeScale(generation, value, animTime), lifeToken());
    else
        eng::Time::setTimeScale(value);
}

// Needs a duration above zero, which TimeScaleTo ensures. From 0.04 to 0.2 over 0.2 s, the scale
// is 0.12 after 0.1 s; the exact target is written at the end.
eng::Task<void> CinematicController::SmoothTimeScale(uint64_t generation, float target, float duration) {
    const float start = eng::Time::timeScale();
    float elapsed = 0.0f;
    while (true) {
        elapsed += eng::Time::unscaledDeltaTime();
        if (elapsed >= duration) break;
        eng::Time::setTimeScale(start + (target - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await eng::nextFrame();
        // Checked right after resuming, before the next write, so a retired ramp leaves the newer
        // value alone.
        if (generation != timeScaleGeneration_) co_return;
    }
    eng::Time::setTimeScale(target);
}

eng::Task<void> CinematicController::Run(glm::vec3 playerPosition, glm::vec3 targetPosition, AnimType, bool isKeyKill,
                                         bool isPlayerKill, bool nonFinishCinema) {
    auto task = Sequence(playerPosition, targetPosition, isKeyKill, isPlayerKill, nonFinishCinema);
    eng::spawn(task, lifeToken());
    return task;
}

void CinematicController::Run(glm::vec3 from, glm::vec3 to, CinematicType, bool isKeyKill, bool isPlayerKill,
                              bool nonFinishCinema) {
    (void)Run(from, to, AnimType::Default, isKeyKill, isPlayerKill, nonFinishCinema);
}

// Cuts the holder to a point on the shot line, pulled forward if something blocks the view. It
// reads the holder's current rotation, so the rotation must be set before this is called.
void CinematicController::Place(const Shot& shot, float f) {
    glm::vec3 q = eng::lerpUnclamped(shot.p, shot.t, f);
    const glm::quat r = cameraHolder->rotation();
    const eng::Transform& camera = cameraCinematic->transform();
    const glm::vec3 o = r * camera.localPosition();
    const glm::vec3 v = r * (camera.localRotation() * eng::kForward);
    // The cast starts 3 units ahead of the camera and runs back towards it, so it finds the
    // obstacle nearest to the subject.
    const glm::vec3 from = q + o + v * kCastLength;
    if (auto hit = eng::Physics::sphereCast(from, kCastRadius, -v, kCastLength, cameraLayerMask)) {
        // A hit at distance 2 moves the camera 0.95 forward, to 2.05 from the cast's start. A hit
        // at 1 is raised to 1.4 and leaves it at 1.45, or at 1.05 if that spot overlaps a wall.
        glm::vec3 moved = q + v * (kCastLength - std::max(hit->distance, kMinCameraDistance) - kWallMargin);
        // The least distance to the subject gives way where it would bury the camera in the wall.
        if (eng::Physics::checkSphere(moved + o, kCastRadius * 0.5f, cameraLayerMask))
            moved = q + v * (kCastLength - hit->distance - kWallMargin);
        q = moved;
    }
    cameraHolder->setPosition(q);
    // The target moves along with the holder, otherwise update would drag the camera back to the
    // previous aim.
    cameraTarget->setPosition(q);
}

void CinematicController::Aim(const Shot& shot, float f, std::optional<float> from) {
    if (from) Place(shot, *from);
    cameraTarget->setPosition(eng::lerpUnclamped(shot.p, shot.t, f));
}

eng::Task<void> CinematicController::Wait(const Shot& shot, float time, std::optional<float> scale, float anim) {
    // After an early end the remaining steps fall through without waiting, and they must not slow
    // down a game already back at normal speed.
    if (!shot.handle->IsActive()) return WaitUnscaled(0.0f, shot.handle);
    if (scale) TimeScaleTo(*scale, anim);
    return WaitUnscaled(time, shot.handle);
}

eng::Task<void> CinematicController::Sequence(glm::vec3 p, glm::vec3 t, bool isKeyKill, bool isPlayerKill,
                                              bool nonFinishCinema) {
    if (isActive_) co_return;
    const float now = eng::Time::unscaledTime();
    const bool tutor = host && host->IsTutor();
    // Key kills pass both limits. After a shot at 100 s an ordinary kill at 105 s gets none, while
    // one at 110 s does. As lastCinemaTime starts at 0, the first ten seconds are closed to
    // ordinary kills as well.
    if (!isKeyKill && (tutor || now - lastCinemaTime < kMinSecondsBetween)) co_return;

    lastCinemaTime = now;
    SetCinematicMode(true, !nonFinishCinema);
    auto handle = std::make_shared<SimpleDisposable>();
    proccessRunning = handle;
    Shot shot{p, t, handle};

    // A failure is kept until the cleanup below has run and is then thrown on.
    std::exception_ptr error;
    try {
        glm::vec3 dir = eng::normalized(t - p);
        shot.p += dir * Range(-0.2f, 1.5f);
        // Only the viewing direction is turned; the start point has already been shifted along the
        // straight line between the two positions.
        dir = eng::angleAxis(Range(-20.0f, 40.0f), eng::kUp) * dir;

        // Zero leaves the choice to the direction, 1 forces the front shot, and another value
        // leads to the rear one.
        int forced = 0;
        // A quarter of the key kills open with an almost frozen look at the attacker's end of the
        // line.
        if (isKeyKill && Chance(0.25f)) {
            forced = isPlayerKill ? eng::Random::instance().range(1, 3) : 0;
            cameraHolder->setRotation(eng::lookRotation(-dir));
            Aim(shot, 0.0f, 0.2f);
            co_await Wait(shot, 1.3f, 0.01f, 0.0f);
        }

        // A direction of (0.8, 0, 0.6) is filmed from the side, (0.5, 0, 0.87) from the front
        // branch and (0.5, 0, -0.87) from the rear one.
        const bool side = forced == 0 && std::abs(dir.x) > 0.6f;
        const bool front = forced == 1 || (forced == 0 && !side && dir.z > 0.0f);
        if (side) {
            cameraHolder->setRotation(eng::lookRotation(eng::kForward));
            // Negative draws become zero, so a good part of the shots keep their depth. Both ends
            // are drawn separately, which can make the camera's path slant.
            shot.p += glm::vec3(0.0f, 0.0f, -1.0f) * std::max(0.0f, Range(-3.0f, 4.0f));
            shot.t += glm::vec3(0.0f, 0.0f, -1.0f) * std::max(0.0f, Range(-3.0f, 4.0f));
            if (Chance(0.5f)) {
                Aim(shot, 0.15f, -0.1f);
                co_await Wait(shot, 0.7f, 0.04f, 0.0f);
                Aim(shot, 1.1f);
                co_await Wait(shot, 1.0f, 0.2f, 0.2f);
                co_await Wait(shot, 1.0f, 0.1f, 0.1f);
            } else {
                Aim(shot, 1.03f, 0.95f);
                co_await Wait(shot, 1.2f, 0.45f, 0.0f);
            }
        } else if (front) {
            cameraHolder->setRotation(eng::lookRotation(dir));
            if (Chance(0.66f)) {
                // Starts near the victim and glides back towards p, against the direction of the
                // other moves.
                Aim(shot, 0.0f, 0.8f);
                co_await Wait(shot, 0.8f, 0.05f, 0.0f);
                if (Chance(0.33f))
                    co_await Wait(shot, 1.0f, 0.2f, 0.2f);
                else
                    co_await Wait(shot, 0.4f, std::nullopt, 0.1f);
            } else {
                Aim(shot, 0.05f, -0.1f);
                co_await Wait(shot, 0.8f, 0.05f, 0.0f);
                Aim(shot, 1.0f);
                co_await Wait(shot, 1.0f, 0.1f, 0.1f);
                if (Chance(0.5f)) co_await Wait(shot, 1.0f, 0.3f, 0.1f);
            }
        } else {
            cameraHolder->setRotation(eng::lookRotation(-dir));
            if (Chance(0.5f)) {
                // Cuts straight to the victim's end, then drifts past it.
                Aim(shot, 1.0f, 1.0f);
                co_await Wait(shot, 1.0f, 0.4f, 0.1f);
                Aim(shot, 1.2f);
                co_await Wait(shot, 0.4f, 0.5f, 0.1f);
            } else {
                Aim(shot, 0.3f, -0.1f);
                co_await Wait(shot, 0.8f, 0.05f, 0.0f);
                Aim(shot, 1.2f);
                co_await Wait(shot, 1.5f, 0.3f, 0.2f);
            }
        }

        if (isPlayerKill)
            co_await Wait(shot, 2.5f, 0.8f, 1.5f);
        else if (Chance(0.8f))
            co_await Wait(shot, isKeyKill ? 0.8f : 0.3f, 0.7f, 0.5f);
    } catch (...) {
        error = std::current_exception();
    }

    // Ended early (End, a rebuilt floor) means someone else already restored everything, and a
    // newer cinematic may be running by now.
    const bool stillOurs = handle->IsActive();
    // With nonFinishCinema the mode stays on after the last wait, and no new sequence starts until
    // someone calls SetCinematicMode(false) or End.
    if (!nonFinishCinema && stillOurs) SetCinematicMode(false, true);
    handle->Dispose();
    // Compared first, because a newer sequence may have stored its own handle here.
    if (proccessRunning == handle) proccessRunning.reset();
    if (error) std::rethrow_exception(error);
}

namespace {

// A scene without a controller counts as having no cinematic.
bool CinematicRunning() {
    auto* c = CinematicController::Instance();
    return c && c->isActive();
}

// Polls every pollMs until no cinematic runs, then waits delay seconds (whole milliseconds).
eng::Task<void> AfterCinematicEnd(int pollMs, float delay) {
    co_await eng::pollUntil([] { return !CinematicRunning(); }, pollMs);
    // The fraction of a millisecond is cut off: 0.0015 s waits 1 ms.
    if (delay > 0.0f) co_await eng::delayMs(static_cast<int>(delay * 1000.0f));
}

} // namespace

// The delay applies only after an actual wait; when no cinematic runs, the action is called at
// once.
eng::Task<void> CinematicController::RunAfterCinematic(std::function<void()> action, float delay) {
    if (CinematicRunning()) co_await AfterCinematicEnd(100, delay);
    if (action) action();
}

eng::Task<void> CinematicController::WaitForCinematicEnd(std::function<void(bool)> startEndWaitingCallback,
                                                         float delay) {
    // The callback is not called at all on this path, so a caller cannot rely on receiving true.
    if (!CinematicRunning()) co_return;
    if (startEndWaitingCallback) startEndWaitingCallback(false);
    co_await AfterCinematicEnd(50, delay);
    if (startEndWaitingCallback) startEndWaitingCallback(true);
}

} // namespace game
