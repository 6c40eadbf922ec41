// The one-shot cone set-up: what it adds for each quality and switch, and when it adds nothing;
// and the lift of 3D view points against z-fighting.
#include <vector>

#include "engine/scene/Object.h"
#include "game/fov/DetectionLine.h"
#include "game/fov/FOVOptimization.h"
#include "game/fov/MainFOVGenerator2D.h"
#include "game/fov/ObjectDetector2D.h"
#include "game/fov/SimpleCreator.h"
#include "FovFixtures.h"

using namespace game;
using Q = FieldOfViewQuality;

namespace {

// Shares one way of building a guard between the tests. `created` runs the set-up with fields
// already filled in, and `qualities` lists the presets that came out of it. The log, the frame
// stepping, the layer masks and the cone builder come from the fixtures header.
class FovSetupTest : public fovtest::FovTest {
protected:
    // An object that gets a SimpleCreator set up by `setup` before its creation step.
    template <class Setup>
    eng::Object& created(Setup&& setup) {
        // The object is switched off before the component is added, so the creation step waits for
        // `setActive(true)`. On an active object the step could run before `setup` had written its
        // fields, and the tests would see the defaults instead.
        eng::Object& o = eng::createObject("Guard");
        o.setActive(false);
        setup(o.addComponent<SimpleCreator>());
        o.setActive(true);
        return o;
    }
    // Keeps the order in which the object returns its presets. The comparisons below are on whole
    // vectors, so they fix the order of the presets as well as which ones exist.
    static std::vector<Q> qualities(const eng::Object& o) {
        std::vector<Q> out;
        for (const QualityPreset* p : o.getComponents<QualityPreset>()) out.push_back(p->Quality());
        return out;
    }
};

TEST_F(FovSetupTest, DefaultsGiveASeeingGuardWithDetectorLineAndOptimisation) {
    eng::Object& o = created([](SimpleCreator& c) {
        c.viewingDistance = 7.0f;
        c.fieldAngle = 120.0f;
        c.maskWall = fovtest::kWalls;
        c.maskObjects = fovtest::kTargets;
        c.detectionSpeed = 2.0f;
    });
    // The creator removes itself once its work is done. It stays only when it refuses to build, as
    // ObjectWithAGeneratorGetsNothing shows.
    EXPECT_EQ(o.getComponent<SimpleCreator>(), nullptr);
    EXPECT_EQ(qualities(o), std::vector<Q>{Q::Normal});
    auto* gen = o.getComponent<MainFOVGenerator>();
    ASSERT_NE(gen, nullptr);
    EXPECT_FLOAT_EQ(gen->ViewingDistance(), 7.0f);
    EXPECT_FLOAT_EQ(gen->FieldAngle(), 120.0f);
    EXPECT_EQ(gen->MaskWall(), fovtest::kWalls);
    EXPECT_TRUE(gen->IsStatic());
    EXPECT_EQ(gen->DefaultQuality(), Q::Normal);
    EXPECT_EQ(o.getComponent<QualityPreset>()->updateMode, UpdateMode::EveryUpdateWithPause);

    auto* d = o.getComponent<ObjectDetector>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ThisDetectorType(), ObjectDetectorBase::DetectorType::Simple);
    EXPECT_EQ(d->maskObjects, fovtest::kTargets);
    EXPECT_FLOAT_EQ(d->DetectionSpeed(), 2.0f);
    // The fading speed is not set in the lambda above, so this checks the default that comes
    // through, unlike the detection speed of 2, which was passed on.
    EXPECT_FLOAT_EQ(d->FadingSpeed(), 1.0f);
    EXPECT_FALSE(d->UnscaledTimer);
    ASSERT_NE(o.getComponent<DetectionLine>(), nullptr);
    EXPECT_FALSE(o.getComponent<DetectionLine>()->UnscaledTime);

