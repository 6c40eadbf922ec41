/*
 * Checks how a DetectableObject turns distance, light and hiding into a detection rate, and how it
 * keeps track of the detectors that see or have spotted it. The tests call the target's methods
 * directly and run no frames, so a result depends on the calls made and their order. Detectors
 * enter and leave two separate lists, one for the field of view and one for spotting, and the
 * detection state and events follow from those lists. Because a detector can be destroyed while it
 * is listed, the target also subscribes to its DestroyEvent, and those handlers must go when the
 * target goes.
 */
#include <string>
#include <vector>

#include "FovFixtures.h"
#include "game/fov/DetectableObject.h"

using namespace game;
using fovtest::FovTest;
using Type = DetectableObject::DetectionRateType;

namespace {

class FovDetectableTest : public FovTest {
protected:
    DetectableObject& target(const char* name = "Player") {
        return eng::createObject(name).addComponent<DetectableObject>();
    }
    ObjectDetector& detector(const char* name = "Guard") {
        return eng::createObject(name).addComponent<ObjectDetector>();
    }
};

TEST_F(FovDetectableTest, DetectionRateByModelDistanceLightAndShadow) {
    enum Lighting { Plain, Shadow, Light, LightAndShadow };
    struct Case {
        const char* name;
        Type type;
        float distance;  // of a 10 m cone
        Lighting lighting;
        bool ignoreLights, ignoreShadows;
        float multiplier;
        // With a base speed of 1 the returned rate is the product of the factors itself. The
        // default linear model falls from 2 at the near edge to 0.5 at the far one, so at 1 m of
        // 10 it gives 2 - 0.1 * 1.5 = 1.85.
        float expected;  // times the base speed of 1
    };
    const Case cases[] = {
        {"constant", Type::Constant, 3, Plain, false, false, 1, 1},
        {"linear at 10 %", Type::Linear, 1, Plain, false, false, 1, 1.85f},
        {"linear at the near edge", Type::Linear, 0, Plain, false, false, 1, 2},
        {"linear beyond the far edge", Type::Linear, 12, Plain, false, false, 1, 0.5f},
        {"zones below a quarter", Type::Zones, 1, Plain, false, false, 1, 2},
        {"zones on a border take the next zone", Type::Zones, 2.5f, Plain, false, false, 1, 1},
        {"zones below the full distance", Type::Zones, 9, Plain, false, false, 1, 0.5f},
        {"zones beyond the last zone: unmultiplied", Type::Zones, 10, Plain, false, false, 1, 1},
        {"shadow", Type::Constant, 3, Shadow, false, false, 1, 0.5f},
        {"shadow ignored", Type::Constant, 3, Shadow, false, true, 1, 1},
        {"light", Type::Constant, 3, Light, false, false, 1, 2},
        {"light wins over shadow", Type::Constant, 3, LightAndShadow, false, false, 1, 2},
        {"lit with lights ignored gets no shadow either", Type::Constant, 3, LightAndShadow, true, false, 1, 1},
        {"hiding multiplier", Type::Constant, 3, Plain, false, false, 0.3f, 0.3f},
        {"negative multiplier stores 0", Type::Constant, 3, Plain, false, false, -2, 0},
    };
    for (const Case& c : cases) {
        // A fresh target for each case, because light or shadow entered on a shared one would
        // carry over into the next.
        DetectableObject& t = target();
        t.detectionRateType = c.type;
        // Shadow is entered before light, so the combined case shows that light wins even when it
        // comes second.
        if (c.lighting == Shadow || c.lighting == LightAndShadow) t.EnterShadow(1.0f);
        if (c.lighting == Light || c.lighting == LightAndShadow) t.EnterLight(1.0f);
        t.ChangeDetectionRate(c.multiplier);
        EXPECT_NEAR(t.GetDetectionRate(1.0f, c.distance, 10.0f, {c.ignoreLights, c.ignoreShadows}), c.expected, 1e-6f)
            << c.name;
    }
}

TEST_F(FovDetectableTest, LinearModelWithAnEmptyBandStaysFinite) {
    DetectableObject& t = target();
    t.detectionRateType = Type::Linear;
    // Both edges at 0.5 leave a band of width zero, so interpolating across it would divide by
    // zero. 5 m of 10 m falls exactly on that edge.
    t.linearDistanceNear = 0.5f;
    t.linearDistanceFar = 0.5f;
    // At the shared edge the near rate applies; no 0 / 0.
    EXPECT_EQ(t.GetDetectionRate(1.0f, 5.0f, 10.0f, {false, false}), 2.0f);
    // Now the far edge lies before the near one. The model acts as a step at the near edge: 0.3 is
    // already past the far edge but still gets 2, and 0.6 gets 0.5.
    t.linearDistanceFar = 0.2f;
    EXPECT_EQ(t.GetDetectionRate(1.0f, 3.0f, 10.0f, {false, false}), 2.0f);
    EXPECT_EQ(t.GetDetectionRate(1.0f, 6.0f, 10.0f, {false, false}), 0.5f);
}

TEST_F(FovDetectableTest, InvisibilityIsReportedOnlyOnChange) {
    DetectableObject& t = target();
    std::vector<std::string> seen;
    t.ObjectBecameInvisibleEvent.add([&](DetectableObject&) { seen.push_back("invisible"); });
    t.ObjectBecameVisibleEvent.add([&](DetectableObject&) { seen.push_back("visible"); });
    // A new target is visible already, so this call must stay silent, as must the repeated true
    // below.
    t.SetIsInvisible(false);
    t.SetIsInvisible(true);
    t.SetIsInvisible(true);
    t.SetIsInvisible(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"invisible", "visible"}));
}

