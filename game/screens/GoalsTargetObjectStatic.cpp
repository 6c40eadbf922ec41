/*
 * Copies the marker template under a carrier, binds it to a goal record and lets the carrier react
 * to it. No list of placed markers is kept: each lookup searches the carrier's or root's children
 * again, so a marker is found only while it hangs there.
 */
#include "game/screens/GoalsTargetObjectStatic.h"

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/scene/Scene.h"
#include "game/screens/GoalView.h"
#include "game/screens/UsageView.h"

namespace game {

namespace {
GoalView* FirstGoal(eng::Object& carrier) { return carrier.getComponentInChildren<GoalView>(); }
} // namespace

GoalsTargetObjectStatic GoalsTargetObjectStatic::FromDefaults() {
    return GoalsTargetObjectStatic(eng::Handle<GoalView>(eng::Assets::instance().findTemplate<GoalView>(kGoalTemplate)));
}

GoalView& GoalsTargetObjectStatic::PushGoal(IGoalsTargetObject& carrier, std::shared_ptr<GoalItem> goal,
                                            const GoalView& prefab) {
    eng::Object& at = carrier.targetObject();
    GoalView& view = eng::instantiate(prefab, at.transform().position(), glm::quat(1, 0, 0, 0), &at);
    // Taken before the move, which leaves goal empty; the carrier then gets the same record that
    // the marker shows.
    GoalItem& record = *goal;
    view.SetModel(std::move(goal));
    carrier.OnGoalPushed(record);
    // The carrier may have changed the record (the elevator hides its goal).
    view.RefreshState();
    return view;
}

GoalView* GoalsTargetObjectStatic::GetGoal(IGoalsTargetObject& carrier) { return FirstGoal(carrier.targetObject()); }

UsageView* GoalsTargetObjectStatic::GetUsageView(IGoalsTargetObject& carrier) {
    return carrier.targetObject().getComponentInChildren<UsageView>(true);
}

IGoalMarker* GoalsTargetObjectStatic::PushGoal(IGoalsTargetObject& carrier, std::shared_ptr<GoalItem> goal) {
    const GoalView* prefab = goalPrefab.get();
    if (!prefab) {
        eng::Log::error("No goal marker template: the goal on " + carrier.GetTargetKey() + " is not shown.");
        // The record is bound to nothing in this case, so callers must be ready for a null marker.
        return nullptr;
    }
    return &PushGoal(carrier, std::move(goal), *prefab);
}

IGoalMarker* GoalsTargetObjectStatic::GetGoal(eng::Object& carrier) { return FirstGoal(carrier); }

std::vector<IGoalMarker*> GoalsTargetObjectStatic::MarkersUnder(eng::Object& root) {
    std::vector<IGoalMarker*> out;
    // Inactive markers are included, unlike in FirstGoal; a caller that wants visible ones filters
    // them, as GameScreen::RefreshGoals does with IsActiveMarker.
    for (GoalView* v : root.getComponentsInChildren<GoalView>(true)) out.push_back(v);
    return out;
}

} // namespace game
