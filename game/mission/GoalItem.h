#pragma once
// The record of one goal marker on a floor: which floor goal it belongs to (none for basic loot),
// what it yields, what it needs, and its flags. Made empty and filled by the placer; lives one floor.
#include <memory>

#include "game/loot/DropItem.h"
#include "game/mission/LevelFloorGoal.h"

namespace game {

// How a marker shows; the markers read it from their record.
enum class GoalState : int32_t { Normal = 0, Secret = 1, ItemsRequired = 2, Passed = 3, UsageProccess = 4, Hidden = 5 };

// Who tries to take a goal: whether it carries a required drop and whether its floor is cleared.
// Units implement it.
class IGoalCollector {
public:
    virtual ~IGoalCollector() = default;
    virtual bool CheckRequiredLoot(const DropItem& required) const = 0;
    virtual bool IsFieldCleared() const = 0;
};

class GoalItem {
public:
    const LevelFloorGoal* floorGoal = nullptr;
    std::shared_ptr<DropItem> requiredItem;
    std::shared_ptr<GoalItem> requiredGoal;
    std::shared_ptr<DropItem> dropItem;
    std::string icon;  // basic loot only
    bool isFake = false;
    bool isSecret = false;
    bool isBasicLoot = false;
    bool isHidden = false;
    bool isUsageProccess = false;
    bool isPassed = false;

    GoalState state() const;
    bool isClearFloorRequired() const { return floorGoal && floorGoal->isClearFloorRequired; }
    // The unit carries the required drop, the required goal is passed and, when asked, the floor is clear.
    bool CanActivate(const IGoalCollector& unit) const;
};

} // namespace game
