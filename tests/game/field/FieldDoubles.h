#pragma once
// Stand-ins for the screens above the field: goal markers bound to their records under their
// carriers, and an in-game screen that records what the field tells it. Shared by the tests and
// the field's benchmark.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/field/IGameScreenField.h"
#include "game/field/IGoalMarker.h"

namespace fieldtest {

// A marker as the screens would put it: a child object of its carrier bound to the record.
class TestMarker : public eng::Component, public game::IGoalMarker {
public:
    std::shared_ptr<game::GoalItem> goal;
    game::IGoalsTargetObject* carrier = nullptr;
    float scale = 1;

    game::GoalItem& Goal() override { return *goal; }
    void MarkPassed() override { goal->isPassed = true; }
    game::IGoalsTargetObject* GetOwnerObject() override { return carrier; }
    bool IsActiveMarker() const override { return object().activeInHierarchy(); }
    void ScaleIcon(float factor) override { scale *= factor; }
    std::string GetMainIcon(const game::GoalItem* forModel) const override {
        return (forModel ? forModel : goal.get())->icon;
    }
    bool IsFake() const override { return goal->isFake; }
    bool HasFloorGoal() const override { return goal->floorGoal != nullptr; }
    bool IsPassed() const override { return goal->isPassed; }
    glm::vec3 MarkerPosition() const override { return transform().position(); }
};

class TestMarkers : public game::IGoalMarkers {
public:
    game::IGoalMarker* PushGoal(game::IGoalsTargetObject& carrier, std::shared_ptr<game::GoalItem> goal) override {
        auto& o = eng::createObject("Goal");
        o.setParent(&carrier.targetObject(), false);
        auto& marker = o.addComponent<TestMarker>();
        marker.goal = goal;
        marker.carrier = &carrier;
        carrier.OnGoalPushed(*goal);
        return &marker;
    }
    game::IGoalMarker* GetGoal(eng::Object& carrier) override {
        for (auto* m : carrier.getComponentsInChildren<TestMarker>(true)) return m;
        return nullptr;
    }
    std::vector<game::IGoalMarker*> MarkersUnder(eng::Object& root) override {
        std::vector<game::IGoalMarker*> out;
        for (auto* m : root.getComponentsInChildren<TestMarker>(true)) out.push_back(m);
        return out;
    }
};

class TestScreen : public eng::Component, public game::IGameScreenField {
public:
    std::shared_ptr<game::GameContext> context;
    int startedFloors = 0;
    int finishedFloors = 0;
    std::vector<std::pair<game::IGoalMarker*, bool>> collected;
    int deaths = 0;

    std::shared_ptr<game::GameContext> Model() const override { return context; }
    void OnStartFloor() override { ++startedFloors; }
    void OnGoalCollected(game::IGoalMarker* goal, bool won) override { collected.emplace_back(goal, won); }
    void FinishFloor() override { ++finishedFloors; }
    void OnPlayerDied(game::Unit&) override { ++deaths; }
};

} // namespace fieldtest
