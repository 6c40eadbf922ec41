#pragma once
// Places goal markers on their carriers and finds a carrier's marker or usage indicator. The static
// operations take the marker template; an instance holds the template and is what the mission
// field is given as its goal markers.
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "game/field/IGoalMarker.h"

namespace game {

class GoalView;
class UsageView;

class GoalsTargetObjectStatic : public IGoalMarkers {
public:
    // The marker template of the default screen data.
    static constexpr const char* kGoalTemplate = "GoalView";

    explicit GoalsTargetObjectStatic(eng::Handle<GoalView> goalPrefab) : goalPrefab(std::move(goalPrefab)) {}
    // With the default template (none when the screens' data is not loaded).
    static GoalsTargetObjectStatic FromDefaults();

    eng::Handle<GoalView> goalPrefab;

    // A copy of the template at the carrier, under it, bound to the record; the carrier is told.
    static GoalView& PushGoal(IGoalsTargetObject& carrier, std::shared_ptr<GoalItem> goal, const GoalView& prefab);
    // The first marker among the carrier's active children, or none.
    static GoalView* GetGoal(IGoalsTargetObject& carrier);
    static UsageView* GetUsageView(IGoalsTargetObject& carrier);

    // IGoalMarkers; without a template nothing is placed (logged).
    IGoalMarker* PushGoal(IGoalsTargetObject& carrier, std::shared_ptr<GoalItem> goal) override;
    IGoalMarker* GetGoal(eng::Object& carrier) override;
    std::vector<IGoalMarker*> MarkersUnder(eng::Object& root) override;
};

} // namespace game
