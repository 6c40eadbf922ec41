// Area lighting: fog, camera backgrounds and flat ambient light from one colour.
#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/data/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "game/level/AmbientLightingController.h"
#include "game/level/AreaColor.h"
#include "game/level/CinematicController.h"
#include "game/level/LevelAssets.h"
#include "support/EngineTest.h"

using namespace game;

namespace {

// Compares within 1e-5 because turning a hue involves rounding. Alpha is compared too, since the
// intensity factors scale it along with the other channels.
void ExpectColor(eng::Color actual, eng::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

class LightingTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LevelAssets::Load();
        auto& main = eng::createObject("GameCamera");
        main.setTag(eng::Camera::kMainCameraTag);
        main.addComponent<eng::Camera>();
        // The kill-cam is created before the lighting, whose camera list has to hold both the game
        // camera and the cinematic one.
        killCam = &eng::instantiate(*eng::Assets::instance().findTemplate<CinematicController>("KillCam"));
        lighting = &eng::instantiate(*eng::Assets::instance().findTemplate<AmbientLightingController>("AmbientLighting"));
        // One frame lets the lighting start up and apply its test colour, which the first test
        // relies on.
        frames(1);
    }
    CinematicController* killCam = nullptr;
    AmbientLightingController* lighting = nullptr;
};

} // namespace

TEST_F(LightingTest, OneColourGivesFogBackgroundAndAmbient) {
    auto& settings = eng::RenderSettings::instance();
    ASSERT_EQ(lighting->ingameCamerasRintime.size(), 2u);
    // Applied at start with the test colour.
    ExpectColor(settings.fogColor, lighting->testColor);

    // The factor multiplies alpha as well: (1, 0, 0, 1) becomes (0.5, 0, 0, 0.5).
    lighting->fogIntencivity = 0.5f;
    lighting->backgroundgRotate = 120.0f;
    // Applied after the turn, which sets alpha to 1: (0, 0.5, 0, 1) doubles to (0, 1, 0, 2).
    lighting->backgroundIntencivity = 2.0f;
    lighting->lightingRotate = 240.0f;
    // A 240 degree turn makes red blue. Halfway from (0, 0, 1) to a grey of 0.5 is (0.25, 0.25,
    // 0.75), and doubling gives (0.5, 0.5, 1.5) with alpha 2.
    lighting->lightingColorify = 0.5f;
    lighting->lightingIntencivity = 2.0f;
    lighting->ApplyLighting(eng::Color(1, 0, 0, 1));

    ExpectColor(settings.fogColor, {0.5f, 0, 0, 0.5f});
    EXPECT_EQ(settings.fogMode, eng::FogMode::Linear);
    EXPECT_FLOAT_EQ(settings.fogStartDistance, lighting->fogStart);
    EXPECT_FLOAT_EQ(settings.fogEndDistance, lighting->fogEnd);
    // Red at half value turned a third of the way round: green, opaque, then doubled.
    for (const auto& camera : {killCam->defaultCamera, killCam->cameraCinematic})
        ExpectColor(camera->backgroundColor, {0, 1, 0, 2});
    EXPECT_FALSE(settings.skybox);
    EXPECT_EQ(settings.ambientMode, eng::AmbientMode::Flat);
    // Blue pulled halfway to grey, doubled.
    ExpectColor(settings.ambientLight, {0.5f, 0.5f, 1.5f, 2.0f});
}

TEST_F(LightingTest, NoColourisingGivesNeutralGrey) {
    // At 0 the area colour drops out and only the 0.5 grey is left; times 0.8 it gives 0.4, with
    // alpha 0.8.
    lighting->lightingColorify = 0.0f;
    lighting->lightingIntencivity = 0.8f;
    lighting->ApplyLighting(eng::Color(0.9f, 0.2f, 0.1f, 1));
    ExpectColor(eng::RenderSettings::instance().ambientLight, {0.4f, 0.4f, 0.4f, 0.8f});
}

TEST_F(LightingTest, HueTurns) {
    const eng::Color c{0.2f, 0.6f, 0.4f, 1};
    ExpectColor(AmbientLightingController::RotateHue(c, 360.0f), c);
    ExpectColor(AmbientLightingController::RotateHue(c, 0.0f), c);
    // The alpha of 0.3 passed in doesn't survive: the result is opaque.
    ExpectColor(AmbientLightingController::RotateHue({1, 0, 0, 0.3f}, 120.0f), {0, 1, 0, 1});
    // Turns beyond a full circle wrap: 600 - 360 = 240 degrees, which takes red to blue.
    ExpectColor(AmbientLightingController::RotateHue({1, 0, 0, 1}, 600.0f), {0, 0, 1, 1});
    // Values above 1 survive only for colours with alpha above 1.
    ExpectColor(AmbientLightingController::RotateHue({2, 0, 0, 2}, 120.0f), {0, 2, 0, 1});
    // With alpha at 1 the channel is held to 1, so the 2 is lost; the line above keeps it because
    // its alpha is 2.
    ExpectColor(AmbientLightingController::RotateHue({2, 0, 0, 1}, 120.0f), {0, 1, 0, 1});
}

TEST_F(LightingTest, TweenedAmbientCarriesTheFog) {
    lighting->TweenLighting({1, 1, 1, 1}, 1.0f);
    // 70 frames are about 1.17 s, past the end of the one-second tween, so both colours must have
    // arrived exactly.
    frames(70);
    ExpectColor(eng::RenderSettings::instance().ambientLight, {1, 1, 1, 1});
    ExpectColor(eng::RenderSettings::instance().fogColor, {1, 1, 1, 1});
}

TEST_F(LightingTest, EveryAreaHasItsOwnColour) {
    const auto areas = AreaColor::LoadAll();
    // With fewer than two areas the comparison in the loop would have nothing to compare.
    ASSERT_GE(areas.size(), 2u);
    std::vector<eng::Color> ambients;
    for (const auto& [index, area] : areas) {
        lighting->ApplyLighting(area.color);
        ExpectColor(eng::RenderSettings::instance().fogColor, area.color * lighting->fogIntencivity);
        // Compares with each earlier area, not just the previous one, so a repeated colour is
        // caught anywhere in the list.
        for (const auto& seen : ambients) EXPECT_NE(seen, eng::RenderSettings::instance().ambientLight) << index;
        ambients.push_back(eng::RenderSettings::instance().ambientLight);
    }
}
