// The view-cone optimisation: the standard rule sets against a moving camera, the standing-still
// cap, stepping down to a lower preset, and what the handlers may and may not switch.
#include <limits>

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "game/fov/FOVOptimization.h"
#include "game/fov/ViewDisplay.h"
#include "FovFixtures.h"

using namespace game;
using Opt = FOVOptimization;

namespace {

// The camera's height above the guard is its distance from it, so the tests drive the distance
// rules by moving the camera straight up and down. Most read the result from the preset's limits
// and from whether the cone is drawn.
class FovOptimizationTest : public fovtest::FovTest {
protected:
    // A main camera straight above the origin, looking down.
    eng::Transform& camera(float height) {
        eng::Object& o = eng::createObject("Camera");
        // The editor commands look for the main camera, so the tag matters there; the other tests
        // hand over the transform themselves.
        o.setTag(eng::Camera::kMainCameraTag);
        o.transform().setPosition({0.0f, height, 0.0f});
        o.transform().setRotation(eng::euler(90.0f, 0.0f, 0.0f));
        o.addComponent<eng::Camera>();
        return o.transform();
    }
    // A Normal cone of viewing distance 10 at the origin with an optimisation set up by `rules`.
    template <class Rules>
    FOVOptimization& optimised(Rules&& rules, FieldOfViewQuality quality = FieldOfViewQuality::Normal) {
        // The component is created inside the set-up callback, which has run by the time cone()
        // returns, so the pointer is set before it is dereferenced.
        FOVOptimization* opt = nullptr;
        cone({}, 0.0f, [&](MainFOVGenerator& gen, QualityPreset& preset) {
            preset.SetNormalQuality(10.0f);
            gen.defaultQualityOnStart = quality;
            // The preset and the generator are configured first, and the rules are filled in while
            // the guard is still inactive. Activation therefore meets a complete set of rules.
            opt = &gen.object().addComponent<FOVOptimization>();
            rules(*opt, gen);
        });
        return *opt;
    }
    // Meant for guards with a single preset. The test with three presets goes through
    // SortedQualityPresets() instead.
    static QualityPreset& presetOf(FOVOptimization& opt) { return *opt.getComponent<QualityPreset>(); }
};

TEST_F(FovOptimizationTest, LowSetStepsDownAndBackAsTheCameraMovesAway) {
    eng::Transform& cam = camera(10.0f);
    FOVOptimization& opt = optimised([&](FOVOptimization& o, MainFOVGenerator&) {
        o.SetOptimizationLowQuality(eng::Handle<eng::Transform>(cam), 20.0f);
    });
    MainFOVGenerator& gen = *opt.FieldOfView()->object().getComponent<MainFOVGenerator>();
    // The guard keeps turning, so the standing-still rule stays out of the way.
    float yaw = 0.0f;
    // One degree a frame is 60 degrees a second, the same rate that keeps NoRotation() false in
    // the turning test below.
    auto turn = [&](int n) {
        for (int i = 0; i < n; ++i) {
            yaw += 1.0f;
            opt.transform().setRotation(eng::euler(0.0f, yaw, 0.0f));
            frames(1);
        }
    };
    turn(2);
    // The baseline is taken with the camera at 10, where no reduction applies. The last step
    // returns to that height and must reach the same count.
    const int fullRays = gen.MainRaycastCount();
    ASSERT_TRUE(opt.FieldOfViewIsVisibleByCamera());

    // The heights go out and come back. 26, 18 and 10 appear on both legs with equal results, so a
    // level depends on where the camera is and not on the direction it came from. A maxLOD of 99
    // means no cap.
    struct Step {
        float height;
        int reduction;
        int maxLOD;
        bool drawn;
    } steps[] = {
        {10, 0, 99, true}, {18, -1, 99, true}, {21, -2, 99, true}, {26, -2, 0, true},
        {41, -2, 0, false}, {26, -2, 0, true}, {18, -1, 99, true}, {10, 0, 99, true},
    };
    int lastRays = fullRays;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.height);
        cam.setPosition({0.0f, s.height, 0.0f});
        turn(2);
        EXPECT_EQ(presetOf(opt).ReductionLOD(), s.reduction);
        EXPECT_EQ(presetOf(opt).MaxLOD(), s.maxLOD);
        EXPECT_EQ(gen.ViewDisplayIsEnabled(), s.drawn);
        // Ray counts are compared while the cone is drawn; at 41 the display is off and the count
        // is left out.
        if (s.drawn && s.reduction < 0) {
            EXPECT_LT(gen.MainRaycastCount(), fullRays);
        }
        if (s.drawn) lastRays = gen.MainRaycastCount();
    }
    EXPECT_EQ(lastRays, fullRays);
}

