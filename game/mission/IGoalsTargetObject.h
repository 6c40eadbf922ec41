#pragma once
// Anything that can carry a floor goal: guards, props and elevators. The units and level folders
// implement it; goal placement and collection read carriers only through it.
#include <string>

#include "game/mission/TargetType.h"

namespace eng {
class Object;
}

namespace game {

class GoalItem;

class IGoalsTargetObject {
public:
    virtual ~IGoalsTargetObject() = default;
    virtual std::string GetTargetKey() const = 0;
    virtual TargetType GetTargetType() const = 0;
    // A marker with this record was just placed on the carrier.
    virtual void OnGoalPushed(GoalItem& goal) { (void)goal; }
    // The carrier's scene object (its transform is the object's).
    virtual eng::Object& targetObject() = 0;
};

} // namespace game
