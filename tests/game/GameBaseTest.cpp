/*
 * Runs the game root against a clock and a settings store that the tests control, and checks its
 * session bookkeeping, its singleton rules and its options. Most tests seed the store first, then
 * start a root, then move the clock or pause the loop, and read the result from the session index,
 * the stored times and the log. Seeding has to come before the root starts, because start-up is
 * when the stored values decide whether a new session begins. The last tests cover the main-thread
 * queue and the plain singleton, which need no root.
 */
#include "support/EngineTest.h"

#include "engine/core/DateTime.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "game/core/GameBase.h"

using namespace eng;
using game::GameBase;

namespace {

// A derived root with a name of its own, so that the error in the second-root test can show that
// the base name is logged.
class GameManagerLike : public GameBase {};

class GameBaseTest : public spytest::EngineTest {
protected:
    // The engine is set up first and the clock is then put at a fixed time, before any root
    // exists, so the times a root stores do not depend on the machine's clock.
    void SetUp() override {
        EngineTest::SetUp();
        Time::setUtcNowTicks(DateTime::fromParts(2026, 3, 1, 12)->ticks());
    }
    // Creates the root inside a scene load, as at a real start, and runs one frame. Tests that
    // count frames must include that one. The reference is good until the object is destroyed.
    GameBase& startRoot() {
        GameBase* root = nullptr;
        Scene::instance().load([&] { root = &Scene::instance().createObject("Game").addComponent<GameBase>(); });
        frames(1);
        return *root;
    }
    // The parsed result is dereferenced at once, so the key must already hold a time in round-trip
    // form.
    int64_t storedTicks(const char* key) { return DateTime::parseRoundTrip(Settings::instance().getString(key))->ticks(); }
    // Counts by the start of the line, so sessions of any index are included.
    size_t newSessionLines() { return log->count(LogLevel::Info, "[NEW SESSION ("); }
};

TEST_F(GameBaseTest, FirstRunStoresInstallTimeCounterAndEqualTimes) {
    GameBase& root = startRoot();
    EXPECT_EQ(root.SessionIndex(), 1);
    EXPECT_EQ(log->count(LogLevel::Info, "[NEW SESSION (1)]"), 1u);
    EXPECT_EQ(newSessionLines(), 1u);
    EXPECT_TRUE(Settings::instance().hasKey("_install_time"));
    EXPECT_EQ(storedTicks("_session_start_time"), storedTicks("_session_end_time"));
    EXPECT_EQ(storedTicks("_install_time"), storedTicks("_session_start_time"));
}

// The limit of 300000 ms, five minutes, still belongs to the old session. The second gap is
// measured from the same `end`, so it gives a new session only if the kept session left the stored
// end time where it was.
TEST_F(GameBaseTest, ResumeAtTheTimeoutKeepsTheSessionOneMillisecondMoreStartsANewOne) {
    GameBase& root = startRoot();
    const int64_t install = storedTicks("_install_time");
    const int64_t end = storedTicks("_session_end_time");

    Time::setUtcNowTicks(end + 300000 * Duration::TicksPerMillisecond);
    Loop::instance().setPaused(true);
    Loop::instance().setPaused(false);
    EXPECT_EQ(root.SessionIndex(), 1);

    Time::setUtcNowTicks(end + 300001 * Duration::TicksPerMillisecond);
    Loop::instance().setPaused(true);
    Loop::instance().setPaused(false);
    EXPECT_EQ(root.SessionIndex(), 2);
    EXPECT_EQ(log->count(LogLevel::Info, "[NEW SESSION (2)]"), 1u);
    EXPECT_EQ(storedTicks("_install_time"), install);
}

TEST_F(GameBaseTest, ClockSetBackKeepsTheSession) {
    GameBase& root = startRoot();
    // The gap becomes minus one hour, which is not above the limit, so the session goes on.
    Time::setUtcNowTicks(storedTicks("_session_end_time") - 3600 * Duration::TicksPerSecond);
    Loop::instance().setPaused(true);
    Loop::instance().setPaused(false);
    EXPECT_EQ(root.SessionIndex(), 1);
}

TEST_F(GameBaseTest, LostInstallTimeIsWrittenAgainBeforeTheCounterGrows) {
    // The store has a counter and an old end time but no install time. The counter goes on from 3
    // to 4 instead of starting again at 1, and the install time becomes the new session's start.
    Settings::instance().setInt("_session_index", 3);
    Settings::instance().setString("_session_end_time", "2020-01-01T00:00:00.0000000Z");
    GameBase& root = startRoot();
    EXPECT_EQ(root.SessionIndex(), 4);
    EXPECT_EQ(storedTicks("_install_time"), storedTicks("_session_start_time"));
}

TEST_F(GameBaseTest, CounterAtTheIntegerMaximumWrapsToTheMinimum) {
    Settings::instance().setInt("_session_index", 2147483647);
    Settings::instance().setString("_install_time", "2020-01-01T00:00:00.0000000Z");
    Settings::instance().setString("_session_end_time", "2020-01-01T00:00:00.0000000Z");
    GameBase& root = startRoot();
    // The minimum is written as a subtraction because 2147483648 does not fit an int before the
    // minus sign is applied.
    EXPECT_EQ(root.SessionIndex(), -2147483647 - 1);
    EXPECT_EQ(log->count(LogLevel::Info, "[NEW SESSION (-2147483648)]"), 1u);
}

TEST_F(GameBaseTest, EndTimeIsRewrittenEveryFiveSecondsOfGameTimeOnly) {
    startRoot();  // one frame
    int ran = 1;
    // Takes a frame number counted from the start, not a number of frames to run. For the step at
    // 300 it goes to 298 by running 297 frames, then to 302 by running 4.
    auto runUntil = [&](int frame) {
        frames(frame - ran);
        ran = frame;
    };
    int64_t last = storedTicks("_session_end_time");
    // Two steps of 5 s at 60 frames a second: nothing two frames before each, a rewrite two after.
    for (int step : {300, 600}) {
        runUntil(step - 2);
        EXPECT_EQ(storedTicks("_session_end_time"), last) << "before " << step;
        runUntil(step + 2);
        EXPECT_GT(storedTicks("_session_end_time"), last) << "after " << step;
        last = storedTicks("_session_end_time");
    }

    // At time scale 0 these 600 frames are ten seconds of real time but none of game time. A timer
    // on real time would rewrite the end time here.
    Time::setTimeScale(0);
    frames(600);
    EXPECT_EQ(storedTicks("_session_end_time"), last);
}

TEST_F(GameBaseTest, UnparsableStoredEndTimeDoesNotStopStartUp) {
    Settings::instance().setInt("_session_index", 2);
    Settings::instance().setString("_install_time", "2020-01-01T00:00:00.0000000Z");
    Settings::instance().setString("_session_end_time", "yesterday");
    GameBase& root = startRoot();
    // The broken end time reads as the zero date, far in the past: a new session.
    EXPECT_EQ(root.SessionIndex(), 3);
    // At least one warning is asked for, so the root may read the broken value more than once.
    EXPECT_GE(log->count(LogLevel::Warning, "_session_end_time"), 1u);
}

TEST_F(GameBaseTest, SecondRootLogsTheBaseNameAndTheFirstStaysRegistered) {
    GameBase* first = nullptr;
    // Both roots are made in one load, A before B, so it is settled which one registers first.
    Scene::instance().load([&] {
        first = &Scene::instance().createObject("A").addComponent<GameBase>();
        Scene::instance().createObject("B").addComponent<GameManagerLike>();
    });
    EXPECT_EQ(log->count(LogLevel::Error, "Singleton 'GameBase' trying initialise twice!"), 1u);
    EXPECT_EQ(GameBase::Instance(), first);
}

TEST_F(GameBaseTest, NewInstanceRegistersAfterTheFirstIsDestroyed) {
    GameBase& first = startRoot();
    Scene::instance().destroy(first.object());
    // The frame lets the destruction take effect before the instance is read.
    frames(1);
    EXPECT_EQ(GameBase::Instance(), nullptr);
    auto& second = Scene::instance().createObject("Again").addComponent<GameBase>();
    EXPECT_EQ(GameBase::Instance(), &second);
    EXPECT_EQ(log->count(LogLevel::Error, "trying initialise twice"), 0u);
}

TEST_F(GameBaseTest, OptionsWriteTheirDefaultsOnFirstReadAndLangNeverReachesTheStore) {
    GameBase& root = startRoot();
    // Starting the root must not write the option. The first read does that, and the two reads
    // below leave 1 in the store.
    EXPECT_FALSE(Settings::instance().hasKey("OptionSounds"));
    EXPECT_TRUE(root.Settings().soundsValue());
    EXPECT_TRUE(root.Settings().vibrateValue());
    EXPECT_EQ(Settings::instance().getInt("OptionSounds"), 1);
    EXPECT_EQ(Settings::instance().getInt("OptionVibrate"), 1);
    EXPECT_FALSE(Settings::instance().hasKey("OptionLang"));
    EXPECT_EQ(&root.Settings(), &root.Settings());
}

TEST_F(GameBaseTest, RunInMainThreadRunsInALaterFrame) {
    int ran = 0;
    // No root exists in this test, so the queue has to work without one.
    GameBase::RunInMainThread([&] { ++ran; });
    EXPECT_EQ(ran, 0);
    frames(1);
    EXPECT_EQ(ran, 1);
}

// Counts its own initialisation, so that two reads can be told from two set-ups.
class Counter : public game::Singleton<Counter> {
public:
    void InitInstance() override { ++inits; }
    int inits = 0;
};

TEST_F(GameBaseTest, PlainSingletonIsMadeOnceOnFirstRead) {
    Counter& a = Counter::Instance();
    Counter& b = Counter::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.inits, 1);
}

} // namespace