TEST_F(FovOptimizationTest, HighSetMeasuresFromTheEndOfSight) {
    eng::Transform& cam = camera(25.0f);
    FOVOptimization& opt = optimised([&](FOVOptimization& o, MainFOVGenerator&) {
        o.SetOptimizationHighQuality(eng::Handle<eng::Transform>(cam), 20.0f);
    });
    frames(2);
    EXPECT_EQ(presetOf(opt).ReductionLOD(), 0);  // 25 - 10 = 15, below every distance
    // 31 - 10 = 21, just past the 20 given to the rule set. The Low set, which counts the full
    // height, already reduces at 18.
    cam.setPosition({0.0f, 31.0f, 0.0f});
    frames(2);
    EXPECT_EQ(presetOf(opt).ReductionLOD(), -1);
}

TEST_F(FovOptimizationTest, StandingStillCapsTheLevelUntilTheGuardWalksAgain) {
    FOVOptimization& opt = optimised([](FOVOptimization& o, MainFOVGenerator&) {
        // The values after the mode are distance, level cap, level reduction and quality
        // reduction. LimitViewLOD uses the cap, so standing still should give a MaxLOD of 0.
        o.optimizationOptions = {{Opt::OptimizationOptionType::NoMove, Opt::OptimizationMode::LimitViewLOD, 1, 0, -1, -1}};
    });
    eng::Transform& guard = opt.transform();
    auto walk = [&](int n) {
        for (int i = 0; i < n; ++i) {
            guard.setPosition(guard.position() + glm::vec3(0.05f, 0.0f, 0.0f));  // 3 units a second
            frames(1);
        }
    };
    walk(10);
    EXPECT_FALSE(opt.NoMove());
    EXPECT_EQ(presetOf(opt).MaxLOD(), 99);

    frames(5);  // 0.083 s: not yet past the smoothing
    EXPECT_FALSE(opt.NoMove());
    // Seven still frames make 0.117 s, so the smoothing ends somewhere between that and the 0.083
    // s checked above.
    frames(2);
    EXPECT_TRUE(opt.NoMove());
    EXPECT_EQ(presetOf(opt).MaxLOD(), 0);

    // The release is not smoothed: a single walking frame lifts the cap, while setting it took
    // several still ones.
    walk(1);
    EXPECT_FALSE(opt.NoMove());
    EXPECT_EQ(presetOf(opt).MaxLOD(), 99);

    // Drifting slower than the tolerance counts as standing.
    for (int i = 0; i < 10; ++i) {
        // 0.001 a frame is 0.06 units a second, against 3 for walking. Ten frames are more than
        // the seven that were enough above.
        guard.setPosition(guard.position() + glm::vec3(0.001f, 0.0f, 0.0f));
        frames(1);
    }
    EXPECT_TRUE(opt.NoMove());
}

TEST_F(FovOptimizationTest, TurningKeepsTheMoveAndRotationRuleOff) {
    FOVOptimization& opt = optimised([](FOVOptimization& o, MainFOVGenerator&) {
        o.optimizationOptions = {
            {Opt::OptimizationOptionType::NoMoveAndRotation, Opt::OptimizationMode::LimitViewLOD, 1, 1, -1, -1}};
    });
    float yaw = 0.0f;
    // Twenty frames without a change of position are plenty for NoMove(), so rotation alone must
    // be what holds the rule back.
    for (int i = 0; i < 20; ++i) {
        yaw += 1.0f;  // 60 degrees a second
        opt.transform().setRotation(eng::euler(0.0f, yaw, 0.0f));
        frames(1);
    }
    EXPECT_TRUE(opt.NoMove());
    EXPECT_FALSE(opt.NoRotation());
    EXPECT_EQ(presetOf(opt).MaxLOD(), 99);
    // Eight frames without turning are 0.133 s, after which both conditions hold and the cap of 1
    // applies.
    frames(8);
    EXPECT_TRUE(opt.NoRotation());
    EXPECT_EQ(presetOf(opt).MaxLOD(), 1);
}

