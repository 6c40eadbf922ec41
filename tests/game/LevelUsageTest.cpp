// Usage spots on the default props: cover while in use, the timed use that collects the prop's
// goal, restrictions and exit points, the sofa's newspaper.
#include <gtest/gtest.h>

#include "LevelFloorObjectsFixtures.h"
#include "engine/core/Random.h"
#include "game/fov/DetectableObject.h"
#include "game/level/BreakableElement.h"
#include "game/level/EnvironmentElement.h"
#include "game/level/SofaUsageObject.h"
#include "game/units/BaseBehaviourState.h"

using namespace game;
using leveltest::FloorObjectsTest;

namespace {

class UsageTest : public FloorObjectsTest {
protected:
    void SetUp() override {
        FloorObjectsTest::SetUp();
        plate(-10, -10, 10, 10);
    }
    // A unit whose detection rate the spots change.
    Unit& seen(bool player, glm::vec3 at) {
        Unit& u = unit(player, at);
        // Adds the component only where the unit lacks one, so rate() can dereference it for any
        // unit returned here.
        if (!u.detectable) u.detectable = eng::Handle<DetectableObject>(u.object().addComponent<DetectableObject>());
        return u;
    }
    UsageObject& spotOf(const char* prop, glm::vec3 at = {0, 0, 0}) {
        auto& element = spawn<EnvironmentElement>(prop, at);
        // Takes the first usage spot among the prop's children and dereferences it, so the prop
        // must have one.
        return *element.object().getComponentInChildren<UsageObject>();
    }
    static float rate(Unit& u) { return u.detectable->DetectionMultiplier(); }
};

} // namespace

TEST_F(UsageTest, HidingLowersTheRateToTheCoverAndLeavingRestoresIt) {
    const struct {
        const char* prop;
        float rateInside;
    } cases[] = {{"Closet", 0.0f}, {"ComputerDesk", 0.3f}, {"Safe", 0.3f}, {"Sofa", 0.0f}};
    // Steps of 4 put the props at x = -6, -2, 2 and 6, all on the plate and clear of one another.
    float x = -6;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prop);
        auto& spot = spotOf(c.prop, {x, 0, 0});
        auto& player = seen(true, {x, 0, 3});
        x += 4;
        frames(1);
        ASSERT_EQ(rate(player), 1.0f);
        EXPECT_TRUE(spot.IsAvailable());
        (void)player.Bev()->StartUsage(spot);
        // Checked before any frame: the spot is taken and the cover applies from the start of the
        // use, not from the unit's arrival.
        EXPECT_FALSE(spot.IsAvailable());
        EXPECT_NEAR(rate(player), c.rateInside, 1e-6f);
        frames(60);
        EXPECT_NEAR(player.transform().position().z, spot.usagePoint()->position().z, 1e-3f) << "stands at the spot";
        player.Bev()->EndUsage(false);
        frames(40);
        EXPECT_EQ(rate(player), 1.0f);
        EXPECT_TRUE(spot.IsAvailable());
        // Leaving puts the unit at the exit point, not back where it started at z = 3.
        EXPECT_NEAR(player.transform().position().z, spot.ExitPoint().z, 1e-3f) << "steps out before the spot";
    }
}