    auto* opt = o.getComponent<FOVOptimization>();
    ASSERT_NE(opt, nullptr);
    ASSERT_EQ(opt->optimizationOptions.size(), 6u);  // the normal set
    EXPECT_FLOAT_EQ(opt->optimizationOptions[0].Distance(), 20.0f);
    // With no tracking object given, the list still gets one entry, an empty handle, and one
    // warning that names the guard. Code that walks the list must therefore expect an empty entry.
    ASSERT_EQ(opt->trackingObjects.size(), 1u);
    EXPECT_FALSE(opt->trackingObjects[0]);
    EXPECT_EQ(log->count(eng::LogLevel::Warning, "TrackingObject is null (SimpleCreator created field of view in Guard)."),
              1u);

    // The current quality and the raycast count are results of running, not of the set-up, so they
    // are read after some frames.
    frames(2);
    EXPECT_EQ(gen->CurrentQuality(), Q::Normal);
    EXPECT_GT(gen->MainRaycastCount(), 0);
}

// The chosen quality comes first in each row and two near it follow, so three presets result even
// at the ends of the scale: Potato takes Mobile and Low above it, Ultra takes High and Normal
// below it. The two lowest qualities get seven rules and the others six; High and Ultra alone also
// measure from the maximum view distance.
TEST_F(FovSetupTest, QualityChoosesNeighbourPresetsAndRuleSet) {
    struct Case {
        Q quality;
        std::vector<Q> presets;
        size_t rules;
        bool fromViewMax;
    } cases[] = {
        {Q::Potato, {Q::Potato, Q::Mobile, Q::Low}, 7, false},
        {Q::Mobile, {Q::Mobile, Q::Low, Q::Potato}, 7, false},
        {Q::Low, {Q::Low, Q::Normal, Q::Mobile}, 6, false},
        {Q::High, {Q::High, Q::Ultra, Q::Normal}, 6, true},
        {Q::Ultra, {Q::Ultra, Q::High, Q::Normal}, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toString(c.quality));
        eng::Object& o = created([&](SimpleCreator& s) {
            s.quality = c.quality;
            s.generateAdditionalQualityPresets = true;
            // A real tracking object is given in each case, which is why the count of null
            // warnings at the end has to be zero.
            s.trackingObject = eng::Handle<eng::Transform>(eng::createObject("Camera").transform());
        });
        EXPECT_EQ(qualities(o), c.presets);
        auto* opt = o.getComponent<FOVOptimization>();
        ASSERT_NE(opt, nullptr);
        EXPECT_EQ(opt->optimizationOptions.size(), c.rules);
        EXPECT_EQ(opt->calculateFromViewMaxDistance, c.fromViewMax);
        EXPECT_EQ(opt->SortedQualityPresets().size(), 3u);
        EXPECT_EQ(o.getComponent<MainFOVGenerator>()->DefaultQuality(), c.quality);
    }
    EXPECT_EQ(log->count(eng::LogLevel::Warning, "TrackingObject is null"), 0u);
}

TEST_F(FovSetupTest, SwitchesLeaveOutWhatTheyTurnOff) {
    eng::Object& plain = created([](SimpleCreator& s) {
        // Turning optimisation off outweighs the request for additional presets: one preset is
        // left, the generator is not static and no optimisation component is added.
        s.optimizationIsEnabled = false;
        s.generateAdditionalQualityPresets = true;
        s.detectionLineIsEnabled = false;
    });
    EXPECT_EQ(qualities(plain).size(), 1u);
    EXPECT_FALSE(plain.getComponent<MainFOVGenerator>()->IsStatic());
    EXPECT_EQ(plain.getComponent<FOVOptimization>(), nullptr);
    EXPECT_NE(plain.getComponent<ObjectDetector>(), nullptr);
    EXPECT_EQ(plain.getComponent<DetectionLine>(), nullptr);

    eng::Object& blind = created([](SimpleCreator& s) {
        s.detectorIsEnabled = false;
        // This switch is narrower than `optimizationIsEnabled`. It leaves out the component, but
        // the generator is still static, as checked below.
        s.addOptimizationComponent = false;
        s.displayIsEnabled = false;
    });
    EXPECT_EQ(blind.getComponent<ObjectDetectorBase>(), nullptr);
    // The line's own switch was left at its default here, so its absence follows from the missing
    // detector: without a detector no line is added.
    EXPECT_EQ(blind.getComponent<DetectionLine>(), nullptr);
    EXPECT_EQ(blind.getComponent<FOVOptimization>(), nullptr);
    EXPECT_TRUE(blind.getComponent<MainFOVGenerator>()->IsStatic());
    frames(2);
    EXPECT_FALSE(blind.getComponent<MainFOVGenerator>()->ViewDisplayIsEnabled());
}