TEST_F(FovOptimizationTest, RuleValuesAreClampedToTheirRanges) {
    // Each argument lies outside its range: 0.5 is raised to 1, 5 lowered to 3, -9 raised to -3
    // and -7 raised to -5.
    const Opt::OptimizationOption rule(Opt::OptimizationOptionType::TargetDistance, Opt::OptimizationMode::ReduceViewLOD,
                                       0.5f, 5, -9, -7);
    EXPECT_FLOAT_EQ(rule.Distance(), 1.0f);
    EXPECT_EQ(rule.MaxLimitLOD(), 3);
    EXPECT_EQ(rule.ReductionLOD(), -3);
    EXPECT_EQ(rule.ReductionQuality(), -5);
    Opt::OptimizationOption far;
    // The setter applies the limits as well as the constructor: 250 becomes 100.
    far.SetDistance(250.0f);
    EXPECT_FLOAT_EQ(far.Distance(), 100.0f);
}

TEST_F(FovOptimizationTest, FarCameraStepsDownAmongTheSortedPresets) {
    // The sorted order is Potato, Low, Normal, and the reduction moves down that list from the
    // default. Normal at index 2 with -1 gives index 1, Low. Low with -2 would give index -1 and
    // stops at Potato, as does Potato with -1.
    struct Case {
        FieldOfViewQuality def;
        int reduction;
        FieldOfViewQuality chosen;
    } cases[] = {
        {FieldOfViewQuality::Low, -2, FieldOfViewQuality::Potato},
        {FieldOfViewQuality::Low, -1, FieldOfViewQuality::Potato},
        {FieldOfViewQuality::Normal, -1, FieldOfViewQuality::Low},
        {FieldOfViewQuality::Potato, -1, FieldOfViewQuality::Potato},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toString(c.def));
        // Every case creates its own camera and guard after the reset; references from the
        // previous case must not be used past this point.
        eng::Engine::reset();
        eng::Transform& cam = camera(60.0f);
        FOVOptimization* opt = nullptr;
        cone({}, 0.0f, [&](MainFOVGenerator& gen, QualityPreset& preset) {
            // Added out of order: the optimisation sorts them by quality.
            preset.SetNormalQuality(10.0f);
            gen.object().addComponent<QualityPreset>().SetPotatoQuality(10.0f);
            gen.object().addComponent<QualityPreset>().SetLowQuality(10.0f);
            gen.defaultQualityOnStart = c.def;
            // Added after all three presets, so that its sorted list can hold each of them.
            opt = &gen.object().addComponent<FOVOptimization>();
            opt->calculateFromViewMaxDistance = false;
            opt->trackingObjects = {eng::Handle<eng::Transform>(cam)};
            // ReduceQualityPreset reads the last value, the quality reduction. The camera starts
            // at 60, past the rule's 50, and later drops to 20, which must bring the default
            // quality back.
            opt->optimizationOptions = {
                {Opt::OptimizationOptionType::TargetDistance, Opt::OptimizationMode::ReduceQualityPreset, 50, 0, -1,
                 c.reduction}};
        });
        // Stops the test before the list is indexed. No frame has run yet, so the sorting belongs
        // to the start-up of the component.
        ASSERT_EQ(opt->SortedQualityPresets().size(), 3u);
        EXPECT_EQ(opt->SortedQualityPresets()[0]->Quality(), FieldOfViewQuality::Potato);
        EXPECT_EQ(opt->SortedQualityPresets()[2]->Quality(), FieldOfViewQuality::Normal);
        frames(1);
        EXPECT_EQ(opt->FieldOfView()->CurrentQuality(), c.chosen);
        cam.setPosition({0.0f, 20.0f, 0.0f});
        frames(1);
        EXPECT_EQ(opt->FieldOfView()->CurrentQuality(), c.def);
    }
}

