/*
 * Builds a small scene around one field object, so that floor objects can stand in it and what
 * they report can be read back from plain vectors and counters. SetUp loads the level templates
 * and the unit data and then creates the field; the box, plate, spawn and unit helpers parent what
 * they make under that object, so they work only after SetUp. Reports arrive through the field's
 * overrides and land in its public members, while sound keys land in the field's own player, which
 * the fixture also reaches through a raw pointer.
 */
#pragma once
// Small scenes for the floor objects: a field double under which the objects stand, a recording
// sound player, a floor plate with walls, and the default templates of data/level/.
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/data/Assets.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/ILevelField.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelLayers.h"
#include "game/units/DecalShotEffect.h"
#include "game/units/IGoalView.h"
#include "game/units/IUnitSounds.h"
#include "game/units/Avatar.h"
#include "game/units/PersonUnitConfig.h"
#include "game/units/SpyEntityModel.h"
#include "game/units/Unit.h"
#include "game/units/UnitSet.h"
#include "game/units/UnitsData.h"
#include "game/units/UnitsSetupConfig.h"
#include "support/EngineTest.h"

namespace leveltest {

class SoundDouble : public game::IUnitSounds {
public:
    std::vector<std::string> played;
    std::function<void()> Play(const std::string& key, glm::vec3) override {
        played.push_back(key);
        // The returned std::function is empty, so a caller has to test it first; invoking it would
        // throw std::bad_function_call.
        return {};
    }
    void StartSnapshot(const std::string&, float, float) override {}
    void StartGameMusic(bool) override {}
};

// A goal marker as the field hands it out.
class GoalDouble : public game::IGoalView {
public:
    bool floorGoal = true;
    bool passed = false;
    bool IsFake() const override { return false; }
    bool HasFloorGoal() const override { return floorGoal; }
    bool IsPassed() const override { return passed; }
    glm::vec3 MarkerPosition() const override { return glm::vec3(0.0f); }
};

// Records what the floor objects report; a break rebuilds the navigation mesh at once (the real
// field waits for its timer). Goals sit on carriers by object.
class FieldDouble : public game::ILevelField {
public:
    // The list needs a handle to this field while the field is still being built. Bases are
    // constructed before members, so lifeToken() can already be called here.
    UnitsList unitList{eng::Handle<ISpyField>(static_cast<ISpyField*>(this), lifeToken())};
    std::shared_ptr<game::UnitsSetupConfig> setup = std::make_shared<game::UnitsSetupConfig>();
    SoundDouble soundPlayer;
    // Keyed by object address. Each goal has its own heap allocation, so the references PutGoal
    // hands out stay valid when the vector grows.
    std::vector<std::pair<const eng::Object*, std::shared_ptr<GoalDouble>>> goals;
    std::vector<std::pair<glm::vec3, float>> alarms;
    std::vector<const game::IGoalView*> collected;
    int breaks = 0;
    int floorsCompleted = 0;
    int tilesRebuilt = 0;

    const UnitsList& units() const override { return unitList; }
    const std::shared_ptr<game::UnitsSetupConfig>& unitsSetup() const override { return setup; }
    game::IUnitSounds* sounds() override { return &soundPlayer; }
    // The first entry for a carrier wins, so a second PutGoal on the same object would not be seen
    // here. The pointer stays owned by the goals list.
    game::IGoalView* GetGoal(eng::Object& carrier) override {
        for (auto& [o, g] : goals)
            if (o == &carrier) return g.get();
        return nullptr;
    }
    void OnGoalCollected(game::IGoalView& goal, bool) override { collected.push_back(&goal); }
    void CreateAlarmTrigger(glm::vec3 position, float radius) override { alarms.emplace_back(position, radius); }
    void OnBreakElement() override {
        ++breaks;
        // The surface is looked up on the field's own object; without one the break is still
        // counted. The results of rebuild() add up over all breaks.
        if (auto* surface = object().getComponent<eng::NavSurface>()) tilesRebuilt += surface->rebuild();
    }
    void OnFloorComplete() override { ++floorsCompleted; }
    // Shot decals from this template, under the field; none without one.
    eng::Object* decalTemplate = nullptr;
    eng::Object* decalShotPrefab() const override { return decalTemplate; }
    game::DecalShotEffect* CreateShotDecal() override {
        return decalTemplate ? eng::instantiate(*decalTemplate, &object()).getComponent<game::DecalShotEffect>() : nullptr;
    }

    GoalDouble& PutGoal(eng::Object& carrier) {
        goals.emplace_back(&carrier, std::make_shared<GoalDouble>());
        return *goals.back().second;
    }
};

class FloorObjectsTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::LevelAssets::Load();
        units = game::UnitsData::Load();
        auto& root = eng::createObject("Field");
        field = &root.addComponent<FieldDouble>();
        // Replaces the empty default setup, so code that asks the field sees the same setup object
        // as the loaded unit data.
        field->setup = units.setup;
        sounds = &field->soundPlayer;
    }
    eng::Object& box(const char* name, int layer, glm::vec3 at, glm::vec3 size) {
        eng::Object& o = eng::createObject(name);
        o.setLayer(layer);
        o.transform().setPosition(at);
        o.addComponent<eng::BoxCollider>().setSize(size);
        o.setParent(&field->object());
        return o;
    }
    eng::Object& plate(float x0, float z0, float x1, float z1) {
        // The slab is 0.2 thick and centred at y -0.1, which puts its top face at y 0. For example
        // plate(0, 0, 10, 6) is centred at (5, -0.1, 3) with size (10, 0.2, 6). The first corner
        // must be the lower one, or the size turns negative.
        return box("Plate", game::LevelLayers::kGround, {(x0 + x1) / 2, -0.1f, (z0 + z1) / 2}, {x1 - x0, 0.2f, z1 - z0});
    }
    template <class T>
    T& spawn(const char* templateName, glm::vec3 at) {
        auto* prefab = eng::Assets::instance().findTemplate<T>(templateName);
        EXPECT_NE(prefab, nullptr) << templateName;
        // glm takes w first, so this quaternion is the identity: the copy stands unrotated.
        return eng::instantiate(*prefab, at, glm::quat(1, 0, 0, 0), &field->object());
    }

    // A unit from the default unit templates standing at `at`, listed on the field.
    game::Unit& unit(bool player, glm::vec3 at, const char* name = nullptr) {
        auto* prefab = eng::Assets::instance().findTemplate<game::Unit>(player ? "Player" : "Guard");
        // A guard takes its values from the loaded "guard" person. The player starts from an empty
        // value and gets its avatar and stats by hand below. The at() lookups throw
        // std::out_of_range if the data lacks the key.
        auto person = player ? std::make_shared<game::PersonUnitValue>() : units.persons.at("guard")->GetValue(nullptr);
        if (player) {
            person->avatar = eng::Handle<game::Avatar>(*eng::Assets::instance().findTemplate<game::Avatar>("PlayerAvatar"));
            person->stats = units.stats.at("player");
        }
        auto model = std::make_shared<game::SpyEntityModel>(eng::Handle<game::ISpyField>(*field), person,
                                                            std::make_shared<game::UnitSet>(), std::nullopt, 1, nullptr,
                                                            nullptr);
        game::Unit& made = eng::instantiate(*prefab, &field->object());
        made.object().setName(name ? name : (player ? "Player" : "Guard"));
        made.transform().setPosition(at);
        return field->unitList.Append(model, made, nullptr, at, std::nullopt, false);
    }

    game::UnitsData units;
    FieldDouble* field = nullptr;
    SoundDouble* sounds = nullptr;
};

} // namespace leveltest
