/*
 * Draws one goal record on its marker and answers questions about that record. The setters write a
 * flag into the record first and redraw afterwards, because the state shown is computed by the
 * record and not kept here. A full refresh after the initial one also refreshes the usage
 * indicator of the carrier. Most queries accept a missing record, while Goal() throws.
 */
#include "game/screens/GoalView.h"

#include <stdexcept>

#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "game/screens/GoalsTargetObjectStatic.h"
#include "game/screens/UsageView.h"

ENG_REGISTER_COMPONENT(game::GoalView);

namespace game {

IGoalsTargetObject* GoalView::GetOwnerObject() { return object().getComponentInParent<IGoalsTargetObject>(); }

// The first match wins, so the exit lift beats the floor goal's own icon: a goal with no drop and
// no icon whose floor goal targets ElevatorOpen gives icoLift even if that floor goal has an icon.
std::string GoalView::GetMainIcon(const GoalItem* forModel) const {
    const auto own = Model();
    const GoalItem* goal = forModel ? forModel : own.get();
    if (!goal) return icoPoint;
    if (goal->dropItem && goal->dropItem->config) return goal->dropItem->config->icon;
    if (!goal->icon.empty()) return goal->icon;
    const LevelFloorGoal* floorGoal = goal->floorGoal;
    if (!floorGoal) return icoPoint;
    if (floorGoal->target == TargetType::ElevatorOpen) return icoLift;
    if (!floorGoal->icon.empty()) return floorGoal->icon;
    return icoPoint;
}

void GoalView::Refresh() {
    const auto goal = Model();
    if (!goal) return;
    state.SetState(goal->state());
    isFake.SetState(goal->isFake);
    const std::string icon = GetMainIcon();
    for (const auto& h : iconImages)
        if (eng::Image* image = h.get()) image->overrideSprite = icon;
    // Outside this state the images keep the sprite they had.
    if (goal->state() == GoalState::ItemsRequired && goal->requiredItem && goal->requiredItem->config)
        for (const auto& h : requiredIconImages)
            if (eng::Image* image = h.get()) image->overrideSprite = goal->requiredItem->config->icon;
    if (IsInitialRefresh()) return;
    if (IGoalsTargetObject* owner = GetOwnerObject())
        if (UsageView* usage = GoalsTargetObjectStatic::GetUsageView(*owner)) usage->Refresh();
}

void GoalView::RefreshState() {
    if (const auto goal = Model()) state.SetState(goal->state());
}

void GoalView::MarkPassed() {
    if (const auto goal = Model()) goal->isPassed = true;
    Refresh();
}

void GoalView::MarkIsHidden() {
    if (const auto goal = Model()) goal->isHidden = true;
    RefreshState();
}

void GoalView::SetUsageProccess(bool value) {
    if (const auto goal = Model()) goal->isUsageProccess = value;
    Refresh();
}

GoalItem& GoalView::Goal() {
    const auto goal = Model();
    if (!goal) throw std::logic_error("A goal marker without its record.");
    return *goal;
}

void GoalView::ScaleIcon(float factor) {
    eng::Transform* holder = iconHolder.get();
    // The factor multiplies the present scale, so calls add up: 2 and then 0.5 restores the size,
    // while 0 cannot be undone.
    eng::Transform& t = holder ? *holder : transform();
    t.setLocalScale(t.localScale() * factor);
}

bool GoalView::IsFake() const {
    const auto goal = Model();
    return goal && goal->isFake;
}

bool GoalView::HasFloorGoal() const {
    const auto goal = Model();
    return goal && goal->floorGoal;
}

bool GoalView::IsPassed() const {
    const auto goal = Model();
    return goal && goal->isPassed;
}

} // namespace game
