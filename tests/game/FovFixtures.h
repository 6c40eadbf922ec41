#pragma once
// Shared set-up of the view-cone tests: a seeded engine and guards with a cone, its preset and
// optionally a detector.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Scene.h"
#include "game/fov/MainFOVGenerator.h"
#include "game/fov/ObjectDetector.h"
#include "game/fov/QualityPreset.h"
#include "support/EngineTest.h"

namespace fovtest {

class FovTest : public spytest::EngineTest {
protected:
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