TEST_F(UsageTest, AUseCompletesAfterItsTimeAndCollectsTheGoal) {
    auto& spot = spotOf("Safe");
    // The goal has to be on the prop before the use begins, because the process is expected to
    // hold it and take its time from it.
    auto& goal = field->PutGoal(*spot.envirement);
    auto& player = seen(true, {0, 0, 3});
    frames(1);
    (void)player.Bev()->StartUsage(spot);
    // The cast isn't checked at run time; it holds because the use just started is that of a
    // UsageObject.
    auto process = std::static_pointer_cast<UsageObject::Proccess>(player.Bev()->currentProccess);
    ASSERT_TRUE(process);
    EXPECT_EQ(process->Goal(), &goal);
    EXPECT_FLOAT_EQ(process->time, UsageObject::kGoalTime);
    int completions = 0;
    spot.OnProccessDoneCallback.add([&](UsageObject::Proccess&) { ++completions; });
    // As the user's world view polls it.
    for (int i = 0; i < 60 * 4; ++i) {
        frames(1);
        // CheckIsDone gives true a single time, so polling on for 4 s against a 3 s use still
        // completes it once.
        if (process->CheckIsDone()) spot.OnProccessDone(*process);
        if (i == 60) {
            // At i = 60 the loop has run 61 frames, and 3 s are 180 frames, so progress is about
            // 0.34.
            EXPECT_NEAR(process->progress(), 61.0f / 180.0f, 0.01f);
        }
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(field->collected, std::vector<const IGoalView*>{&goal});
    // After 240 frames progress stands at about 1.33, so a caller drawing a bar has to limit it.
    EXPECT_GT(process->progress(), 1.0f) << "not clamped";
}

TEST_F(UsageTest, UseTimesFollowTheGoalAndSlowMotionStretchesThem) {
    // A positive designer time wins, as 2.5 does over a floor goal. Zero or a negative time falls
    // back to 3 s for a floor goal and 1.5 s for basic loot or nothing.
    const struct {
        float designerTime;
        int goal;  // 0 none, 1 basic loot, 2 floor goal
        float expected;
    } cases[] = {{0, 0, 1.5f}, {0, 1, 1.5f}, {0, 2, 3.0f}, {2.5f, 2, 2.5f}, {-1, 2, 3.0f}};
    float x = -8;
    for (const auto& c : cases) {
        auto& spot = spotOf("ComputerDesk", {x, 0, 0});
        x += 3;
        spot.usingProccessTime = c.designerTime;
        if (c.goal) field->PutGoal(*spot.envirement).floorGoal = c.goal == 2;
        auto& player = seen(true, {x, 0, 5});
        UsageObject::Proccess process(player, spot);
        EXPECT_FLOAT_EQ(process.time, c.expected) << c.designerTime << " " << c.goal;
    }
    auto& spot = spotOf("Closet", {0, 0, -6});
    auto& player = seen(true, {0, 0, -3});
    UsageObject::Proccess process(player, spot);
    eng::Time::setTimeScale(0.5f);
    frames(100);  // 1.67 s of real time is 0.83 s of game time
    EXPECT_FALSE(process.CheckIsDone());
    // 190 frames are 3.17 s of real time and 1.58 s of game time, just past the 1.5 s this use
    // takes.
    frames(90);
    EXPECT_TRUE(process.CheckIsDone());
    EXPECT_FALSE(process.CheckIsDone()) << "once only";
}

TEST_F(UsageTest, AFailedUseReportsNoProgressAndNeverCompletes) {
    auto& spot = spotOf("Closet");
    auto& player = seen(true, {0, 0, 3});
    UsageObject::Proccess process(player, spot);
    process.isFailed = true;
    // 200 frames are 3.33 s, longer than either default time, so it is the failed flag and not a
    // lack of time that holds the use back.
    frames(200);
    EXPECT_EQ(process.progress(), 0.0f);
    EXPECT_FALSE(process.CheckIsDone());
}

TEST_F(UsageTest, TheSofaGivesGuardsTheNewspaperNowAndThen) {
    // A cast to a reference throws on a mismatch, so a sofa with a plain spot stops the test here.
    auto& spot = dynamic_cast<SofaUsageObject&>(spotOf("Sofa"));
    auto& guard = seen(false, {0, 0, 3});
    int withPaper = 0;
    eng::Random::instance().initState(11);
    for (int i = 0; i < 300; ++i) {
        // Each new process draws again whether the guard gets the paper. The rate is read while
        // the process is alive, and it ends with the loop body.
        UsageObject::Proccess process(guard, spot);
        withPaper += spot.isGetNewsPaper;
        // With the paper a guard is fully covered at 0; without it the rate is 0.3.
        EXPECT_NEAR(rate(guard), spot.isGetNewsPaper ? 0.0f : 0.3f, 1e-6f);
    }
    // Out of 300 draws, 61 to 139 may give the paper, roughly a fifth to just under a half. The
    // fixed seed keeps the count the same on each run.
    EXPECT_GT(withPaper, 60);
    EXPECT_LT(withPaper, 140);
}

TEST_F(UsageTest, ABrokenPropTakesItsSpotsAway) {
    auto& machine = spawn<BreakableElement>("VendingMachine", {0, 0, 0});
    auto& spotObject = eng::createObject("Spot");
    spotObject.setParent(&machine.object(), false);
    auto& spot = spotObject.addComponent<UsageObject>();
    machine.TryToBreak(1.0f, std::nullopt);
    // activeSelf looks at the spot's own flag, so breaking has to switch off the spot itself and
    // not merely a parent.
    EXPECT_FALSE(spot.object().activeSelf());
}
