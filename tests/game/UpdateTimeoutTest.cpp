/*
 * Moves game time forward in fixed frames and checks when an UpdateTimeout reports that its period
 * is over, and how TimerData counts down. A successful check also starts the next period, so the
 * order of frames and checks matters in each test.
 */
#include <vector>

#include "game/core/TimerData.h"
#include "game/core/UpdateTimeout.h"
#include "support/EngineTest.h"

using namespace game;

class UpdateTimeoutTest : public spytest::EngineTest {};

TEST_F(UpdateTimeoutTest, FiresOncePerPeriodCountedFromGameTimeZero) {
    UpdateTimeout timer(5.0f);
    frames(4, 0.5f);  // game time 2
    EXPECT_FALSE(timer.Check());
    frames(6, 0.5f);  // 5
    EXPECT_TRUE(timer.Check());
    EXPECT_EQ(timer.LastTimeActivate(), 5.0f);
    for (int i = 0; i < 9; ++i) {  // 5.5 .. 9.5
        frames(1, 0.5f);
        EXPECT_FALSE(timer.Check()) << eng::Time::time();
    }
    frames(1, 0.5f);  // 10
    EXPECT_TRUE(timer.Check());
}

TEST_F(UpdateTimeoutTest, ConditionTestEveryFrameRearms) {
    // The steps of 0.25 are exact in binary, so the 80 frames reach exactly 20 and the times can
    // be compared without a tolerance.
    UpdateTimeout timer = 5.0f;  // made from a float
    std::vector<float> fired;
    for (int i = 0; i < 80; ++i) {
        frames(1, 0.25f);
        if (timer) fired.push_back(eng::Time::time());
    }
    EXPECT_EQ(fired, (std::vector<float>{5, 10, 15, 20}));
    // A null timer answers false and is not dereferenced.
    EXPECT_FALSE(UpdateTimeout::Test(nullptr));
}

TEST_F(UpdateTimeoutTest, LateFirstTestFiresAndDropPostpones) {
    frames(12, 1.0f);
    UpdateTimeout timer(5.0f);
    EXPECT_TRUE(UpdateTimeout::Test(&timer));  // first test long after one period
    frames(6, 1.0f);                             // 18
    // Starts the period again at 18, so the timer is due at 23. Without it the firing at 12 would
    // make it due at 17, and the check at 22 would succeed.
    timer.Drop();
    frames(4, 1.0f);                             // 22
    EXPECT_FALSE(timer.Check());
    frames(1, 1.0f);                             // 23
    EXPECT_TRUE(timer.Check());
}

TEST_F(UpdateTimeoutTest, FollowsScaledGameTime) {
    UpdateTimeout timer(1.0f);
    eng::Time::setTimeScale(0);
    frames(100, 0.1f);
    EXPECT_FALSE(timer.Check());
    eng::Time::setTimeScale(0.5f);
    frames(20, 0.1f);  // one second of game time
    EXPECT_TRUE(timer.Check());
}

TEST_F(UpdateTimeoutTest, TimerDataCountsDownInGameTime) {
    // Three seconds pass first, which shows that the countdown starts at creation and not at time
    // zero.
    frames(3, 1.0f);
    int finished = 0;
    TimerData data(2.0f, [&] { ++finished; });
    EXPECT_EQ(data.timeLeftActual(), 2.0f);
    frames(1, 0.5f);
    EXPECT_EQ(data.timeLeftActual(), 1.5f);
    frames(4, 1.0f);
    // The value is not clamped at zero: 2 - 0.5 - 4 = -2.5.
    EXPECT_EQ(data.timeLeftActual(), -2.5f);
    EXPECT_EQ(finished, 0);  // the model only counts; its view runs the action
    data.onTimeeFinish();
    EXPECT_EQ(finished, 1);
}
