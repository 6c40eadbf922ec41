/*
 * Runs the lift at either end of a floor: doors, cabin, riders and the end of the floor. Triggers
 * drive the doors and keep the list of units inside; Setup binds the lift to a field and, for an
 * arrival, brings the cabin up. When the player enters the exit lift, Ride closes the doors, moves
 * the cabin and reports the floor complete. AnimMoveTo carries the units listed at its start, so
 * they must be accepted before it is called.
 */
#include "game/level/Elevator.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/Tweens.h"
#include "game/level/EnvironmentTrigger.h"
#include "game/level/ILevelField.h"
#include "game/level/UsageObject.h"
#include "game/units/Unit.h"

namespace game {

ENG_REGISTER_COMPONENT(Elevator);

void Elevator::awake() {
    // Created before the subscriptions, whose handlers set the doors.
    isElevatorOpen = std::make_unique<AnimBoolValue>("open", doorsAnimator, false);
    auto on = [this](const eng::Handle<EnvironmentTrigger>& trigger, bool activated, std::function<void(Unit&)> action) {
        auto* t = trigger.get();
        if (!t) return;
        auto& event = activated ? t->OnTriggerActivated : t->OnTriggerDeactivated;
        // The flag records which of the two events the handler belongs to, so onDestroy removes it
        // from the right one.
        subscriptions_.push_back({trigger, activated, event.add(std::move(action))});
    };
    on(openInsideTrigger, true, [this](Unit&) { SetOpen(true); });
    on(insideTrigger, true, [this](Unit& u) { AcceptUnitInside(u, true); });
    on(insideTrigger, false, [this](Unit& u) { AcceptUnitInside(u, false); });
    on(closeTrigger, false, [this](Unit&) { SetOpen(false); });
    on(closeTrigger, true, [this](Unit&) {
        // Stepping back into the doorway reopens the doors only once they have been unlocked and
        // while the cabin stands still.
        if (isPassedOppened && !isInMovement()) SetOpen(true);
    });
    on(enterTrigger, true, [this](Unit& u) { OnEnter(u); });
    if (auto* usage = openUsage.get())
        usageSubscription_ = usage->OnProccessDoneCallback.add([this](UsageObject::Proccess&) {
            isPassedOppened = true;
            SetOpen(true);
            DisableUsage();
        });
}

void Elevator::onDestroy() {
    // A floor cleared mid-ride: the cabin stops here, with nothing left to call back.
    cabinTween_.kill();
    // The handlers capture this, so they must not outlive the elevator.
    for (const auto& s : subscriptions_)
        if (auto* t = s.trigger.get()) (s.activated ? t->OnTriggerActivated : t->OnTriggerDeactivated).remove(s.id);
    subscriptions_.clear();
    if (auto* usage = openUsage.get()) usage->OnProccessDoneCallback.remove(usageSubscription_);
}

bool Elevator::HasGoal() const {
    ILevelField* field = owner.get();
    return field && field->GetGoal(object()) != nullptr;
}

eng::Task<void> Elevator::Setup(ILevelField& field, bool isEntered, Unit* unitAccept) {
    // Set first, because SetOpen and HasGoal below depend on the owner.
    owner = eng::Handle<ILevelField>(field);
    isEntaredLift = isEntered;
    if (unitAccept) {
        if (auto* point = spawnPoint.get()) unitAccept->transform().setPosition(point->position());
        // The unit is added by hand before the move starts, without waiting for the inside trigger
        // to notice it.
        AcceptUnitInside(*unitAccept, true);
    }
    viewState.SetState(isEntered ? ViewOpenType::ShowInside : ViewOpenType::Default);
    SetOpen(false);
    if (isEntered) AnimMoveTo(0.0f, kArrivalDepth);
    auto task = HideUnusedPanel();
    eng::spawn(task, lifeToken());
    return task;
}

eng::Task<void> Elevator::HideUnusedPanel() {
    // The goal is looked up a millisecond later, so one attached right after Setup still keeps the
    // panel.
    co_await eng::delayMs(1);
    if (!HasGoal()) DisableUsage();
}

void Elevator::SetOpen(bool value, bool) {
    if (isElevatorOpen) isElevatorOpen->Set(value);
    // Even a call that closes the doors unlocks them when this is an exit lift without a goal; the
    // doorway trigger can then reopen them.
    if (!isEntaredLift && !HasGoal()) isPassedOppened = true;
}

void Elevator::OnEnter(Unit& unit) {
    // Only the player rides, and never back down the elevator it came up in.
    if (!unit.isPlayer || isEntaredLift) return;
    if (!owner || isFloorComplete) return;
    // Set before the ride starts, so entering the trigger again cannot start a second one.
    isFloorComplete = true;
    eng::spawn(Ride(owner), lifeToken());
}

// Keeps its own copy of the owner handle to compare with after the waits. The floor ends after
// kRideMs, not when the cabin tween completes.
eng::Task<void> Elevator::Ride(eng::Handle<ILevelField> rideOwner) {
    SetOpen(false);
    co_await eng::delayMs(kDoorsCloseMs);
    AnimMoveTo(kRideHeight, std::nullopt, kMoveTime);
    co_await eng::delayMs(kRideMs);
    // The floor was rebuilt meanwhile: this ride no longer ends anything.
    ILevelField* field = owner.get();
    if (!field || owner != rideOwner) co_return;
    field->OnFloorComplete();
}

void Elevator::ShowLook(bool moving) {
    if (moving)
        viewState.SetState(isEntaredLift ? ViewOpenType::ShowInsideInMovement : ViewOpenType::InMovement);
    else
        viewState.SetState(isEntaredLift ? ViewOpenType::ShowInside : ViewOpenType::Default);
}

void Elevator::AnimMoveTo(float toPosition, std::optional<float> fromPosition, std::optional<float> time,
                          std::function<void()> onComplete) {
    eng::Transform* cabin = cabine.get();
    if (!cabin) return;
    // A copy, since units may be added to or erased from unitsInside while the cabin moves.
    // Exactly the units frozen here are released at the end.
    std::vector<eng::Handle<Unit>> riders;
    for (const auto& h : unitsInside)
        if (Unit* u = h.get()) {
            riders.push_back(h);
            // Disabled, kinematic and parented to the cabin, a rider is carried along without its
            // own logic or physics moving it.
            u->setEnabled(false);
            if (auto* body = u->getComponent<eng::Rigidbody>()) body->setIsKinematic(true);
            u->transform().setParent(cabin, true);
        }
    ShowLook(true);
    if (fromPosition) {
        glm::vec3 local = cabin->localPosition();
        local.y = *fromPosition;
        cabin->setLocalPosition(local);
    }
    // The callback holds a handle and checks it, as the tween may finish after the elevator is
    // gone.
    const eng::Handle<Elevator> self(*this);
    cabinTween_ = eng::tween::to(eng::axisOf(cabine, eng::Axis::Y, eng::Space::World), toPosition, time.value_or(kMoveTime))
                      .setEase(eng::Ease::InOutBack)
                      .onComplete([self, riders, toPosition, onComplete] {
                          Elevator* e = self.get();
                          if (!e) return;
                          // Only a move ending at floor level returns to the resting look; after a
                          // ride up the moving look stays.
                          if (toPosition == 0.0f) e->ShowLook(false);
                          ILevelField* field = e->owner.get();
                          for (const auto& h : riders) {
                              Unit* u = h.get();
                              if (!u) continue;
                              u->setEnabled(true);
                              if (auto* body = u->getComponent<eng::Rigidbody>()) body->setIsKinematic(false);
                              // Riders go back under the field, or to the scene root when there is
                              // none, so that the cabin no longer moves them.
                              u->transform().setParent(field ? &field->transform() : nullptr, true);
                          }
                          if (onComplete) onComplete();
                      });
}

void Elevator::AcceptUnitInside(Unit& unit, bool accept) {
    const eng::Handle<Unit> h(unit);
    auto it = std::find(unitsInside.begin(), unitsInside.end(), h);
    if (accept) {
        // A unit accepted by Setup and then noticed by the trigger is listed once.
        if (it != unitsInside.end()) return;
        unitsInside.push_back(h);
    } else if (it != unitsInside.end()) {
        unitsInside.erase(it);
    }
    // Leaving switches the unit's displays back on even if it was not in the list.
    unit.SetEnableMiscs(!accept);
}

void Elevator::DisableUsage() {
    if (auto* usage = openUsage.get()) usage->object().setActive(false);
}

void Elevator::update() {
    auto& input = eng::Input::instance();
    // These key moves carry the units inside but do not complete the floor, which only Ride does.
    if (input.getKeyDown(eng::KeyCode::Alpha1)) AnimMoveTo(kRideHeight);
    if (input.getKeyDown(eng::KeyCode::Alpha0)) AnimMoveTo(0.0f);
    if (input.getKeyDown(eng::KeyCode::Alpha9)) AnimMoveTo(kArrivalDepth);
}

} // namespace game
