/*
 * Works out how a goal marker shows and whether a unit may take it, from the marker's own record.
 */
#include "game/mission/GoalItem.h"

namespace game {

GoalState GoalItem::state() const {
    // Order is priority: a passed goal that is also hidden shows as Passed.
    if (isPassed) return GoalState::Passed;
    if (isUsageProccess) return GoalState::UsageProccess;
    if (isHidden) return GoalState::Hidden;
    if (requiredItem) return GoalState::ItemsRequired;
    if (isSecret) return GoalState::Secret;
    return GoalState::Normal;
}

bool GoalItem::CanActivate(const IGoalCollector& unit) const {
    if (requiredItem && !unit.CheckRequiredLoot(*requiredItem)) return false;
    if (requiredGoal && !requiredGoal->isPassed) return false;
    if (isClearFloorRequired()) return unit.IsFieldCleared();
    return true;
}

} // namespace game
