// Detectors on small scenes: the rising and fading value, spotting, hiding and invisible targets,
// items, check periods, dead zones, extra ray levels and glass.
#include <cmath>
#include <vector>

#include "FovFixtures.h"
#include "engine/core/Loop.h"

using namespace game;
using namespace fovtest;
using State = ObjectDetectorBase::DetectionState;

namespace {

// Has to match the step that frames() takes by default, or run() would cover a different time than
// asked for.
constexpr float kDt = 1.0f / 60.0f;

// Builds a guard whose default values the expected numbers rest on: the value rises by 0.5 per
// second at rate 1, and a human-like target is spotted when it reaches 1.
class FovDetectionTest : public FovTest {
protected:
    // A guard at eye height 1 looking along +z: 80 degrees, 10 m, 17 main rays, and its detector.
    ObjectDetector& guard(const std::function<void(MainFOVGenerator&, ObjectDetector&)>& setup = {}) {
        MainFOVGenerator& gen = cone({0, 1, 0}, 0.0f, [&](MainFOVGenerator& g, QualityPreset& p) {
            g.SetMaskWall(kWalls);
            p.angleBetweenRays = 5.0f;
            auto& d = *g.object().getComponent<ObjectDetector>();
            d.maskObjects = kTargets;
            // Runs after the defaults, so a test can replace the masks or switch the detector's
            // type before the first frame.
            if (setup) setup(g, d);
        }, true);
        return *gen.object().getComponent<ObjectDetector>();
    }
    // Seconds of 1/60 s frames.
    void run(float seconds) { frames(static_cast<int>(std::lround(seconds / kDt))); }
};

TEST_F(FovDetectionTest, ValueRisesAtTheTargetsRateUntilSpottedThenFadesAfterItLeaves) {
    DetectableObject& player = target({0, 1, 5});
    ObjectDetector& d = guard();
    // Negative until the event comes, so a missing event can't pass for one at time 0.
    float spottedAt = -1, lostAt = -1;
    int spottings = 0;
    d.ObjectSpottedEvent.add([&](ObjectDetectorBase&, DetectableObject&) {
        ++spottings;
        spottedAt = eng::Time::time();
    });
    d.ObjectIsNoLongerSpottedEvent.add([&](ObjectDetectorBase&, DetectableObject&) { lostAt = eng::Time::time(); });

    // One second at 0.5 gives 0.5, so spotting is due after two seconds. The tolerances leave room
    // for the wait until the first check.
    run(1.0f);
    EXPECT_NEAR(d.DetectionValue(), 0.5f, 0.02f);  // detection speed 0.5, rate 1
    EXPECT_EQ(d.StateHumanLikeObjects(), State::InTheFieldOfView);
    EXPECT_EQ(player.ThisDetectionState(), DetectableObject::DetectionState::InTheFieldOfView);
    run(1.5f);
    EXPECT_EQ(spottings, 1);  // once per spotting, not every frame
    EXPECT_NEAR(spottedAt, 2.0f, 0.05f);
    EXPECT_EQ(d.StateHumanLikeObjects(), State::IsSpotted);
    EXPECT_EQ(player.ThisDetectionState(), DetectableObject::DetectionState::IsSpotted);

    const float left = eng::Time::time();
    // Far beyond the 10 m cone. The detector notices at its next check, at most about 0.1 s later,
    // hence the 0.15 s limit below.
    player.transform().setPosition({0, 1, 30});
    run(0.2f);
    EXPECT_GE(lostAt, left);
    EXPECT_LT(lostAt, left + 0.15f);
    EXPECT_EQ(d.StateHumanLikeObjects(), State::NoOne);
    EXPECT_EQ(d.DetectionValue(), 1.0f);  // held for the fade delay
    // 1.9 s after leaving, just inside the 2 s delay.
    run(1.7f);
    EXPECT_EQ(d.DetectionValue(), 1.0f);
    run(2.0f);  // then 0.25 per second
    // 3.9 s after leaving, less the 2 s delay and up to 0.1 s for the check, about 1.85 s of
    // fading remain: 1 - 1.85 * 0.25 is close to 0.54.
    EXPECT_NEAR(d.DetectionValue(), 0.54f, 0.03f);
    run(2.5f);
    EXPECT_EQ(d.DetectionValue(), 0.0f);
}

TEST_F(FovDetectionTest, HidingLowersTheRateAndFullCoverIsNeverSpotted) {
    struct Case {
        float multiplier;
        float valueAfterOneSecond;
    };
    // The multiplier scales the speed: 0.3 * 0.5 gives 0.15 after one second, and 0 never gets
    // anywhere.
    for (const Case c : {Case{1.0f, 0.5f}, Case{0.3f, 0.15f}, Case{0.0f, 0.0f}}) {
        SCOPED_TRACE(c.multiplier);
        DetectableObject& player = target({0, 1, 5});
        player.ChangeDetectionRate(c.multiplier);
        ObjectDetector& d = guard();
        run(1.0f);
        EXPECT_NEAR(d.DetectionValue(), c.valueAfterOneSecond, 0.02f);
        if (c.multiplier == 0.0f) {
            run(10.0f);
            EXPECT_EQ(d.DetectionValue(), 0.0f);
            EXPECT_TRUE(d.SpottedObjects().empty());
            EXPECT_EQ(d.StateHumanLikeObjects(), State::InTheFieldOfView);  // in the cone all the same
        }
        // Both must go before the next round, or the old guard and target would take part in it.
        eng::destroyImmediate(d.object());
        eng::destroyImmediate(player.object());
    }
}

TEST_F(FovDetectionTest, InvisibleTargetRaisesNoValueAndVanishingLeavesAtOnce) {
    DetectableObject& ghost = target({-1, 1, 5}, "Ghost");
    ghost.SetIsInvisible(true);
    ObjectDetector& d = guard();
    run(3.0f);
    EXPECT_EQ(d.DetectionValue(), 0.0f);
    EXPECT_TRUE(d.SpottedObjects().empty());

    // Added once the ghost has been shown to raise nothing, so all detection from here on comes
    // from this target.
    DetectableObject& player = target({1, 1, 5});
    int outOfView = 0, unspotted = 0;
    d.ObjectIsOutOfViewEvent.add([&](ObjectDetectorBase&, DetectableObject& t) { outOfView += &t == &player; });
    d.ObjectIsNoLongerSpottedEvent.add([&](ObjectDetectorBase&, DetectableObject&) { ++unspotted; });
    run(2.5f);
    ASSERT_EQ(d.SpottedObjects().size(), 1u);
    // Leaving the view is raised inside this call, but the end of the spotting waits for the
    // detector's next frame. Code that listens to both must expect that gap.
    player.SetIsInvisible(true);
    EXPECT_EQ(outOfView, 1);  // at once, not at the next check
    EXPECT_EQ(unspotted, 0);
    frames(1);
    EXPECT_EQ(unspotted, 1);  // at the next spotting pass
}

TEST_F(FovDetectionTest, ChecksComeEveryFifthOrTenthOfASecondWithinFivePercent) {
    struct Case {
        bool targetInView;
        float period;
    };
    for (const Case c : {Case{false, 0.2f}, Case{true, 0.1f}}) {
        SCOPED_TRACE(c.targetInView);
        // 30 m is out of reach, which gives the slower period for an empty view.
        DetectableObject& player = target({0, 1, c.targetInView ? 5.0f : 30.0f});
        ObjectDetector& d = guard();
        MainFOVGenerator& gen = *d.object().getComponent<MainFOVGenerator>();
        gen.DisableDisplay(true);  // undrawn: the cone is cast only when its detector checks
        std::vector<float> checks;
        gen.StartOfCalculationEvent.add([&](int) { checks.push_back(eng::Time::time()); });
        // Steps of 1 ms, since a frame of 1/60 s would be coarser than the 5 % being measured:
        // that is 5 ms of a 0.1 s period.
        const float dt = 0.001f;
        frames(3000, dt);
        ASSERT_GT(checks.size(), 10u);
        // Starts at the third check, which leaves out the gap between the first two.
        for (size_t i = 2; i < checks.size(); ++i) {
            const float gap = checks[i] - checks[i - 1];
            EXPECT_GE(gap, 0.95f * c.period - 1e-4f) << i;
            // A check falls on the first frame after it is due, so the upper limit allows one step
            // more. For a period of 0.2 s the gap lies between 0.19 and 0.211 s, plus rounding.
            EXPECT_LE(gap, 1.05f * c.period + dt + 1e-4f) << i;
        }
        const float delay = d.DetectionDelay();
        EXPECT_LE(delay, 1.05f * c.period);
        eng::destroyImmediate(d.object());
        eng::destroyImmediate(player.object());
    }
}

TEST_F(FovDetectionTest, ItemIsSpottedWhenItsOwnValueReachesItsDistance) {
    DetectableObject& item = target({0, 1, 6.4f}, "Safe");  // surface at 6 m
    item.detectableType = DetectableObject::DetectableType::ItemLike;
    ObjectDetector& d = guard();
    float spottedAt = -1;
    d.ObjectSpottedEvent.add([&](ObjectDetectorBase&, DetectableObject&) { spottedAt = eng::Time::time(); });
    run(1.5f);
    // An item is spotted at the share of the cone at which it lies, not at 1, so nearer items are
    // found sooner.
    EXPECT_NEAR(spottedAt, 1.2f, 0.05f);  // 0.5 per second up to 0.6 of the 10 m cone
    EXPECT_EQ(d.DetectionValue(), 0.0f);  // items have their own values
    ASSERT_EQ(d.SpottedItems().size(), 1u);
    EXPECT_EQ(d.StateItemLikeObjects(), State::IsSpotted);
}

TEST_F(FovDetectionTest, FastestTargetCountsUnlessDetectionsAddUp) {
    for (bool multiple : {false, true}) {
        SCOPED_TRACE(multiple);
        DetectableObject& a = target({-1, 1, 5}, "A");
        DetectableObject& b = target({1, 1, 5}, "B");
        a.ChangeDetectionRate(0.6f);  // 0.3 per second
        ObjectDetector& d = guard([&](MainFOVGenerator&, ObjectDetector& det) { det.MultipleDetection = multiple; });
        // The first frame finds the targets and the second sums up their rates.
        frames(2);
        // B rises at 0.5 per second and A at 0.3. Together they make 0.8, otherwise the faster one
        // counts alone.
        EXPECT_NEAR(d.CurrentAddSpotValue(), multiple ? 0.8f : 0.5f, 1e-5f);
        for (eng::Object* o : {&a.object(), &b.object(), &d.object()}) eng::destroyImmediate(*o);
    }
}

TEST_F(FovDetectionTest, InstantDetectionSpotsOnTheFirstFrameAfterTheCheck) {
    target({0, 1, 5});
    ObjectDetector& d = guard([](MainFOVGenerator&, ObjectDetector& det) { det.SetAlwaysInstantDetection(true); });
    frames(1);  // the check
    EXPECT_TRUE(d.SpottedObjects().empty());
    frames(1);
    EXPECT_EQ(d.SpottedObjects().size(), 1u);
}

TEST_F(FovDetectionTest, DestroyedSpottedTargetIsDroppedAndTheDetectorMovesOn) {
    DetectableObject& player = target({0, 1, 5});
    ObjectDetector& d = guard();
    run(2.5f);
    ASSERT_EQ(d.StateHumanLikeObjects(), State::IsSpotted);
    // The target goes without leaving the view first, so the detector has to drop it from both
    // lists by itself.
    eng::destroy(player.object());
    frames(2);
    EXPECT_TRUE(d.SpottedObjects().empty());
    EXPECT_TRUE(d.DetectedObjects().empty());
    EXPECT_EQ(d.StateHumanLikeObjects(), State::NoOne);
    // Further frames would bring out a reference to the dead target that is still in use.
    run(1.0f);
}

TEST_F(FovDetectionTest, DeadZoneIgnoresTheEdgeRays) {
    struct Case {
        int deadZone;
        bool seen;
    };
    // A target on the left edge of the cone, met only by the ray to the first vertex.
    const glm::vec3 edge = glm::vec3(-std::sin(40.0f * 3.14159265f / 180.0f), 0, std::cos(40.0f * 3.14159265f / 180.0f));
    for (const Case c : {Case{3, false}, Case{0, true}}) {
        SCOPED_TRACE(c.deadZone);
        // 5 m from the eye, 40 degrees to the left, which is the very edge of the 80 degree cone.
        DetectableObject& player = target(glm::vec3(0, 1, 0) + edge * 5.0f);
        ObjectDetector& d = guard([&](MainFOVGenerator&, ObjectDetector& det) { det.SetDeadZone(c.deadZone); });
        frames(1);
        EXPECT_EQ(d.DetectedObjects().size(), c.seen ? 1u : 0u);
        // A setting of 3 is reported as 1 here, so the two numbers are not interchangeable.
        EXPECT_EQ(d.CurrentDeathZone(), c.deadZone == 0 ? 0 : 1);
        eng::destroyImmediate(d.object());
        eng::destroyImmediate(player.object());
    }
}

TEST_F(FovDetectionTest, ExtraRayLevelsSeeBelowTheCone) {
    struct Case {
        const char* name;
        std::vector<ObjectDetectorBase::AdditionalRaycast> levels;
        bool seen;
    };
    // The cat's sphere reaches from -0.1 to 0.3 m and the main rays pass at 1 m. A parallel ray
    // 0.9 lower runs at 0.1 m and hits its middle. The tilted one has dropped just 0.45 m halfway
    // along the 10 m, so at 5 m it passes at 0.55 m, above the sphere.
    const Case cases[] = {
        {"no levels", {}, false},
        {"parallel ray 0.9 lower", {{-0.9f, true}}, true},
        {"tilted ray reaching 0.9 lower only at full distance", {{-0.9f, false}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Object& o = eng::createObject("Cat");
        // The detector's own rays look for this layer, so without it no case could see the cat.
        o.setLayer(kTargetLayer);
        o.transform().setPosition({0, 0.1f, 5});
        o.addComponent<eng::SphereCollider>().setRadius(0.2f);
        o.addComponent<DetectableObject>();
        ObjectDetector& d = guard([&](MainFOVGenerator&, ObjectDetector& det) { det.additionalRaycastLevels = c.levels; });
        frames(1);
        EXPECT_EQ(d.DetectedObjects().size(), c.seen ? 1u : 0u);
        eng::destroyImmediate(d.object());
        eng::destroyImmediate(o);
    }
}

TEST_F(FovDetectionTest, GlassHalvesTheDetectionSpeed) {
    // The front of the glass is at 3 m. Of the 7 m left behind it, half remain, and 3 + 3.5 gives
    // 6.5.
    glass({0, 1, 3.05f}, {30, 2, 0.1f}, 0.5f);  // the cone goes on to 6.5 m
    target({0, 1, 5});
    ObjectDetector& d = guard([](MainFOVGenerator& g, ObjectDetector&) {
        g.SetMaskTranslucent(kGlass);
        g.SetTranslucentDetection(true);
    });
    run(0.5f);
    ASSERT_EQ(d.DetectedObjects().size(), 1u);
    EXPECT_NEAR(d.DetectedObjects()[0]->TranslucentRate(), 0.5f, 1e-6f);
    // Measured from here, the wait for the first check drops out. The glass turns 0.5 per second
    // into 0.25, so 0.8 s add 0.2.
    const float before = d.DetectionValue();
    run(0.8f);
    EXPECT_NEAR(d.DetectionValue() - before, 0.8f * 0.25f, 0.01f);
}

TEST_F(FovDetectionTest, OwnRaysEndAtTheirVertexWhereGlassShortensTheCone) {
    // Narrow glass ahead shortens the middle of the cone to 6.5 m while its sides reach 10 m; a
    // target straight ahead past the shortened vertices stays unseen, one before them is seen.
    struct Case {
        float z;
        bool seen;
    };
    for (const Case c : {Case{8.0f, false}, Case{5.0f, true}}) {
        SCOPED_TRACE(c.z);
        // Two metres wide at 3 m, the pane covers about 18 degrees to either side, so the outer
        // rays miss it and keep their full length.
        TranslucentObject& pane = glass({0, 1, 3.05f}, {2, 2, 0.1f}, 0.5f);
        DetectableObject& player = target({0, 1, c.z});
        ObjectDetector& d = guard([](MainFOVGenerator& g, ObjectDetector&) {
            g.SetMaskTranslucent(kGlass);
            g.SetTranslucentDetection(true);
        });
        run(0.5f);
        EXPECT_EQ(d.DetectedObjects().size(), c.seen ? 1u : 0u);
        eng::destroyImmediate(d.object());
        eng::destroyImmediate(player.object());
        // The pane has to go as well, otherwise the next round would look through two of them.
        eng::destroyImmediate(pane.object());
    }
}

TEST_F(FovDetectionTest, SimpleDetectorTakesTheConesOwnHits) {
    target({0, 1, 5});
    ObjectDetector& d = guard([](MainFOVGenerator& g, ObjectDetector& det) {
        det.SetThisDetectorType(ObjectDetectorBase::DetectorType::Simple);
        g.SetMaskWall(kWalls | kTargets);  // targets stop the cone and so are hit by it
    });
    run(1.0f);
    EXPECT_EQ(d.DetectedObjects().size(), 1u);
    EXPECT_NEAR(d.DetectionValue(), 0.5f, 0.02f);
    MainFOVGenerator& gen = *d.object().getComponent<MainFOVGenerator>();
    // A simple detector sees just what the cone itself hits. With the targets out of the wall mask
    // the cone no longer hits the player, and the next check loses it.
    gen.SetMaskWall(kWalls);  // the cone passes the target now
    // Half a second is longer than either check period, so the new setting has taken effect.
    run(0.5f);
    EXPECT_TRUE(d.DetectedObjects().empty());
    // This type uses maskObjects, which still holds the target layer, so the wall mask no longer
    // matters for finding targets.
    d.SetThisDetectorType(ObjectDetectorBase::DetectorType::SeparateLayers);
    run(0.5f);  // found again by the detector's own rays
    EXPECT_EQ(d.DetectedObjects().size(), 1u);
}

TEST_F(FovDetectionTest, DetectionValueRules) {
    ObjectDetector& d = guard();
    std::vector<float> reported;
    d.DetectionValueChangedEvent.add([&](float v) { reported.push_back(v); });
    d.SetDetectionValue(0.4f, false);
    d.SetDetectionValue(1.0f, true);
    d.SetDetectionValue(1.0f, true);  // full already: nothing reported, the delay restarts
    d.SetDetectionValue(0.0f, false);
    // Already 0, so this isn't reported: the event tells of changes, not of calls.
    d.SetDetectionValue(0.0f, false);
    EXPECT_EQ(reported, (std::vector<float>{0.4f, 1.0f, 0.0f}));
    d.SetDetectionValue(0.7f, false);
    d.DisableDetector(false);
    EXPECT_EQ(d.DetectionValue(), 0.7f);  // kept without the reset
    // Enabled again first, so that the following call turns off a running detector and differs
    // from the one above in its argument alone.
    d.EnableDetector();
    d.DisableDetector(true);
    EXPECT_EQ(d.DetectionValue(), 0.0f);

    // Setting a full value again restarts the 2 s fade delay.
    d.EnableDetector();
    d.SetDetectionValue(1.0f, true);
    run(1.5f);
    EXPECT_EQ(d.DetectionValue(), 1.0f);
    d.SetDetectionValue(1.0f, true);
    run(1.5f);
    EXPECT_EQ(d.DetectionValue(), 1.0f) << "3 s after the first delay began, 1.5 s after its restart";
    // 2.5 s after the restart, so about half a second of fading has taken place.
    run(1.0f);
    EXPECT_LT(d.DetectionValue(), 1.0f) << "fading once the restarted delay ran out";
}

} // namespace
