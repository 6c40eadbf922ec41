#pragma once
// The player's behaviour: a move point ahead of the joystick, stopping in front of a guard it runs
// into (which starts the melee attack), entering usage spots by standing next to them, and turning
// its back to a wall while standing still.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/units/BaseBehaviourState.h"

namespace game {

class IUsageView;

class PlayerBehaviourState : public BaseBehaviourState {
public:
    static constexpr float silentWallRadius = 0.6f;

    glm::vec3 moveTargetPosition{0.0f};
    eng::Handle<eng::Transform> targetDotView;
    glm::vec2 lastInput{0.0f};
    std::vector<eng::Handle<IUsageObject>> levelInteractiveObjects;
    std::vector<eng::Handle<IUsageView>> levelInteractiveViews;
    bool lockInput = false;
    bool isMoveToEnemy = false;
    eng::Handle<IUsageObject> lastProcessingUsage;
    float lastProcessingUsageEnterTime = 0;
    bool lastUsageViewEnable = false;
    eng::Handle<eng::Transform> proccessingUsageElement;
    std::optional<glm::vec3> silentWallDir;

    explicit PlayerBehaviourState(Unit& entity);

    bool IsAttackAvailable() override;
    bool isMoving() override;
    void OnEquipChange(const ParamsPtr& param) override;
    eng::LayerMask avoidObstacleMask() const override;
    void Update(Unit& unit) override;

    void SetLockInput(bool lock) { lockInput = lock; }
    glm::vec2 ReadInput();
    static int GetInputSpeedLevel(glm::vec2 input);
    void CheckMoveToEnemy();
    void ProcessUsages();
    void SetUsageEnable(bool enable);
    void StartProccessingElement(IUsageObject* usage);
    void ProccessSilentMode();

protected:
    void OnResume(Unit& unit, bool opening) override;
    void Tick(Unit& unit, float deltaTime) override;
};

} // namespace game
