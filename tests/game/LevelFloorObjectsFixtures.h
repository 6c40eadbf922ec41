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
#include "game/level/ISoundPlayer.h"
#include "game/level/ILevelField.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelLayers.h"
#include "support/EngineTest.h"

namespace leveltest {

// Records what the floor objects report; a break rebuilds the navigation mesh at once (the real
// field waits for its timer).
class FieldDouble : public eng::Component, public game::ILevelField {
public:
    std::vector<std::pair<glm::vec3, float>> alarms;
    int breaks = 0;
    int floorsCompleted = 0;
    int tilesRebuilt = 0;
    void CreateAlarmTrigger(glm::vec3 position, float radius) override { alarms.emplace_back(position, radius); }
    void OnBreakElement() override {
        ++breaks;
        if (auto* surface = object().getComponent<eng::NavSurface>()) tilesRebuilt += surface->rebuild();
    }
    void OnFloorComplete() override { ++floorsCompleted; }
};

class SoundDouble : public eng::Component, public game::ISoundPlayer {
public:
    std::vector<std::string> played;
    void Play(const std::string& key) override { played.push_back(key); }
};

class FloorObjectsTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::LevelAssets::Load();
        auto& root = eng::createObject("Field");
        field = &root.addComponent<FieldDouble>();
        sounds = &eng::createObject("Sounds").addComponent<SoundDouble>();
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
        return box("Plate", game::LevelLayers::kGround, {(x0 + x1) / 2, -0.1f, (z0 + z1) / 2}, {x1 - x0, 0.2f, z1 - z0});
    }
    template <class T>
    T& spawn(const char* templateName, glm::vec3 at) {
        auto* prefab = eng::Assets::instance().findTemplate<T>(templateName);
        EXPECT_NE(prefab, nullptr) << templateName;
        return eng::instantiate(*prefab, at, glm::quat(1, 0, 0, 0), &field->object());
    }

    FieldDouble* field = nullptr;
    SoundDouble* sounds = nullptr;
};

} // namespace leveltest
