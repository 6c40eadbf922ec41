#include <atomic>
#include <climits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/TaskTestSupport.h"
#include "support/EngineTest.h"

using namespace eng;
using spytest::markAfter;
using spytest::Trace;

namespace {

class TaskTimingTest : public spytest::EngineTest {
protected:
    // Frames run until the task is done (at most `limit`); -1 when it never ends.
    int framesUntilDone(const Task<void>& task, float dt, int limit = 1000) {
        for (int n = 0; n <= limit; ++n) {
            if (task.done()) return n;
            frames(1, dt);
        }
        return -1;
    }
};

TEST_F(TaskTimingTest, DelaysEndOnTheFirstFrameThatReachesThemInRealTime) {
    struct Case {
        float dt;
        int ms;
        float timeScale;
        int frames;
    };
    const Case cases[] = {
        {1.0f / 60, 1, 1, 1},      // 1 ms costs a frame
        {1.0f / 60, 16, 1, 1},
        {1.0f / 60, 17, 1, 2},
        {1.0f / 60, 1000, 1, 60},  // no drift over many frames
        {0.1f, 100, 1, 1},
        {0.1f, 250, 1, 3},
        {0.1f, 250, 0, 3},         // real time: the time scale does not slow it
        {0.1f, 250, 0.25f, 3},
        {0.1f, 0, 1, 0},           // zero and negative: at once
        {0.1f, -5, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("dt " + std::to_string(c.dt) + " ms " + std::to_string(c.ms));
        Engine::reset();
        frames(3, c.dt);  // start mid-run, not at time 0
        Time::setTimeScale(c.timeScale);
        EXPECT_EQ(framesUntilDone(delayMs(c.ms), c.dt), c.frames);
    }
}

TEST_F(TaskTimingTest, DelayStartedInsideAFrameNeverEndsInThatFrame) {
    Task<void> started;
    int64_t startFrame = 0;
    Loop::instance().addStep(Phase::Frame, 0, [&] {
        if (Time::frameCount() == 2) {
            started = delayMs(1);
            startFrame = Time::frameCount();
        }
    });
    int64_t endFrame = 0;
    Loop::instance().addStep(Phase::Late, 0, [&] {
        if (started.done() && !endFrame) endFrame = Time::frameCount();
    });
    frames(5, 1.0f);  // a huge frame: the start plus 1 ms is long reached inside it
    EXPECT_EQ(startFrame, 2);
    EXPECT_EQ(endFrame, 3);
}

TEST_F(TaskTimingTest, GameWaitsFollowScaledTime) {
    struct Case {
        float timeScale;
        float dt;
        float seconds;
        int frames;  // -1: never
    };
    const Case cases[] = {
        {1, 0.25f, 0.5f, 2},
        {0.5f, 0.25f, 0.5f, 4},
        {0.5f, 0.25f, 0.625f, 5},
        {0, 0.25f, 0.01f, -1},  // a stopped clock never gets there
        {0, 0.25f, 0, 0},       // zero and negative: at once, even when stopped
        {1, 0.25f, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.timeScale) + " s " + std::to_string(c.seconds));
        Engine::reset();
        frames(3, c.dt);
        Time::setTimeScale(c.timeScale);
        EXPECT_EQ(framesUntilDone(waitGame(c.seconds), c.dt, 200), c.frames);
    }
}

TEST_F(TaskTimingTest, GameWaitResumesOnceTheClockRunsAgain) {
    Time::setTimeScale(0);
    Task<void> wait = waitGame(0.5f);
    frames(100, 0.25f);
    EXPECT_FALSE(wait.done());
    Time::setTimeScale(0.5f);
    EXPECT_EQ(framesUntilDone(wait, 0.25f), 4);
}

// --- ordering within phase 5 ---

enum class Kind { Delay, Game, Next, SetInFrameHooks, SetInLateHooks };

struct Wait {
    std::string label;
    Kind kind;
    float amount = 0;  // ms for delays, seconds for game waits
};

TEST_F(TaskTimingTest, ResumptionsRunInPhaseFiveByDueTimeThenRegistration) {
    struct Case {
        std::vector<Wait> waits;  // registered in this order before the first frame
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {{{"d100", Kind::Delay, 100}, {"g", Kind::Game, 0.1f}, {"d30", Kind::Delay, 30}, {"s3", Kind::SetInFrameHooks},
          {"n", Kind::Next}, {"d50", Kind::Delay, 50}, {"s7", Kind::SetInLateHooks}, {"d150", Kind::Delay, 150},
          {"g2", Kind::Game, 0.2f}},
         // Delays by their due time; frame-time work of the same frame by registration; a source set
         // after phase 5 waits for the next frame and, being due earlier, leads it.
         {"d30@1", "d50@1", "d100@1", "g@1", "s3@1", "n@1", "s7@2", "d150@2", "g2@2"}},
        {{{"n", Kind::Next}, {"s3", Kind::SetInFrameHooks}, {"g", Kind::Game, 0.05f}, {"d100", Kind::Delay, 100},
          {"d99", Kind::Delay, 99}},
         {"d99@1", "n@1", "s3@1", "g@1", "d100@1"}},
    };
    for (const Case& c : cases) {
        Engine::reset();
        Trace trace;
        std::vector<CompletionSource<>> inFrame, inLate;
        std::vector<Task<void>> tasks;
        // Phase-5 work of the frame must run after the hooks of phase 3 and before those of phase 7.
        Loop::instance().addStep(Phase::Frame, 0, [&] {
            trace.mark("frame hooks");
            for (auto& s : inFrame) s.set();
            inFrame.clear();
        });
        Loop::instance().addStep(Phase::Late, 0, [&] {
            trace.mark("late hooks");
            for (auto& s : inLate) s.set();
            inLate.clear();
        });
        for (const Wait& w : c.waits) {
            Task<void> wait;
            switch (w.kind) {
            case Kind::Delay: wait = delayMs(static_cast<int>(w.amount)); break;
            case Kind::Game: wait = waitGame(w.amount); break;
            case Kind::Next: wait = nextFrame(); break;
            case Kind::SetInFrameHooks: wait = inFrame.emplace_back().task(); break;
            case Kind::SetInLateHooks: wait = inLate.emplace_back().task(); break;
            }
            tasks.push_back(markAfter(&trace, w.label, wait));
        }
        frames(2, 0.1f);
        std::vector<std::string> expected;
        size_t i = 0;
        for (int frame = 1; frame <= 2; ++frame) {
            const std::string at = "@" + std::to_string(frame);
            expected.push_back("frame hooks" + at);
            for (; i < c.order.size() && c.order[i].ends_with(at); ++i) expected.push_back(c.order[i]);
            expected.push_back("late hooks" + at);
        }
        EXPECT_EQ(trace.lines, expected);
    }
}

Task<void> chainInner(Trace* trace) {
    co_await delayMs(10);
    trace->mark("inner");
}

Task<void> chainOuter(Trace* trace) {
    co_await chainInner(trace);
    trace->mark("outer");  // an ending task's awaiter continues at once
    CompletionSource<> source;
    Task<void> readied = markAfter(trace, "readied in the drain", source.task());
    source.set();
    Task<void> next = markAfter(trace, "next frame", nextFrame());
    Task<void> later = markAfter(trace, "1 ms later", delayMs(1));
    co_await whenAll(readied, next, later);
}

TEST_F(TaskTimingTest, WorkReadiedInTheDrainRunsInTheSameDrain) {
    Trace trace;
    Task<void> chain = chainOuter(&trace);
    Task<void> sameDue = markAfter(&trace, "same due, registered later", delayMs(10));
    frames(2);
    // The second delay was due before the frame's own time, at which the readied work is keyed; in
    // frame 2 the 1 ms delay is likewise due before the frame.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"inner@1", "outer@1", "same due, registered later@1",
                                                     "readied in the drain@1", "1 ms later@2", "next frame@2"}));
    EXPECT_TRUE(chain.succeeded());
}