TEST_F(FovDetectableTest, VisibilityForDetectors) {
    DetectableObject& t = target();
    ObjectDetector& a = detector("A");
    ObjectDetector& b = detector("B");
    // Single use is remembered per detector: once A has spotted and lost the target it can't see
    // it again, while B, which never spotted it, still can.
    t.isSingleUse = true;
    EXPECT_TRUE(t.CheckVisibility(a));
    t.ObjectIsSpotted(a);
    t.ObjectIsNoLongerSpotted(a);
    EXPECT_FALSE(t.CheckVisibility(a));  // for the target's whole life
    EXPECT_TRUE(t.CheckVisibility(b));
    // Invisibility overrides everything else, so even the unused detector B is refused.
    t.SetIsInvisible(true);
    EXPECT_FALSE(t.CheckVisibility(b));
}

TEST_F(FovDetectableTest, StateFollowsTheDetectorLists) {
    DetectableObject& t = target();
    ObjectDetector& a = detector("A");
    ObjectDetector& b = detector("B");
    int starts = 0, ends = 0;
    t.StartOnFieldOfViewEvent.add([&](ObjectDetectorBase&, DetectableObject&) { ++starts; });
    t.EndOnFieldOfViewEvent.add([&](ObjectDetectorBase&, DetectableObject&) { ++ends; });
    using S = DetectableObject::DetectionState;
    t.ObjectEnterFieldOfView(a);
    // A repeated entry of the same detector must neither add it twice nor raise the start event
    // again. B's entry raises none either, since the event marks the change from no detector to
    // the first.
    t.ObjectEnterFieldOfView(a);
    t.ObjectEnterFieldOfView(b);
    EXPECT_EQ(t.Detectors().size(), 2u);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(t.ThisDetectionState(), S::InTheFieldOfView);
    t.ObjectIsSpotted(b);
    // B leaves the field of view but stays in the spotting list. The end event comes when A, the
    // last one in view, leaves.
    t.ObjectLeaveFieldOfView(b);
    t.ObjectLeaveFieldOfView(a);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(t.ThisDetectionState(), S::IsSpotted);  // spotted whatever the cones say
    t.ObjectIsNoLongerSpotted(b);
    EXPECT_EQ(t.ThisDetectionState(), S::Unseen);
}

TEST_F(FovDetectableTest, OneDestroyHandlerPerDetectorAndNoneLeftAfterTheTargetGoes) {
    DetectableObject& t = target();
    ObjectDetector& d = detector();
    // Repeated entries, and the second spotting below, must reuse the handler already subscribed.
    // One handler per call would make the count grow with every pass through the cone.
    for (int i = 0; i < 3; ++i) t.ObjectEnterFieldOfView(d);
    t.ObjectIsSpotted(d);
    t.ObjectIsNoLongerSpotted(d);
    t.ObjectIsSpotted(d);
    EXPECT_EQ(d.DestroyEvent.size(), 2u);  // one leave handler, one end-of-spotting handler
    // Leaving the lists first must not leave a handler behind.
    t.ObjectLeaveFieldOfView(d);
    t.ObjectIsNoLongerSpotted(d);
    // The target goes first here, while the detector lives on. A handler left in the detector's
    // event would then refer to a dead target.
    eng::destroyImmediate(t.object());
    EXPECT_EQ(d.DestroyEvent.size(), 0u);
    eng::destroyImmediate(d.object());  // raises into nothing stale
}

TEST_F(FovDetectableTest, DestroyedDetectorIsForgottenInTheOrderOfSubscription) {
    DetectableObject& t = target();
    ObjectDetector& d = detector();
    std::vector<std::string> seen;
    t.ThisObjectIsOutOfViewEvent.add([&](ObjectDetectorBase&, DetectableObject&) { seen.push_back("out"); });
    t.ThisObjectIsNoLongerSpottedEvent.add([&](ObjectDetectorBase&, DetectableObject&) { seen.push_back("unspotted"); });
    t.ObjectEnterFieldOfView(d);
    t.ObjectIsSpotted(d);
    // Entering and being spotted again must not move or double the handlers, otherwise the
    // sequence checked below would change.
    t.ObjectEnterFieldOfView(d);
    t.ObjectIsSpotted(d);
    eng::destroyImmediate(d.object());
    EXPECT_EQ(seen, (std::vector<std::string>{"out", "unspotted"}));
    EXPECT_TRUE(t.Detectors().empty());
    EXPECT_TRUE(t.DetectorsLooking().empty());
    EXPECT_EQ(t.ThisDetectionState(), DetectableObject::DetectionState::Unseen);
}

TEST_F(FovDetectableTest, DesignerValidationOrdersZonesAndTheLinearBand) {
    DetectableObject& t = target();
    t.linearDistanceNear = 0.6f;
    t.linearDistanceFar = 0.3f;
    // The first number of a zone is its end as a share of the cone's length. Validation raises 0.2
    // to the 0.5 before it, so the ends never decrease, and stretches the last zone from 0.8 to 1
    // so the zones cover the full length.
    t.detectionZones = {{0.5f, 2}, {0.2f, 1}, {0.8f, 0.5f}};
    t.ValidateDesignerValues();
    EXPECT_EQ(t.linearDistanceFar, 0.6f);
    EXPECT_EQ(t.detectionZones[1].ZoneDistance(), 0.5f);
    EXPECT_EQ(t.detectionZones[2].ZoneDistance(), 1.0f);
}

} // namespace
