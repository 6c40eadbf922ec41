/*
 * Builds the floor in SetUp and lets tests add units with Spawn, which wires the model, prefab
 * instance and field together and enters the unit in the field's list. Units report hits, drops
 * and alarms to the field, and the tests read its records. Data is loaded before the field gets
 * its setup, and both must be ready before the first Spawn.
 */
#pragma once
// A small floor for unit tests: a ground plate, a test field that records what units ask of it,
// and the default unit data.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "game/fov/MainFOVGenerator.h"
#include "game/units/AIBehaviourState.h"
#include "game/units/Avatar.h"
#include "game/units/CombatMediator.h"
#include "game/units/IAlarmTrigger.h"
#include "game/units/ISpyField.h"
#include "game/units/StatsMediator.h"
#include "game/units/Unit.h"
#include "game/units/UnitsData.h"
#include "support/EngineTest.h"

namespace spytest {

class TestField : public game::ISpyField {
public:
    // Lives on the stack for one alarm only, so whoever catches it must take the position and not
    // keep the reference.
    struct Pulse : game::IAlarmTrigger {
        glm::vec3 p;
        glm::vec3 AlarmPosition() const override { return p; }
    };

    std::unique_ptr<UnitsList> list;
    // Null until the fixture's SetUp fills it from the loaded data.
    std::shared_ptr<game::UnitsSetupConfig> setup;
    std::vector<std::string> hitTexts;
    std::vector<float> hitDamages;  // on guards
    std::vector<float> playerHitDamages;
    int drops = 0;
    int alarms = 0;
    std::vector<eng::Bounds> rooms;

    // The list needs a handle to this component, so it is built here and not at its declaration.
    void awake() override { list = std::make_unique<UnitsList>(eng::Handle<game::ISpyField>(*this)); }
    const UnitsList& units() const override { return *list; }
    std::vector<eng::Bounds> RoomsBounds() const override { return rooms; }
    const std::shared_ptr<game::UnitsSetupConfig>& unitsSetup() const override { return setup; }
    void ShowHitInfo(const game::HitInfo& info, glm::vec3, float) override {
        // Hits with a damage value are sorted by the side that was hit. Those without one, such as
        // misses, leave only their text.
        if (info.damage) (info.isPlayer ? playerHitDamages : hitDamages).push_back(*info.damage);
        else hitTexts.push_back(info.text);
    }
    // Counts the money drops asked for; the pickups themselves belong to the screens.
    std::shared_ptr<game::DropItem> NewMoneyDrop() override {
        ++drops;
        return nullptr;
    }
    void CreateAlarmTrigger(glm::vec3 position, float radius) override {
        ++alarms;
        Pulse pulse;
        pulse.p = position;
        // Raises the guards straight away within the call, so tests can check their modes without
        // running a frame. A guard exactly at the radius is included, and one without a behaviour
        // state is skipped.
        for (game::Unit& u : *list)
            if (u.isEnemy() && glm::length(u.transform().position() - position) <= radius)
                if (auto bev = u.Bev()) bev->OnAlarmCatch(pulse);
    }
};

class UnitsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes rolls such as a guard's reaction to an alarm come out the same on
        // every run.
        eng::Random::instance().initState(7);
        data = game::UnitsData::Load();
        auto& ground = eng::createObject("Ground");
        ground.setLayer(8);
        auto& box = ground.addComponent<eng::BoxCollider>();
        // Half the plate's 0.2 m thickness down, which puts its top at y 0, where units are
        // spawned.
        box.setCenter(glm::vec3(0, -0.1f, 0));
        box.setSize(glm::vec3(60, 0.2f, 60));
        field = &eng::createObject("Field").addComponent<TestField>();
        field->setup = data.setup;
    }

    // A yaw of 0 faces +z. The returned reference lasts only until the unit is destroyed.
    game::Unit& Spawn(bool player, glm::vec3 at, int level = 1, bool withCone = false, float yaw = 0) {
        auto* prefab = eng::Assets::instance().findTemplate<game::Unit>(player ? "Player" : "Guard");
        // A guard's person comes complete from the data, while the player's starts blank and gets
        // its avatar and stats below.
        auto person = player ? std::make_shared<game::PersonUnitValue>() : data.persons.at("guard")->GetValue(nullptr);
        if (player) {
            person->avatar = eng::Handle<game::Avatar>(*eng::Assets::instance().findTemplate<game::Avatar>("PlayerAvatar"));
            person->stats = data.stats.at("player");
        }
        auto model = std::make_shared<game::SpyEntityModel>(eng::Handle<game::ISpyField>(*field), person,
                                                            std::make_shared<game::UnitSet>(), std::nullopt, level,
                                                            nullptr, nullptr);
        // Made as a child of the field's object, so it belongs to the field in the scene tree.
        game::Unit& made = eng::instantiate(*prefab, &field->object());
        made.transform().setPosition(at);
        // Adds a view cone only where the prefab brought none, so a unit never has two.
        if (withCone && !made.view) made.view = eng::Handle<game::MainFOVGenerator>(made.object().addComponent<game::MainFOVGenerator>());
        return field->list->Append(model, made, nullptr, at, eng::euler(0, yaw, 0), false);
    }

    // Meant for guards. Tests use the result without a null check.
    std::shared_ptr<game::AIBehaviourState> Ai(game::Unit& u) { return u.CurrentBehaviourState<game::AIBehaviourState>(); }

    game::UnitsData data;
    TestField* field = nullptr;
};

} // namespace spytest
