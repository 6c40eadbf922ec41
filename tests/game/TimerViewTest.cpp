// The countdown view: its text in each display form, its refresh pace, and its finish.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/TimerView.h"
#include "support/EngineTest.h"

using namespace game;

namespace {

// Builds a timer with a label and two marker objects. The finished state switches between them, so
// their activeSelf shows which state the view is in.
class TimerViewTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Object& o = eng::createObject("Timer");
        eng::Object& label = eng::createObject("Label");
        label.setParent(&o);
        running = &eng::createObject("Running");
        done = &eng::createObject("Done");
        view = &o.addComponent<TimerView>();
        view->timeText = eng::Handle<eng::Text>(label.addComponent<eng::Text>());
        // The entry for false switches Running on and the entry for true switches Done on.
        view->finishedState.entries = {{false, {eng::Handle<eng::Object>(*running)}}, {true, {eng::Handle<eng::Object>(*done)}}};
    }
    const std::string& text() const { return view->timeText->text; }

    TimerView* view = nullptr;
    eng::Object* running = nullptr;
    eng::Object* done = nullptr;
};

TEST_F(TimerViewTest, ATimerAboutToEndShowsZeroFinishesAndRunsItsActionOnce) {
    view->useSeconds = true;
    // Shared with the lambda, so the counter lives as long as the action that may still be held by
    // the model.
    auto finished = std::make_shared<int>(0);
    view->SetModel(std::make_shared<TimerData>(1.0f, [finished] { ++*finished; }));
    // SetModel writes the text and sets the state itself; no frame has run yet.
    EXPECT_EQ(text(), "1s");
    EXPECT_TRUE(running->activeSelf());
    EXPECT_FALSE(done->activeSelf());
    // Goes past the end at 1 s by one more half-second refresh, so the zero has been written.
    frames(90, 1.0f / 60.0f);  // 1.5 s
    EXPECT_EQ(text(), "0s");
    EXPECT_EQ(*finished, 1);
    EXPECT_TRUE(done->activeSelf());
    EXPECT_FALSE(running->activeSelf());
    // Two more seconds on the finished model must not run the action again.
    frames(120);
    EXPECT_EQ(*finished, 1);

    // A new model runs again from the start.
    view->SetModel(std::make_shared<TimerData>(70.0f, nullptr));
    // The switch back is part of SetModel, so a view that has finished can be reused.
    EXPECT_TRUE(running->activeSelf());
    EXPECT_EQ(text(), "1m 10s");
}

TEST_F(TimerViewTest, TheTextFollowsEveryHalfSecondOfGameTime) {
    view->useSeconds = true;
    view->SetModel(std::make_shared<TimerData>(90.0f, nullptr));
    EXPECT_EQ(text(), "1m 30s");
    // Only 0.4 s have passed, less than one refresh interval, so the old text stays.
    frames(1, 0.4f);
    EXPECT_EQ(text(), "1m 30s");  // no refresh before its half second
    // Now 1.1 s have passed: 90 - 1.1 = 88.9, and the fraction is cut, which gives 1m 28s.
    frames(1, 0.7f);
    EXPECT_EQ(text(), "1m 28s");
    // With a time scale of 0 the ten seconds of frames add no game time, so neither the countdown
    // nor its text moves.
    eng::Time::setTimeScale(0.0f);
    frames(10, 1.0f);
    EXPECT_EQ(text(), "1m 28s");  // paused game time
}

// One row of the table below: the view's settings and the text they should give.
struct TimerTextCase {
    float seconds;
    bool useSeconds;
    bool single;
    TimeHelpers::TimeToTextSingleFormat format;
    const char* expected;
};

// Lets the test framework name a failing row by its expected text instead of printing raw bytes.
std::ostream& operator<<(std::ostream& os, const TimerTextCase& c) { return os << c.expected; }

// Adds the parameter to the fixture above, so each row gets a view of its own.
class TimerTextTest : public TimerViewTest, public ::testing::WithParamInterface<TimerTextCase> {};

TEST_P(TimerTextTest, TheViewWritesTheChosenForm) {
    const TimerTextCase c = GetParam();
    // The settings come before SetModel because that call already writes the text.
    view->useSeconds = c.useSeconds;
    view->useSingleFormat = c.single;
    view->singleFormat = c.format;
    view->SetModel(std::make_shared<TimerData>(c.seconds, nullptr));
    EXPECT_EQ(text(), c.expected);
}

using F = TimeHelpers::TimeToTextSingleFormat;
// The format has no effect in rows where single is false; Short just fills the field. The last row
// shows that an overdue timer reads as zero minutes, not as a negative time.
INSTANTIATE_TEST_SUITE_P(Forms, TimerTextTest,
                         ::testing::Values(TimerTextCase{3725, false, false, F::Short, "1h 2m"},
                                           TimerTextCase{59, true, false, F::Short, "59s"},
                                           TimerTextCase{5400, false, true, F::Middle, "1.5 hours"},
                                           TimerTextCase{5400, false, true, F::Short, "1.5h"},
                                           TimerTextCase{30, false, true, F::Long, "0.5 minute"},
                                           TimerTextCase{-4, false, false, F::Short, "0m"}));

} // namespace
