#include "support/EngineTest.h"

#include <vector>

using namespace eng;

class LoopTest : public spytest::EngineTest {};

TEST_F(LoopTest, PhasesRunInFixedOrderThenByOrderAndRegistration) {
    std::vector<int> seen;
    auto& loop = Loop::instance();
    loop.addStep(Phase::Late, 0, [&] { seen.push_back(7); });
    loop.addStep(Phase::Frame, 5, [&] { seen.push_back(32); });
    loop.addStep(Phase::Frame, 0, [&] { seen.push_back(31); });
    loop.addStep(Phase::Continuations, 0, [&] { seen.push_back(5); });
    loop.addStep(Phase::Clocks, 0, [&] { seen.push_back(1); });
    loop.step(0.01f);
    EXPECT_EQ(seen, (std::vector<int>{1, 31, 32, 5, 7}));
}

TEST_F(LoopTest, FixedStepsFollowAccumulatedGameTime) {
    int steps = 0;
    Loop::instance().addStep(Phase::Physics, 0, [&] { ++steps; });
    frames(1, 0.1f);  // five whole steps of 0.02
    EXPECT_EQ(steps, 5);
    Time::setTimeScale(0);
    frames(3, 0.1f);
    EXPECT_EQ(steps, 5);
    Time::setTimeScale(0.5f);
    Time::setFixedDeltaTime(0.005f);
    frames(1, 0.02f);  // 0.01 s of game time
    EXPECT_EQ(steps, 7);
}

TEST_F(LoopTest, ScaledAndUnscaledClocks) {
    Time::setTimeScale(0.25f);
    frames(4, 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 2.0f);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.125f);
    EXPECT_EQ(Time::frameCount(), 4);
}

TEST_F(LoopTest, UtcFollowsTheVirtualClockInExactTicks) {
    Time::setUtcNowTicks(1000);
    frames(60, 1.0f / 60.0f);
    EXPECT_NEAR(static_cast<double>(Time::utcNowTicks() - 1000), 1e7, 60.0);
}

TEST_F(LoopTest, ThrowingStepIsLoggedAndTheFrameGoesOn) {
    bool after = false;
    Loop::instance().addStep(Phase::Frame, 0, [] { throw std::runtime_error("boom"); });
    Loop::instance().addStep(Phase::Late, 0, [&] { after = true; });
    frames(1);
    EXPECT_TRUE(after);
    EXPECT_EQ(log->count(LogLevel::Error, "boom"), 1u);
}

TEST_F(LoopTest, StepRemovedWhileItsPhaseRunsIsSkipped) {
    auto& loop = Loop::instance();
    int second = 0;
    int id2 = 0;
    loop.addStep(Phase::Frame, 0, [&] { loop.removeStep(id2); });
    id2 = loop.addStep(Phase::Frame, 0, [&] { ++second; });
    frames(2);
    EXPECT_EQ(second, 0);
}
