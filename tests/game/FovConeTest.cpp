// View-cone behaviour that needs no obstacles: settings, fan directions, ray counts and gating.
#include <cmath>
#include <vector>

#include "FovFixtures.h"
#include "engine/core/Loop.h"

using namespace game;
using fovtest::FovTest;

namespace {

// Builds a cone with the fixture, runs whole frames and compares what the generator then reports:
// points, ray counters, events and log lines. vertexYaws turns the points into angles, and
// nineRays gives a sparse fan whose numbers can be worked out by hand. Settings that must be in
// place before the first frame go into the callback passed to cone(), because the cone takes its
// start distance and its running state from there.
class FovConeTest : public FovTest {
protected:
    // World yaw of each cone vertex as seen from the view point, in degrees.
    static std::vector<float> vertexYaws(const MainFOVGeneratorBase& gen) {
        const glm::vec3 origin = gen.ViewPoint().position();
        std::vector<float> out;
        for (const auto& p : gen.MainViewPoints()) {
            const glm::vec3 d = p.Point() - origin;
            // Yaw 0 is along +z and turning toward +x is positive, so an offset of (1, 0, 1) gives
            // 45. The result stays within -180..180: a ray at 257 degrees comes back as -103, so
            // differences near that seam have to be wrapped.
            out.push_back(std::atan2(d.x, d.z) * 180.0f / 3.14159265f);
        }
        return out;
    }
    // A cone of 80 degrees with 9 main rays, 10 degrees apart.
    MainFOVGenerator& nineRays(float yaw, bool fix = true) {
        // 80 / 10 + 1 gives the nine rays. With fixAngleCorrection on a tenth is cast, because
        // inner rays held to world angles need a separate ray on each edge.
        return cone({}, yaw, [&](MainFOVGenerator& g, QualityPreset& p) {
            g.fixAngleCorrection = fix;
            p.angleBetweenRays = 10.0f;
        });
    }
};

TEST_F(FovConeTest, SettingsAreClamped) {
    MainFOVGenerator& gen = cone();
    std::vector<float> raised;
    gen.ViewingDistanceWasChangedEvent.add([&](float d) { raised.push_back(d); });
    const std::pair<float, float> distances[] = {{0.5f, 1}, {250, 100}, {12, 12}, {12, 12}};
    for (auto [in, stored] : distances) {
        gen.SetViewingDistance(in);
        EXPECT_EQ(gen.ViewingDistance(), stored);
    }
    // Listeners receive the clamped value, so 0.5 arrives as 1.
    EXPECT_EQ(raised, (std::vector<float>{1, 100, 12, 12}));  // the same value is reported again
    const std::pair<float, float> angles[] = {{5, 10}, {400, 360}, {90, 90}};
    for (auto [in, stored] : angles) {
        gen.SetFieldAngle(in);
        EXPECT_EQ(gen.FieldAngle(), stored);
    }
}

TEST_F(FovConeTest, FanRunsEdgeToEdgeWithWorldFixedInnerRays) {
    // None of these yaws is a multiple of 10, so all ten rays differ. At 33 the edges lie at -7
    // and 73, and the eight inner rays at 0, 10 and so on up to 70.
    for (float yaw : {3.0f, 33.0f, 217.0f}) {
        MainFOVGenerator& gen = nineRays(yaw);
        frames(1);
        EXPECT_EQ(gen.DynamicRaysCount(), 9);
        EXPECT_EQ(gen.MainRaycastCount(), 10);
        const auto yaws = vertexYaws(gen);
        ASSERT_EQ(yaws.size(), 10u);
        // At yaw 217 the last ray is reported as -103; -103 - 217 is -320, which wraps to the
        // expected 40.
        auto rel = [&](float a) { return std::remainder(a - yaw, 360.0f); };
        EXPECT_NEAR(rel(yaws.front()), -40.0f, 1e-3f) << yaw;
        EXPECT_NEAR(rel(yaws.back()), 40.0f, 1e-3f) << yaw;
        // Inner rays sit on multiples of the ray spacing in the world.
        for (size_t k = 1; k + 1 < yaws.size(); ++k)
            EXPECT_NEAR(std::remainder(yaws[k], 10.0f), 0.0f, 1e-3f) << yaw << " ray " << k;
        eng::destroyImmediate(gen.object());
    }
}

TEST_F(FovConeTest, RayOntoTheSameSpotAddsNoVertex) {
    // At a yaw on the ray spacing the extra edge ray repeats the last inner ray.
    MainFOVGenerator& gen = nineRays(30.0f);
    frames(1);
    // The edges lie at -10 and 70, both on the 10-degree grid, so ten rays share nine directions.
    // MainRaycastCount counts the casts, RayCount the points that were kept.
    EXPECT_EQ(gen.MainRaycastCount(), 10);
    EXPECT_EQ(gen.RayCount(), 9);
    EXPECT_EQ(gen.MainViewPoints().size(), 9u);
}

TEST_F(FovConeTest, SmallTurnMovesOnlyTheEdgeRays) {
    MainFOVGenerator& gen = nineRays(33.0f);
    frames(1);
    const auto before = vertexYaws(gen);
    // Going from 33 to 38 moves the edges from -7 and 73 to -2 and 78; the multiples of 10 between
    // them are still 0 to 70.
    gen.transform().setRotation(eng::euler(0.0f, 38.0f, 0.0f));
    frames(1);
    const auto after = vertexYaws(gen);
    ASSERT_EQ(before.size(), after.size());
    EXPECT_NEAR(after.front() - before.front(), 5.0f, 1e-3f);
    EXPECT_NEAR(after.back() - before.back(), 5.0f, 1e-3f);
    for (size_t k = 1; k + 1 < before.size(); ++k) EXPECT_NEAR(after[k], before[k], 1e-3f) << k;
    // Crossing a multiple of the spacing moves the inner rays on by one spacing.
    gen.transform().setRotation(eng::euler(0.0f, 41.0f, 0.0f));
    // At 41 the edges are at 1 and 81, so the inner rays become 10 to 80.
    frames(1);
    const auto crossed = vertexYaws(gen);
    for (size_t k = 1; k + 1 < before.size(); ++k) EXPECT_NEAR(crossed[k], before[k] + 10.0f, 1e-3f) << k;
}

TEST_F(FovConeTest, WithoutCorrectionExactlyTheAnnouncedRays) {
    // Without the correction the fan turns rigidly with the cone: ray 0 is at -7, ray 4 straight
    // ahead at 33 and ray 8 at 73.
    MainFOVGenerator& gen = nineRays(33.0f, false);
    int announced = 0;
    gen.StartOfCalculationEvent.add([&](int n) { announced = n; });
    frames(1);
    EXPECT_EQ(announced, 9);
    EXPECT_EQ(gen.MainRaycastCount(), 9);
    const auto yaws = vertexYaws(gen);
    for (size_t k = 0; k < yaws.size(); ++k)
        EXPECT_NEAR(std::remainder(yaws[k] - 33.0f, 360.0f), -40.0f + 10.0f * float(k), 1e-3f);
}

TEST_F(FovConeTest, RayDensityFollowsTheViewingDistance) {
    MainFOVGenerator& gen = cone({}, 0.0f, [](MainFOVGenerator& g, QualityPreset&) {
        // The first frame takes this value as the start distance. Density is the current distance
        // divided by it, and reads 1 until then.
        g.SetViewingDistance(8.0f);  // before the first frame: no start distance yet
        EXPECT_EQ(g.ProportionalRayDensity(), 1.0f);
    });
    frames(1);
    EXPECT_EQ(gen.DynamicRaysCount(), 81);
    // The factor 16 / 8 applies to the whole count of 80 / 1 + 1 = 81, edge ray included, which
    // gives 162 and not 161.
    gen.SetViewingDistance(16.0f);
    frames(1);
    EXPECT_EQ(gen.ProportionalRayDensity(), 2.0f);
    EXPECT_EQ(gen.DynamicRaysCount(), 162);
    gen.SetViewingDistance(12.0f);
    frames(1);
    EXPECT_EQ(gen.DynamicRaysCount(), 121);  // 1.5 x 81 = 121.5, truncated
}

TEST_F(FovConeTest, RayCountStaysBetweenTwoAndTheCap) {
    MainFOVGenerator& narrow = cone({}, 0.0f, [](MainFOVGenerator& g, QualityPreset& p) {
        g.SetViewingDistance(10.0f);
        g.SetFieldAngle(10.0f);
        p.angleBetweenRays = 10.0f;  // 2 rays at full distance
    });
    frames(1);
    // A density of 1 / 10 would leave 0.2 of a ray; the floor of two keeps both edges.
    narrow.SetViewingDistance(1.0f);
    frames(1);
    EXPECT_EQ(narrow.DynamicRaysCount(), 2);

    MainFOVGenerator& wide = cone({}, 0.0f, [](MainFOVGenerator& g, QualityPreset& p) {
        g.SetViewingDistance(1.0f);
        g.SetFieldAngle(360.0f);
        p.angleBetweenRays = 0.2f;  // 1801 rays, then a density of 100
    });
    frames(1);
    // 1801 rays at a hundredfold density would be 180100, so the cap decides the count.
    wide.SetViewingDistance(100.0f);
    frames(1);
    EXPECT_EQ(wide.DynamicRaysCount(), MainFOVGeneratorBase::kMaxRaysCount);
}

TEST_F(FovConeTest, UndrawnConeWithoutDetectorIsNeverCast) {
    MainFOVGenerator& gen = cone();
    int casts = 0;
    // The event fires once per calculation. With the display off and no detector nothing uses the
    // points, so the total stays at 2.
    gen.StartOfCalculationEvent.add([&](int) { ++casts; });
    frames(2);
    EXPECT_EQ(casts, 2);
    gen.DisableDisplay(true);
    frames(5);
    EXPECT_EQ(casts, 2);
}

TEST_F(FovConeTest, MissingQualityKeepsTheCurrentPresetUnlessAskedToFallBack) {
    MainFOVGenerator& gen = cone();
    frames(1);
    QualityPreset* normal = gen.CurrentQualityPreset();
    gen.ChangeQuality(FieldOfViewQuality::Ultra, false, false);
    EXPECT_EQ(gen.CurrentQualityPreset(), normal);
    EXPECT_EQ(log->count(eng::LogLevel::Warning, "There is no quality preset (Ultra). New preset was found automatically."),
              1u);
    QualityPreset& low = gen.object().addComponent<QualityPreset>();
    low.quality = FieldOfViewQuality::Low;
    gen.ChangeQuality(FieldOfViewQuality::Low, false, false);
    EXPECT_EQ(gen.CurrentQualityPreset(), &low);
    EXPECT_EQ(gen.DefaultQuality(), FieldOfViewQuality::Normal);
    // No High preset exists either. The fallback goes by component order, not by nearest quality,
    // and normal was there before low.
    gen.ChangeQuality(FieldOfViewQuality::High, true, true);
    EXPECT_EQ(gen.CurrentQualityPreset(), normal);  // the first preset of the object
    EXPECT_EQ(gen.DefaultQuality(), FieldOfViewQuality::Normal);
}

TEST_F(FovConeTest, WithoutAPresetTheConeWarnsOnceAndStops) {
    MainFOVGenerator& gen = cone();
    frames(1);
    int casts = 0;
    gen.StartOfCalculationEvent.add([&](int) { ++casts; });
    // The preset disappears after the cone has started, so its absence has to be noticed during
    // later frames, yet five such frames give one warning and not five.
    eng::destroyImmediate(*gen.CurrentQualityPreset());
    frames(5);
    EXPECT_EQ(casts, 0);
    EXPECT_EQ(log->count(eng::LogLevel::Warning, "There is no current quality preset (Guard)."), 1u);
}

TEST_F(FovConeTest, PauseStopsTheConeAndTheDetector) {
    MainFOVGenerator& gen = cone({}, 0.0f, [](MainFOVGenerator&, QualityPreset&) {}, true);
    frames(1);
    int casts = 0;
    gen.StartOfCalculationEvent.add([&](int) { ++casts; });
    gen.PauseFieldOfView();
    frames(3);
    EXPECT_EQ(casts, 0);
    EXPECT_FALSE(gen.Detector()->IsEnabled());
    gen.UnpauseFieldOfView();
    // One frame gives exactly one cast: the paused frames are not made up for.
    frames(1);
    EXPECT_EQ(casts, 1);
    EXPECT_TRUE(gen.Detector()->IsEnabled());
}

TEST_F(FovConeTest, NotEnabledOnStartStaysPausedAndUndrawn) {
    MainFOVGenerator& gen = cone({}, 0.0f, [](MainFOVGenerator& g, QualityPreset&) { g.enableOnStart = false; });
    frames(2);
    EXPECT_FALSE(gen.FieldOfViewIsEnabled());
    EXPECT_FALSE(gen.ViewDisplayIsEnabled());
    EXPECT_FALSE(gen.displayFunctionIsActive);
}

} // namespace
