/*
 * Checks how a quality preset turns an angle between rays into ray counts, how its rows of detail
 * are chosen and limited, and how often each update mode recasts the cone. Most tests configure a
 * preset in the cone's set-up callback, run one frame so that a current preset exists, and then
 * either run more frames or call CalculateDynamicRaycastsCount() directly. Such calls build on
 * each other, because the preset remembers its current level and the limits set on it. Others use
 * a preset with no guard, for rules that need no generator.
 */
#include <cmath>
#include <vector>

#include "FovFixtures.h"
#include "engine/core/Loop.h"

using namespace game;
using fovtest::FovTest;

namespace {

class FovQualityTest : public FovTest {};

using Factory = void (QualityPreset::*)(float);

// One row of the table below. Every ray count is the cone's 80 degrees divided by the angle,
// rounded to the nearest whole number, plus one for the closing ray. Potato at full detail: 80 / 3
// = 26.7, so 27 + 1 = 28.
struct StandardCase {
    const char* name;
    Factory factory;
    FieldOfViewQuality quality;
    // The angle at full detail; the three rows divide it by their distance share, so nearer rows
    // are coarser.
    float baseAngle;
    int rays[4];      // levels 0, 1, 2 and full detail, for an 80 degree cone
    int subRays[4];
    bool tracking;
};

// Factories at a viewing distance of 15.
const StandardCase kStandard[] = {
    {"Potato", &QualityPreset::SetPotatoQuality, FieldOfViewQuality::Potato, 3.0f, {9, 14, 20, 28}, {3, 3, 3, 3}, false},
    {"Mobile", &QualityPreset::SetMobileQuality, FieldOfViewQuality::Mobile, 2.5f, {11, 17, 23, 33}, {4, 5, 6, 7}, true},
    {"Low", &QualityPreset::SetLowQuality, FieldOfViewQuality::Low, 1.75f, {15, 24, 33, 47}, {4, 6, 8, 10}, true},
    {"Normal", &QualityPreset::SetNormalQuality, FieldOfViewQuality::Normal, 1.0f, {25, 41, 57, 81}, {6, 8, 10, 12}, true},
    {"High", &QualityPreset::SetHighQuality, FieldOfViewQuality::High, 0.6f, {41, 68, 94, 134}, {8, 10, 12, 15}, true},
    {"Ultra", &QualityPreset::SetUltraQuality, FieldOfViewQuality::Ultra, 0.3f, {81, 134, 161, 268}, {15, 20, 25, 30}, true},
};

TEST_F(FovQualityTest, EachQualityCastsItsRaysAtEachLevelOfDetail) {
    for (const StandardCase& c : kStandard) {
        SCOPED_TRACE(c.name);
        MainFOVGenerator& gen = cone({}, 0.0f, [&](MainFOVGenerator& g, QualityPreset& p) {
            g.SetViewingDistance(15.0f);
            (p.*c.factory)(15.0f);
            // Has to match the quality the factory gives the preset, because the generator picks
            // its starting preset by quality.
            g.defaultQualityOnStart = c.quality;
        });
        frames(1);
        QualityPreset& preset = *gen.CurrentQualityPreset();
        EXPECT_EQ(preset.Quality(), c.quality);
        EXPECT_NEAR(preset.AngleBetweenRays(), c.baseAngle, 1e-6f);
        ASSERT_EQ(preset.qualityLODs.size(), 3u);
        const float rowDistances[3] = {0.3f, 0.5f, 0.7f};
        // Normal's first row is 1 / 0.3 = 3.33 degrees, which gives 25 rays. Ultra's last would be
        // 0.3 / 0.7 = 0.43 and is raised to 0.5, hence 161 rays.
        for (int row = 0; row < 3; ++row)
            EXPECT_NEAR(preset.qualityLODs[row].AngleBetweenRays(), std::clamp(c.baseAngle / rowDistances[row], 0.5f, 10.0f),
                        1e-5f);
        for (int level = 0; level < 4; ++level) {
            // Nothing blocks the cone, so its reach is the full distance and the cap alone decides
            // the level. 99 leaves full detail available.
            preset.SetMaxLOD(level == 3 ? 99 : level);
            frames(1);
            EXPECT_EQ(gen.DynamicRaysCount(), c.rays[level]) << "level " << level;
            EXPECT_EQ(gen.DynamicSpikeRaysCount(), c.subRays[level]) << "level " << level;
            EXPECT_EQ(gen.ObjectsTrackingOn(), c.tracking) << "level " << level;
        }
        // Removes the guard so that the next quality starts with a cone of its own.
        eng::destroyImmediate(gen.object());
    }
}

TEST_F(FovQualityTest, DoubleAccuracyDoublesTheAngleOnlyWhereTheLevelAllowsIt) {
    MainFOVGenerator& gen = cone({}, 0.0f, [](MainFOVGenerator&, QualityPreset& q) { q.SetNormalQuality(15.0f); });
    frames(1);
    EXPECT_EQ(gen.CurrentQualityPreset()->CalculateRaysCount(false), 81);
    // Double accuracy halves the angle: 80 / 0.5 + 1 = 161, one less than twice 81 because the
    // closing ray is not doubled.
    EXPECT_EQ(gen.CurrentQualityPreset()->CalculateRaysCount(true), 161);
    EXPECT_EQ(gen.CurrentQualityPreset()->qualityLODs[0].CalculateRaysCount(80.0f, true), 25);  // rows never double
    QualityPreset high;
    high.SetHighQuality(15.0f);
    // This row permits doubling, unlike the Normal row above. Its angle is 0.6 / 0.5 = 1.2
    // degrees, which gives 68 rays; halved to 0.6 it gives 134.
    EXPECT_EQ(high.qualityLODs[1].CalculateRaysCount(80.0f, true), 134);
    EXPECT_EQ(high.qualityLODs[1].CalculateRaysCount(80.0f, false), 68);
}

TEST_F(FovQualityTest, FactoriesClampTheBaseAngleAndKeepTheRowsInRange) {
    QualityPreset p;
    p.SetPotatoQuality(2.0f);  // 45 / 2 = 22.5 degrees, kept at 10
    EXPECT_EQ(p.AngleBetweenRays(), 10.0f);
    for (const auto& row : p.qualityLODs) EXPECT_EQ(row.AngleBetweenRays(), 10.0f);
    // The same preset is reused, so the factory must replace the old rows: one left over from
    // Potato would still hold 10 degrees.
    p.SetUltraQuality(100.0f);  // 0.045 degrees, kept at 0.2; rows at least 0.5
    EXPECT_EQ(p.AngleBetweenRays(), 0.2f);
    EXPECT_EQ(p.qualityLODs[2].AngleBetweenRays(), 0.5f);
}

// The rows end at 3, 5 and 7 units of the 10. Going up, a row is kept for another quarter of the
// gap to the next one: 3 + 2 / 4 = 3.5, and for the last row 7 + 3 / 4 = 7.75. Going down there is
// no such margin.
TEST_F(FovQualityTest, LevelOfDetailFollowsTheReachWithHysteresis) {
    MainFOVGenerator& gen = cone({}, 0.0f, [](MainFOVGenerator& g, QualityPreset& p) {
        g.SetViewingDistance(10.0f);
        p.SetNormalQuality(10.0f);
    });
    frames(1);
    QualityPreset& p = *gen.CurrentQualityPreset();
    // Reaches in order and the level each one leaves current.
    const std::pair<float, int> steps[] = {
        {2.9f, 0}, {3.4f, 0},   // kept below 0.35 of the distance
        {3.51f, 1},             // left upward past the quarter band
        {2.9f, 0},              // left downward at once
        {6.9f, 2}, {7.7f, 2},   // the last row keeps up to 0.775
        {7.76f, 3}, {7.2f, 3},  // full detail, no band above it
        {6.99f, 2}, {9.9f, 3},
    };
    // The order of the steps matters, as each starts from the level the one before it left.
    // Calling the preset directly, without frames in between, keeps the cone's real reach from
    // changing that level.
    for (const auto& [reach, level] : steps) {
        p.CalculateDynamicRaycastsCount(reach, false);
        EXPECT_EQ(p.CurrentLOD(), level) << "reach " << reach;
    }
}

TEST_F(FovQualityTest, LevelLimitsFromOutside) {
    MainFOVGenerator& gen = cone({}, 0.0f, [](MainFOVGenerator& g, QualityPreset& p) {
        g.SetViewingDistance(15.0f);
        p.SetNormalQuality(15.0f);
    });
    frames(1);
    QualityPreset& p = *gen.CurrentQualityPreset();
    const int full = 81, rows[3] = {25, 41, 57};
    EXPECT_EQ(p.CalculateDynamicRaycastsCount(15.0f, false).rays, full);
    // Full detail counts as the level above the last row, so one step down from it lands on row 2.
    p.SetReductionLOD(-1);
    EXPECT_EQ(p.CalculateDynamicRaycastsCount(15.0f, false).rays, rows[2]);
    // A reduction larger than the number of levels stops at row 0.
    p.SetReductionLOD(-7);
    EXPECT_EQ(p.CalculateDynamicRaycastsCount(15.0f, false).rays, rows[0]);
    // Each limit is put back before the next is tried; otherwise the results would mix.
    p.SetReductionLOD(0);
    p.SetMaxLOD(0);
    EXPECT_EQ(p.CalculateDynamicRaycastsCount(15.0f, false).rays, rows[0]);
    p.SetMaxLOD(99);
    p.SetMinLOD(2);
    // A reach of 1 out of 15 would select row 0, but the minimum holds it at row 2.
    EXPECT_EQ(p.CalculateDynamicRaycastsCount(1.0f, false).rays, rows[2]);
    p.SetMinLOD(0);
    p.SetDisplayOffLockLOD(1);
    EXPECT_EQ(p.CalculateDynamicRaycastsCount(15.0f, false).rays, full);  // drawn: no lock
    gen.DisableDisplay(true);
    // With the display off the lock decides, even though the reach is still the full 15.
    EXPECT_EQ(p.CalculateDynamicRaycastsCount(15.0f, false).rays, rows[1]);
    // An index past the end is lowered to the last row, 2.
    p.SetDisplayOffLockLOD(7);
    EXPECT_EQ(p.DisplayOffLockLOD(), 2);

    QualityPreset bare;
    bare.SetDisplayOffLockLOD(3);
    EXPECT_EQ(bare.DisplayOffLockLOD(), -1);  // no rows, no lock
}

TEST_F(FovQualityTest, NormalisationOrdersTheRows) {
    QualityPreset p;
    p.angleBetweenRays = 2.0f;
    p.trackingRaysCount = 99;
    // The first, second and fourth values of a row are its distance, angle and tracking ray count.
    // The second row breaks all three rules at once.
    p.qualityLODs = {{0.6f, 8.0f, true, 10, false}, {0.4f, 1.0f, true, 2, false}, {0.95f, 9.0f, true, 10, false}};
    // Values written straight to the fields are unchecked until this call. Rows are compared with
    // the corrected row before them: the third row's 9 degrees falls to 2, the second row's new
    // value, not to its original 1.
    p.SetPropertiesFromFields();
    EXPECT_EQ(p.TrackingRaysCount(), 50);
    EXPECT_FLOAT_EQ(p.qualityLODs[1].Distance(), 0.6f);          // not below the previous row
    EXPECT_FLOAT_EQ(p.qualityLODs[1].AngleBetweenRays(), 2.0f);  // at least the preset's own
    EXPECT_FLOAT_EQ(p.qualityLODs[2].Distance(), 0.9f);
    EXPECT_FLOAT_EQ(p.qualityLODs[2].AngleBetweenRays(), 2.0f);  // not above the previous row
    EXPECT_EQ(p.qualityLODs[1].TrackingRaysCount(), 3);
}

// Which of `n` frames recast the cone.
std::vector<bool> recasts(MainFOVGenerator& gen, int n, const std::function<void()>& frame) {
    // The handler writes to this local through a reference, so it has to be removed before the
    // function returns.
    bool cast = false;
    const eng::HandlerId id = gen.StartOfCalculationEvent.add([&](int) { cast = true; });
    std::vector<bool> out;
    for (int i = 0; i < n; ++i) {
        // Cleared before every frame, so each entry describes that frame alone.
        cast = false;
        frame();
        out.push_back(cast);
    }
    gen.StartOfCalculationEvent.remove(id);
    return out;
}

int count(const std::vector<bool>& v) { return static_cast<int>(std::count(v.begin(), v.end(), true)); }

TEST_F(FovQualityTest, UpdateModesRunningAndPaused) {
    // Skipping two frames means one recast in three, so 10 in 30 frames.
    struct Case {
        UpdateMode mode;
        int runningOf30;  // recasts in 30 frames of 1/60 s; -1: checked as a period of 3 below
        bool whilePaused;
    };
    const Case cases[] = {
        {UpdateMode::EveryUpdateWithPause, 30, false}, {UpdateMode::EveryUpdateUnscaled, 30, true},
        {UpdateMode::UpdateSkippingWithPause, 10, false}, {UpdateMode::UpdateSkippingUnscaled, 10, true},
        {UpdateMode::OnTimeWithPause, -1, false},     {UpdateMode::OnTimeUnscaled, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toString(c.mode));
        // The previous case ended paused, with a time scale of 0, so the clock must be started
        // again first.
        eng::Time::setTimeScale(1.0f);
        MainFOVGenerator& gen = cone({}, 0.0f, [&](MainFOVGenerator&, QualityPreset& p) {
            p.updateMode = c.mode;
            p.updateSkippingFrames = 2;
            p.updateOnTimeDelay = 0.05f;
        });
        const auto running = recasts(gen, 30, [&] { frames(1); });
        if (c.runningOf30 >= 0) {
            EXPECT_EQ(count(running), c.runningOf30);
        } else {
            // 0.05 s is three frames of 1/60 s, giving at most 10 recasts. Rounding in the summed
            // time can make a period four frames long, and 30 / 4 still leaves 7.
            EXPECT_GE(count(running), 7);
            EXPECT_LE(count(running), 10);
        }
        if (c.mode == UpdateMode::UpdateSkippingWithPause || c.mode == UpdateMode::UpdateSkippingUnscaled) {
            // Compares each frame with the one three earlier, which proves the period without
            // fixing the frame it starts on.
            for (size_t i = 3; i < running.size(); ++i) EXPECT_EQ(running[i], running[i - 3]) << i;
        }
        // Pause right after a recast, when the timed modes' delay is exactly 0.
        while (!recasts(gen, 1, [&] { frames(1); })[0]) {
        }
        eng::Time::setTimeScale(0.0f);
        const auto paused = recasts(gen, 30, [&] { frames(1); });
        if (c.whilePaused) {
            // Unscaled modes need only go on recasting while paused; their exact rate was checked
            // above.
            EXPECT_GT(count(paused), 0);
        } else {
            EXPECT_EQ(count(paused), 0);
        }
        eng::destroyImmediate(gen.object());
    }
}

TEST_F(FovQualityTest, DuplicateQualitiesAreReported) {
    eng::Object& o = eng::createObject("Guard");
    o.setActive(false);
    o.addComponent<MainFOVGenerator>();
    // The generator already brings a preset, as the shared cone() helper relies on. This second
    // one has the same default quality, Normal, and two errors are expected for the pair.
    o.addComponent<QualityPreset>();
    o.setActive(true);
    frames(1);
    EXPECT_EQ(log->count(eng::LogLevel::Error, "The quality of the presets should not be the same (Normal)."), 2u);
}

} // namespace
