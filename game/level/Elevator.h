#pragma once
// A floor's elevator: the entry one ("enter"), where the player arrives, or the exit one ("exit"),
// whose ride ends the floor. Its four triggers open and close the doors and start the ride; a
// goal-locked exit stays shut until the panel beside it has been used. The generator places both
// from one template and sets the key; the mission field sets them up.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/data/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "game/entities/AnimValue.h"
#include "game/mission/GoalItem.h"
#include "game/mission/IGoalsTargetObject.h"
#include "game/ui/UIStates.h"

namespace game {

class EnvironmentTrigger;
class ILevelField;
class Unit;
class UsageObject;

class Elevator : public eng::Component, public IGoalsTargetObject {
public:
    enum class ViewOpenType { Default = 0, ShowInside = 1, InMovement = 2, ShowInsideInMovement = 3 };

    static constexpr float kMoveTime = 2.0f;
    static constexpr float kRideHeight = 5.0f;
    static constexpr float kArrivalDepth = -5.0f;
    static constexpr int kDoorsCloseMs = 800;
    static constexpr int kRideMs = 1500;

    std::string key;
    eng::Handle<eng::Animator> doorsAnimator;
    eng::Handle<eng::Transform> cabine;
    std::unique_ptr<AnimBoolValue> isElevatorOpen;
    UIStates<ViewOpenType> viewState;
    eng::Handle<EnvironmentTrigger> openInsideTrigger, closeTrigger, enterTrigger, insideTrigger;
    eng::Handle<UsageObject> openUsage;
    eng::Handle<eng::Transform> spawnPoint;

    eng::Handle<ILevelField> owner;
    bool isPassedOppened = false;
    bool isFloorComplete = false;
    bool isEntaredLift = false;
    std::vector<eng::Handle<Unit>> unitsInside;

    bool isInMovement() const { return static_cast<int>(viewState.Value()) > 1; }

    // Asynchronous; the task needs no awaiting and stops with the elevator.
    eng::Task<void> Setup(ILevelField& field, bool isEntered, Unit* unitAccept);
    void SetOpen(bool value, bool hard = false);
    void AnimMoveTo(float toPosition, std::optional<float> fromPosition = std::nullopt,
                    std::optional<float> time = std::nullopt, std::function<void()> onComplete = {});
    void AcceptUnitInside(Unit& unit, bool accept);
    void DisableUsage();

    std::string GetTargetKey() const override { return key; }
    TargetType GetTargetType() const override { return TargetType::ElevatorOpen; }
    // A goal at an elevator stays hidden until the elevator shows it.
    void OnGoalPushed(GoalItem& goal) override { goal.isHidden = true; }
    eng::Object& targetObject() override { return object(); }
    // The goal marker on the elevator, while there is one.
    bool HasGoal() const;

    void awake() override;
    void update() override;
    void onDestroy() override;

    template <class V>
    void describe(V& v) {
        Component::describe(v);
        v("key", key);
        v("doorsAnimator", doorsAnimator);
        v("cabine", cabine);
        v("viewState", viewState);
        v("openInsideTrigger", openInsideTrigger);
        v("closeTrigger", closeTrigger);
        v("enterTrigger", enterTrigger);
        v("insideTrigger", insideTrigger);
        v("openUsage", openUsage);
        v("spawnPoint", spawnPoint);
    }

private:
    void OnEnter(Unit& unit);
    eng::Task<void> Ride(eng::Handle<ILevelField> rideOwner);
    eng::Task<void> HideUnusedPanel();
    void ShowLook(bool moving);

    struct Subscription {
        eng::Handle<EnvironmentTrigger> trigger;
        bool activated;
        eng::HandlerId id;
    };
    std::vector<Subscription> subscriptions_;
    eng::HandlerId usageSubscription_ = 0;
    eng::Tween cabinTween_;
};

} // namespace game

template <>
struct eng::EnumNames<game::Elevator::ViewOpenType> {
    using E = game::Elevator::ViewOpenType;
    static constexpr std::array<std::pair<std::string_view, E>, 4> values{{{"Default", E::Default},
                                                                             {"ShowInside", E::ShowInside},
                                                                             {"InMovement", E::InMovement},
                                                                             {"ShowInsideInMovement", E::ShowInsideInMovement}}};
};
