/*
 * Checks how played time is measured and stored across pause, resume, quit and reset. Each test
 * steps game time by half seconds and compares both the live total and the value in the settings.
 */
#include "support/EngineTest.h"

#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "game/core/TimeSpendCalculator.h"

using namespace eng;
using game::TimeSpendCalculator;

namespace {

class TimeSpendCalculatorTest : public spytest::EngineTest {
protected:
    TimeSpendCalculator& startCalculator() {
        auto& c = Scene::instance().createObject("Time").addComponent<TimeSpendCalculator>();
        // The measurement begins at the end of this frame, so its 0.5 s is not part of the totals
        // below.
        frames(1, 0.5f);  // start hook at game time 0.5
        return c;
    }
    // The fallback of -1 tells a key that was never stored from a stored zero.
    float stored() { return Settings::instance().getFloat("TIMELOG_game_playing", -1); }
};

TEST_F(TimeSpendCalculatorTest, PauseStoresOnlyTheGameTimeBeforeIt) {
    auto& c = startCalculator();
    frames(4, 0.5f);  // 2 s played
    Loop::instance().setPaused(true);
    EXPECT_FLOAT_EQ(stored(), 2.0f);
    frames(10, 0.5f);  // paused for a while: not counted
    EXPECT_FLOAT_EQ(c.GatTimeGamePlaying(), 2.0f);
    Loop::instance().setPaused(false);
    frames(2, 0.5f);
    EXPECT_FLOAT_EQ(c.GatTimeGamePlaying(), 3.0f);
    // Quitting stores the running part as well: 2 s before the pause and 1 s after it.
    Loop::instance().quit();
    EXPECT_FLOAT_EQ(stored(), 3.0f);
}

TEST_F(TimeSpendCalculatorTest, TwoPausesInARowStillRestartOnResume) {
    auto& c = startCalculator();
    frames(2, 0.5f);
    Loop::instance().setPaused(true);
    // The second pause must not make the calculator forget that the key was running, or the second
    // after the resume would be lost.
    Loop::instance().setPaused(true);
    Loop::instance().setPaused(false);
    frames(2, 0.5f);
    EXPECT_FLOAT_EQ(c.GatTimeGamePlaying(), 2.0f);
}

TEST_F(TimeSpendCalculatorTest, KeysAddUpAcrossRunsAndResetClears) {
    // Stands for an earlier run and has to be in place before the calculator is created; the total
    // is 10 + 1 = 11.
    Settings::instance().setFloat("TIMELOG_game_playing", 10.0f);
    auto& c = startCalculator();
    frames(2, 0.5f);
    EXPECT_FLOAT_EQ(c.GatTimeGamePlaying(), 11.0f);
    c.SetTimeLogging("game_playing", true);  // a running key is left alone
    EXPECT_FLOAT_EQ(c.GatTimeGamePlaying(), 11.0f);
    // Clears the stored value but keeps measuring, so the next frame alone gives 0.5.
    c.ResetTime("game_playing");
    EXPECT_FLOAT_EQ(stored(), 0.0f);
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(c.GatTimeGamePlaying(), 0.5f);
    EXPECT_FLOAT_EQ(c.GetTime("unknown"), 0.0f);
}

TEST_F(TimeSpendCalculatorTest, WithoutApplicationPauseTheMeasurementRunsOn) {
    auto& c = startCalculator();
    c.UseApplicationPause = false;
    frames(2, 0.5f);
    Loop::instance().setPaused(true);
    // With the option off a pause stores nothing, and the paused frames count: 1 s + 1 s.
    EXPECT_FALSE(Settings::instance().hasKey("TIMELOG_game_playing"));
    frames(2, 0.5f);
    EXPECT_FLOAT_EQ(c.GatTimeGamePlaying(), 2.0f);
}

} // namespace
