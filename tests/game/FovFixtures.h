#pragma once
// Shared set-up of the view-cone tests: a seeded engine and guards with a cone, its preset and
// optionally a detector.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Scene.h"
#include "game/fov/MainFOVGenerator.h"
#include "game/fov/ObjectDetector.h"
#include "game/fov/DetectableObject.h"
#include "game/fov/QualityPreset.h"
#include "game/fov/TranslucentObject.h"
#include "support/EngineTest.h"

namespace fovtest {

inline constexpr int kWallLayer = 9;
inline constexpr int kGlassLayer = 10;
inline constexpr int kTargetLayer = 11;
inline constexpr eng::LayerMask kWalls = 1 << kWallLayer;
inline constexpr eng::LayerMask kGlass = 1 << kGlassLayer;
inline constexpr eng::LayerMask kTargets = 1 << kTargetLayer;

class FovTest : public spytest::EngineTest {
protected:
    // A box of `size` centred at `center` on the wall layer.
    eng::Object& wall(glm::vec3 center, glm::vec3 size, const char* name = "Wall") {
        eng::Object& o = eng::createObject(name);
        o.setLayer(kWallLayer);
        o.transform().setPosition(center);
        o.addComponent<eng::BoxCollider>().setSize(size);
        return o;
    }
    // A glass pane that lets a cone on for `rate` of the distance left.
    game::TranslucentObject& glass(glm::vec3 center, glm::vec3 size, float rate) {
        eng::Object& o = wall(center, size, "Glass");
        o.setLayer(kGlassLayer);
        auto& t = o.addComponent<game::TranslucentObject>();
        t.SetTranslucentRate(rate);
        return t;
    }
    // A round target of radius 0.4 on the target layer.
    game::DetectableObject& target(glm::vec3 position, const char* name = "Player") {
        eng::Object& o = eng::createObject(name);
        o.setLayer(kTargetLayer);
        o.transform().setPosition(position);
        o.addComponent<eng::SphereCollider>().setRadius(0.4f);
        return o.addComponent<game::DetectableObject>();
    }

    void SetUp() override {
        EngineTest::SetUp();
        eng::Random::instance().initState(12345);
    }

    // A 3D cone at `position` turned `yaw` degrees, with one preset set up by `setup` before the
    // cone's first frame. Built inactive so designer values are in place at creation.
    template <class Setup>
    game::MainFOVGenerator& cone(glm::vec3 position, float yaw, Setup&& setup, bool withDetector = false) {
        eng::Object& o = eng::createObject("Guard");
        o.setActive(false);
        o.transform().setPosition(position);
        o.transform().setRotation(eng::euler(0.0f, yaw, 0.0f));
        auto& gen = o.addComponent<game::MainFOVGenerator>();
        if (withDetector) o.addComponent<game::ObjectDetector>();
        setup(gen, *o.getComponent<game::QualityPreset>());
        o.setActive(true);
        return gen;
    }
    game::MainFOVGenerator& cone(glm::vec3 position = {}, float yaw = 0.0f) {
        return cone(position, yaw, [](game::MainFOVGenerator&, game::QualityPreset&) {});
    }
};

} // namespace fovtest
