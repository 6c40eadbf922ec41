// The demonstration scenes in the default designer data: they load, and each example runs with its
// guards seeing, without a warning.
#include "engine/data/Assets.h"
#include "engine/ui/Text.h"
#include "game/fov/DetectionLine.h"
#include "game/fov/MainFOVGeneratorBase.h"
#include "game/fov/demo/CameraChanger.h"
#include "game/fov/demo/FovDemoAssets.h"
#include "support/EngineTest.h"

using namespace game;

namespace {

// Builds the demonstration scene once and turns on its four examples one after another, checking
// after 360 frames that each guard's cone is drawn and has more than three rays. Nothing is reset
// in between, so each example runs in the state the earlier ones left.
class FovDemoSceneTest : public spytest::EngineTest {};

TEST_F(FovDemoSceneTest, EveryExampleRunsAndItsGuardsSee) {
    FovDemoAssets::Load();
    CameraChanger& changer = FovDemoAssets::CreateScene();
    frames(2);
    ASSERT_EQ(changer.CurrentExample(), 0);
    ASSERT_EQ(changer.examples.size(), 4u);
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        changer.TurnOnExample(n);
        frames(360);
        for (const auto& policeman : changer.examples[static_cast<size_t>(n)].Policemen()) {
            ASSERT_TRUE(policeman);
            auto* gen = policeman->getComponentInChildren<MainFOVGeneratorBase>();
            ASSERT_NE(gen, nullptr) << policeman->name();
            EXPECT_TRUE(gen->ViewDisplayIsEnabled()) << policeman->name();
            EXPECT_GT(gen->RayCount(), 3) << policeman->name();
        }
    }
    // Read once at the end, so the count covers loading and all four examples; the last log line
    // is printed as a hint.
    EXPECT_EQ(log->count(eng::LogLevel::Warning), 0u) << (log->lines().empty() ? "" : log->lines().back().text);
    EXPECT_EQ(log->count(eng::LogLevel::Error), 0u);
}

} // namespace