// --- polling ---

Task<void> countPolls(int* polls, int* until, int ms, Trace* trace) {
    co_await pollUntil([=] { return ++*polls >= *until; }, ms);
    trace->mark("polled");
}

TEST_F(TaskTimingTest, PollTestsAtOnceThenEveryInterval) {
    Trace trace;
    int polls = 0, until = 1;
    Task<void> atOnce = countPolls(&polls, &until, 100, &trace);
    EXPECT_TRUE(atOnce.done());
    EXPECT_EQ(polls, 1);

    polls = 0;
    until = 3;
    Task<void> later = countPolls(&polls, &until, 100, &trace);
    EXPECT_EQ(polls, 1);
    frames(5);  // 83 ms
    EXPECT_EQ(polls, 1);
    frames(1);  // 100 ms
    EXPECT_EQ(polls, 2);
    frames(6);
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(trace.lines.back(), "polled@12");

    // No interval: every frame, rather than spinning inside one.
    polls = 0;
    Task<void> everyFrame = countPolls(&polls, &until, 0, &trace);
    frames(1);
    EXPECT_EQ(polls, 2);
    frames(1);
    EXPECT_EQ(polls, 3);
    EXPECT_TRUE(everyFrame.done());
}

// --- posting ---

TEST_F(TaskTimingTest, PostFromAnotherThreadRunsFirstInPhaseFiveOfTheNextFrame) {
    Trace trace;
    TaskScheduler::instance();
    Task<void> delay = markAfter(&trace, "delay", delayMs(1));
    auto postFromThread = [&](std::string label) {
        std::thread worker([&trace, label] { post([&trace, label] { trace.mark(label); }); });
        worker.join();
    };
    Loop::instance().addStep(Phase::Frame, 0, [&] {
        if (Time::frameCount() == 1) postFromThread("posted in frame hooks");
    });
    Loop::instance().addStep(Phase::Late, 0, [&] {
        if (Time::frameCount() == 1) postFromThread("posted in late hooks");
    });
    postFromThread("posted before the first frame");
    frames(3);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"posted before the first frame@1", "delay@1",
                                                     "posted in frame hooks@2", "posted in late hooks@2"}));
}

TEST_F(TaskTimingTest, PostedActionsFromManyThreadsAllRunOnceAndErrorsAreContained) {
    TaskScheduler::instance();
    std::atomic<int> ran{0};
    int onMain = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < 500; ++i) post([&] { ++onMain; ++ran; });
        });
    }
    for (auto& w : workers) w.join();
    post([] { throw std::runtime_error("posted failure"); });
    post([&] { ++onMain; });
    frames(1);
    EXPECT_EQ(ran.load(), 2000);
    EXPECT_EQ(onMain, 2001);
    EXPECT_EQ(log->count(LogLevel::Error, "std::runtime_error: posted failure"), 1u);
}

TEST_F(TaskTimingTest, PostOnTheMainThreadStartsTheScheduler) {
    int ran = 0;
    post([&] { ++ran; });
    EXPECT_EQ(ran, 0);
    frames(1);
    EXPECT_EQ(ran, 1);
}

} // namespace
