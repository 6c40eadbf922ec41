#pragma once
// The kill-cam: a short slow-motion shot at a kill. It switches to the cinematic camera, slows game
// time in steps, swings the camera between attacker and victim without passing through walls, and
// puts time scale, physics step and cameras back at the end (also when the sequence fails).
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include <glm/vec3.hpp>

#include "engine/data/FieldReader.h"
#include "engine/physics/Shapes.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "game/core/SceneSingleton.h"
#include "game/core/SimpleDisposable.h"
#include "game/level/ICinematicHost.h"
#include "game/units/ICinematicController.h"

namespace game {

class CinematicController : public SceneSingleton<CinematicController>, public ICinematicController {
public:
    enum class AnimType { Default = 0, AnimBullet = 1 };

    static constexpr float kCinematicFixedStep = 0.005f;
    static constexpr float kMinSecondsBetween = 10.0f;
    static constexpr const char* kSlowMoSnapshot = "GameSlowMo";

    eng::Handle<eng::Camera> defaultCamera;
    eng::Handle<eng::Camera> cameraCinematic;
    eng::Handle<eng::Transform> cameraHolder;
    eng::Handle<eng::Transform> cameraTarget;
    float moveToTargetSpeed = 5.0f;
    eng::LayerMask cameraLayerMask = 0;

    float initFixesTime = 0.02f;
    std::shared_ptr<SimpleDisposable> proccessRunning;
    float lastCinemaTime = 0.0f;
    eng::Handle<ICinematicHost> host;

    // Plays a sequence unless one runs, or (outside key kills) one started less than 10 s ago.
    // The returned task needs no awaiting; it is bound to the controller.
    eng::Task<void> Run(glm::vec3 playerPosition, glm::vec3 targetPosition, AnimType anim, bool isKeyKill,
                        bool isPlayerKill, bool nonFinishCinema);
    // The same as combat starts it.
    void Run(glm::vec3 from, glm::vec3 to, CinematicType type, bool isKeyKill, bool isPlayerKill,
             bool nonFinishCinema) override;
    // A cinematic runs.
    bool isActive() const override { return isActive_; }
    void End() { SetCinematicMode(false, true); }
    void SetCinematicMode(bool enable, bool useSoundEffect);
    // animTime > 0: a smooth change over animTime seconds of unscaled time; else at once.
    void TimeScaleTo(float value, float animTime);

    // Runs the action once no cinematic runs (polled every 100 ms), then after delay seconds.
    static eng::Task<void> RunAfterCinematic(std::function<void()> action, float delay);
    // callback(false) when it starts waiting, callback(true) at the end; nothing when none runs.
    static eng::Task<void> WaitForCinematicEnd(std::function<void(bool)> startEndWaitingCallback, float delay);

    void awake() override;
    void update() override;
    void onDestroy() override;

    template <class V>
    void describe(V& v) {
        Component::describe(v);
        v("defaultCamera", defaultCamera);
        v("cameraCinematic", cameraCinematic);
        v("cameraHolder", cameraHolder);
        v("cameraTarget", cameraTarget);
        v("moveToTargetSpeed", moveToTargetSpeed);
        v("cameraLayerMask", cameraLayerMask);
    }

private:
    struct Shot;
    eng::Task<void> Sequence(glm::vec3 p, glm::vec3 t, bool isKeyKill, bool isPlayerKill, bool nonFinishCinema);
    void Place(const Shot& shot, float f);
    void Aim(const Shot& shot, float f, std::optional<float> from = std::nullopt);
    eng::Task<void> Wait(const Shot& shot, float time, std::optional<float> scale, float anim);
    eng::Task<void> SmoothTimeScale(uint64_t generation, float target, float duration);

    bool isActive_ = false;
    uint64_t timeScaleGeneration_ = 0;
};

} // namespace game

template <>
struct eng::EnumNames<game::CinematicController::AnimType> {
    using E = game::CinematicController::AnimType;
    static constexpr std::array<std::pair<std::string_view, E>, 2> values{
        {{"Default", E::Default}, {"AnimBullet", E::AnimBullet}}};
};
