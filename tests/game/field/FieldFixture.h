#pragma once
// A mission field on the default data: the floor template, the unit data, the field's own data and
// the tutorial contract, with stand-ins for the goal markers and the in-game screen.
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/scene/Scene.h"
#include "game/field/SpyField.h"
#include "game/field/SpyFieldSetup.h"
#include "game/level/FloorMapText.h"
#include "game/level/FloorView.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelGenerator.h"
#include "game/units/Avatar.h"
#include "game/units/Unit.h"
#include "game/units/UnitsData.h"
#include "game/mission/MissionFixtures.h"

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

class TestScreen : public game::IGameScreenField {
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

class FieldTest : public missiontest::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        game::LevelAssets::Load();
        units = game::UnitsData::Load();
        field = &game::SpyFieldSetup::Create(units, loot->dropConfigs);
        field->contractsConfig = contracts;
        field->areasConfig = areas;
        field->goalMarkers = &markers;
        screen = &eng::createObject("GameScreen").addComponent<TestScreen>();
        screen->context = std::make_shared<game::GameContext>();
    }
    // Starts a run of the tutorial contract (the first contract of a fresh record).
    bool startTutorial() {
        screen->context->contract = contracts->GetNewContract();
        return field->StartGame(*screen);
    }
    game::LevelGenerator& generator() { return *field->levelGenerator.get(); }
    std::string mapText() { return game::FloorMapText::Map(game::FloorView::Of(generator())); }
    int guards() const {
        int n = 0;
        for (game::Unit& u : field->units()) n += u.isEnemy();
        return n;
    }
    std::vector<game::IGoalMarker*> markersUnderField() { return markers.MarkersUnder(field->object()); }

    game::UnitsData units;
    game::SpyField* field = nullptr;
    TestScreen* screen = nullptr;
    TestMarkers markers;
};

} // namespace fieldtest