TEST_F(FovOptimizationTest, TurnOffHandlerNeverOverridesTheGame) {
    eng::Transform& cam = camera(10.0f);
    FOVOptimization& opt = optimised([&](FOVOptimization& o, MainFOVGenerator&) {
        o.calculateFromViewMaxDistance = false;
        o.trackingObjects = {eng::Handle<eng::Transform>(cam)};
        // The threshold is 30: a height of 10 leaves the display on and 40 turns it off.
        o.optimizationOptions = {{Opt::OptimizationOptionType::TargetDistance, Opt::OptimizationMode::TurnOff, 30, 0, -1, -1}};
    });
    MainFOVGeneratorBase& gen = *opt.FieldOfView();
    frames(1);
    ASSERT_TRUE(gen.ViewDisplayIsEnabled());
    cam.setPosition({0.0f, 40.0f, 0.0f});
    frames(1);
    EXPECT_FALSE(gen.ViewDisplayIsEnabled());

    // The display is already off through the rule. This adds a high-priority request, which must
    // outlast the rule's own release when the camera comes back to 10.
    gen.DisableDisplay(true);  // the game switches it off
    cam.setPosition({0.0f, 10.0f, 0.0f});
    frames(1);
    EXPECT_FALSE(gen.ViewDisplayIsEnabled());
    gen.EnableDisplay(true);
    EXPECT_TRUE(gen.ViewDisplayIsEnabled());
}

TEST_F(FovOptimizationTest, TurnOffRestoresPresetsAndDisplay) {
    eng::Transform& cam = camera(10.0f);
    FOVOptimization& opt = optimised([&](FOVOptimization& o, MainFOVGenerator&) {
        o.SetOptimizationLowQuality(eng::Handle<eng::Transform>(cam), 20.0f);
    });
    // 45 is beyond the 41 at which the Low set is seen to stop drawing in the stepping test.
    cam.setPosition({0.0f, 45.0f, 0.0f});
    frames(2);
    ASSERT_FALSE(opt.FieldOfView()->ViewDisplayIsEnabled());
    opt.TurnOff();
    EXPECT_FALSE(opt.OptimizationIsEnabled());
    // These checks come before any frame, so TurnOff() itself has to undo the limits and show the
    // cone again.
    EXPECT_EQ(presetOf(opt).ReductionLOD(), 0);
    EXPECT_EQ(presetOf(opt).MaxLOD(), 99);
    EXPECT_TRUE(opt.FieldOfView()->ViewDisplayIsEnabled());
    frames(2);  // suspended: the far camera changes nothing
    EXPECT_TRUE(opt.FieldOfView()->ViewDisplayIsEnabled());
    opt.TurnOn();
    // The camera is still at 45, so one frame after resuming the rules hide the cone again.
    frames(1);
    EXPECT_FALSE(opt.FieldOfView()->ViewDisplayIsEnabled());
}

TEST_F(FovOptimizationTest, MissingTrackingObjectCountsAsFarAway) {
    FOVOptimization& opt = optimised([](FOVOptimization& o, MainFOVGenerator&) {
        o.SetOptimizationNormalQuality({}, 20.0f);
    });
    // The warning is already logged when set-up returns, before the first frame, and it names the
    // guard.
    EXPECT_EQ(log->count(eng::LogLevel::Warning, "trackingObjects variable has null (Guard)"), 1u);
    frames(2);
    // With an empty handle all the distance effects apply together: the reduced level, the cap at
    // 0 and the hidden cone.
    EXPECT_EQ(presetOf(opt).ReductionLOD(), -1);
    EXPECT_EQ(presetOf(opt).MaxLOD(), 0);
    EXPECT_FALSE(opt.FieldOfView()->ViewDisplayIsEnabled());
}

TEST_F(FovOptimizationTest, EditorCommandsNeedACameraAndAGenerator) {
    FOVOptimization& opt = optimised([](FOVOptimization&, MainFOVGenerator&) {});
    // No camera exists yet, so the command gives a warning. The same kind of command succeeds
    // below once a tagged camera is in the scene.
    opt.SetOptimizationLowQualityContextMenu();
    EXPECT_EQ(log->count(eng::LogLevel::Warning, "Missing MainCamera or MainFOVGenerator or MainFOVGenerator2D."), 1u);
    eng::Transform& cam = camera(5.0f);
    opt.SetOptimizationNormalQualityContextMenu();
    EXPECT_EQ(log->count(eng::LogLevel::Info,
                         "Create optimization settings (Normal quality) was successfully. The distance for "
                         "optimization was set based on the range of vision."),
              1u);
    ASSERT_EQ(opt.trackingObjects.size(), 1u);
    EXPECT_EQ(opt.trackingObjects[0].get(), &cam);
    // The distances follow from the viewing distance of 10 and not from the camera, which is at 5:
    // the first rule starts at 20 and the sixth at 50.
    EXPECT_FLOAT_EQ(opt.optimizationOptions[0].Distance(), 20.0f);
    EXPECT_FLOAT_EQ(opt.optimizationOptions[5].Distance(), 50.0f);
}

} // namespace