TEST_F(FovSetupTest, TwoDimensionalUnscaledSetUp) {
    eng::Object& o = created([](SimpleCreator& s) {
        s.gameType = SimpleCreator::GameType::Type2D;
        // One switch has to reach three places, each checked below: the preset's update mode, the
        // detector's timer and the detection line.
        s.unscaledTime = true;
        s.translucentDetection = true;
        s.maskTranslucent = fovtest::kGlass;
        s.maskWall = fovtest::kWalls;
        s.instantDetection = true;
        s.detectorType = ObjectDetectorBase::DetectorType::SeparateLayers;
    });
    auto* gen = o.getComponent<MainFOVGenerator2D>();
    ASSERT_NE(gen, nullptr);
    // The 2D generator takes the place of the 3D one, and a lookup for the 3D type must not find
    // it.
    EXPECT_EQ(o.getComponent<MainFOVGenerator>(), nullptr);
    EXPECT_TRUE(gen->TranslucentDetection());
    // The union is the bitwise OR of the wall and translucent masks, so a ray cast with it can
    // meet either kind of layer.
    EXPECT_EQ(gen->MaskUnion(), fovtest::kWalls | fovtest::kGlass);
    EXPECT_EQ(o.getComponent<QualityPreset>()->updateMode, UpdateMode::EveryUpdateUnscaled);
    auto* d = o.getComponent<ObjectDetector2D>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->UnscaledTimer);
    EXPECT_TRUE(d->AlwaysInstantDetection());
    EXPECT_EQ(d->ThisDetectorType(), ObjectDetectorBase::DetectorType::SeparateLayers);
    EXPECT_TRUE(o.getComponent<DetectionLine>()->UnscaledTime);
}

TEST_F(FovSetupTest, ObjectWithAGeneratorGetsNothing) {
    eng::Object& o = eng::createObject("Guard");
    o.setActive(false);
    // The generator is added before the creator and while the object is off, so it is already
    // there when the creator's step runs.
    o.addComponent<MainFOVGenerator>();
    o.addComponent<SimpleCreator>();
    o.setActive(true);
    EXPECT_NE(o.getComponent<SimpleCreator>(), nullptr);
    // The one preset belongs with the generator added by hand. A second one would mean that the
    // creator had gone ahead.
    EXPECT_EQ(qualities(o).size(), 1u);
    EXPECT_EQ(o.getComponent<ObjectDetectorBase>(), nullptr);
    EXPECT_EQ(o.getComponent<FOVOptimization>(), nullptr);
}

TEST_F(FovSetupTest, ViewPointLiftStaysBelowOneCentimetre) {
    std::vector<MainFOVGenerator*> cones;
    // 250 cones go through the cycle of 100 steps twice and a half. The lift is the running number
    // modulo 100, times 0.0001: index 98 is the 99th cone and gets 0.0099, index 149 is the 150th
    // and gets 50 steps, 0.005.
    for (int i = 0; i < 250; ++i)
        cones.push_back(&cone({}, 0.0f, [](MainFOVGenerator& g, QualityPreset&) { g.antiZFighting = true; }));
    EXPECT_NEAR(cones[0]->transform().position().y, 0.0001f, 1e-7);
    EXPECT_NEAR(cones[98]->transform().position().y, 0.0099f, 1e-7);
    EXPECT_NEAR(cones[99]->transform().position().y, 0.0f, 1e-7);  // the 100th starts over
    EXPECT_NEAR(cones[149]->transform().position().y, 0.005f, 1e-7);
    for (const MainFOVGenerator* g : cones) EXPECT_LT(g->transform().position().y, 0.01f);
    // The count must start from zero for the heights above to hold, so cones left over from an
    // earlier test would shift them all.
    EXPECT_EQ(MainFOVGenerator::InstancesCount(), 250);
}

} // namespace
