#pragma once
// Goal markers as the mission field uses them (the screens folder implements both): a marker bound
// to its record under its carrier, and the placing and finding of markers on carriers.
#include <memory>
#include <string>
#include <vector>

#include "game/mission/GoalItem.h"
#include "game/mission/IGoalsTargetObject.h"
#include "game/units/IGoalView.h"

namespace eng {
class Object;
}

namespace game {

class IGoalMarker : public IGoalView {
public:
    virtual GoalItem& Goal() = 0;
    virtual void MarkPassed() = 0;
    // The carrier the marker sits on, or none.
    virtual IGoalsTargetObject* GetOwnerObject() = 0;
    // The marker's scene object is active.
    virtual bool IsActiveMarker() const = 0;
    // Scales the marker's icon holder (the marker itself without one).
    virtual void ScaleIcon(float factor) = 0;
    // The icon that stands for a goal record (this marker's own without one), by the marker's
    // designer-set fallbacks.
    virtual std::string GetMainIcon(const GoalItem* forModel) const = 0;
    std::string GetMainIcon() const { return GetMainIcon(nullptr); }
};

class IGoalMarkers {
public:
    virtual ~IGoalMarkers() = default;
    // Puts a new marker bound to the goal under the carrier and calls its OnGoalPushed.
    virtual IGoalMarker* PushGoal(IGoalsTargetObject& carrier, std::shared_ptr<GoalItem> goal) = 0;
    // The marker on a carrier, or none.
    virtual IGoalMarker* GetGoal(eng::Object& carrier) = 0;
    // Every marker below the object, in hierarchy order.
    virtual std::vector<IGoalMarker*> MarkersUnder(eng::Object& root) = 0;
};

} // namespace game
