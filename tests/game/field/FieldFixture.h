#pragma once
// A mission field on the default data: the floor template, the unit data, the field's own data and
// the tutorial contract, with the stand-ins for the goal markers and the in-game screen.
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
#include "game/field/FieldDoubles.h"
#include "game/mission/MissionFixtures.h"

namespace fieldtest {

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
