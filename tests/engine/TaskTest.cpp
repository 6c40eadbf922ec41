/*
 * Runs small coroutines through the scheduler and checks how values, errors and lifetimes pass
 * between tasks. A body runs inside the call up to its first incomplete wait; the rest happens
 * while frames() drives the loop, so most tests create tasks, advance some frames and then look at
 * the results. An error goes to an awaiter if there is one, and otherwise to the log. The
 * fixture's Engine, log and scheduler are shared state, which is why a test that loops over cases
 * resets the engine between them.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/TaskTestSupport.h"
#include "support/EngineTest.h"

using namespace eng;
using spytest::Alive;
using spytest::Trace;

namespace {

struct Oops : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TaskTest : public spytest::EngineTest {
protected:
    TaskScheduler& scheduler() { return TaskScheduler::instance(); }
};

Task<int> ready(int v) { co_return v; }

Task<void> eager(Trace* trace, CompletionSource<int> later) {
    trace->mark("start");
    const int v = co_await ready(7);  // complete: continues at once
    trace->mark("ready" + std::to_string(v));
    co_await delayMs(0);  // zero wait: at once
    co_await waitGame(0);
    trace->mark("zero waits");
    const int w = co_await later.task();
    trace->mark("later" + std::to_string(w));
}

TEST_F(TaskTest, BodyRunsSynchronouslyToItsFirstIncompleteWait) {
    Trace trace;
    CompletionSource<int> later;
    Task<void> t = eager(&trace, later);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"start@0", "ready7@0", "zero waits@0"}));
    EXPECT_FALSE(t.done());
    later.set(3);
    frames(1);
    EXPECT_EQ(trace.lines.back(), "later3@1");
    EXPECT_TRUE(t.succeeded());

    Task<int> done = ready(5);  // no wait at all: complete on return
    EXPECT_TRUE(done.succeeded());
    EXPECT_EQ(scheduler().liveFrames(), 0u);
}

Task<int> afterDelay(int v, int ms) {
    co_await delayMs(ms);
    co_return v;
}

// The parts are already running when they arrive, so their waits overlap and the sum takes as long
// as the slowest, not the total. Awaiting through the named variable p leaves the value in the
// task, so one task may be listed twice: two entries of a task giving 4 add up to 8.
Task<void> sum(std::vector<Task<int>> parts, int* out) {
    int total = 0;
    for (auto& p : parts) total += co_await p;
    *out = total;
}

TEST_F(TaskTest, OneTaskAwaitedFromSeveralPlacesGivesEachItsValue) {
    Task<int> shared = afterDelay(4, 10);
    int a = 0, b = 0;
    Task<void> first = sum({shared, afterDelay(1, 30)}, &a);
    Task<void> second = sum({shared, shared}, &b);
    frames(2);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 8);
}

Task<std::unique_ptr<int>> boxed(int v) {
    co_await nextFrame();
    co_return std::make_unique<int>(v);
}

Task<void> unbox(int* out) {
    std::unique_ptr<int> p = co_await boxed(9);  // a temporary: the value moves out
    *out = *p;
}

TEST_F(TaskTest, MoveOnlyResultsMoveOutOfATemporaryTask) {
    int out = 0;
    Task<void> t = unbox(&out);
    frames(1);
    EXPECT_EQ(out, 9);
}

// --- errors ---

enum class Throws { Eagerly, AfterDelay, FromAwaitedTask };

// Eagerly throws before any wait, so the returned task has already faulted. FromAwaitedTask needs
// two frames: the nested call starts its own 1 ms delay inside frame 1, and a delay does not end
// in the frame that started it.
Task<void> thrower(Throws where) {
    if (where == Throws::Eagerly) throw Oops("boom");
    co_await delayMs(1);
    if (where == Throws::AfterDelay) throw Oops("boom");
    co_await thrower(Throws::AfterDelay);
}

Task<void> keepsGoing(Trace* trace) {
    co_await delayMs(1);
    trace->mark("other");
    // Counted from the frame that resumed it: frame 1 is at about 16.7 ms, so 100 ms more is
    // reached at 116.7 ms, in frame 7.
    co_await delayMs(100);
    trace->mark("other again");
}

TEST_F(TaskTest, SpawnedTaskErrorIsLoggedOnceAndEndsOnlyThatTask) {
    for (Throws where : {Throws::Eagerly, Throws::AfterDelay, Throws::FromAwaitedTask}) {
        SCOPED_TRACE(static_cast<int>(where));
        Engine::reset();  // frame numbers from 0 for each case
        log->clear();
        Trace trace;
        spawn(thrower(where));
        spawn(keepsGoing(&trace));
        frames(12);
        EXPECT_EQ(log->count(LogLevel::Error), 1u);
        EXPECT_EQ(log->count(LogLevel::Error, "Oops: boom"), 1u);
        // rfind with position 0 is a "starts with" test, so the message must begin with the full
        // type name and not merely contain it.
        EXPECT_EQ(log->lines().front().text.rfind("(anonymous namespace)::Oops: boom", 0), 0u)
            << log->lines().front().text;
        EXPECT_EQ(trace.lines, (std::vector<std::string>{"other@1", "other again@7"}));
        EXPECT_EQ(scheduler().liveFrames(), 0u);
    }
}

Task<void> catches(Task<void> inner, std::string* caught) {
    try {
        co_await inner;
    } catch (const Oops& e) {
        *caught = e.what();
    }
}

TEST_F(TaskTest, AwaitersGetTheErrorAndAReceivedErrorIsNotLogged) {
    std::string early, late;
    Task<void> a = catches(thrower(Throws::Eagerly), &early);
    Task<void> b = catches(thrower(Throws::FromAwaitedTask), &late);
    frames(3);
    EXPECT_EQ(early, "boom");
    EXPECT_EQ(late, "boom");
    EXPECT_TRUE(a.succeeded());
    EXPECT_TRUE(b.succeeded());
    EXPECT_EQ(log->count(LogLevel::Error), 0u);
}

TEST_F(TaskTest, ErrorNobodyCanReceiveIsLogged) {
    {
        Task<void> dropped = thrower(Throws::AfterDelay);  // handle goes before the error
    }
    // Both tasks throw in frame 1, but just one error is logged then. As long as a handle to the
    // other exists, someone could still await it, so its error is held back until that handle is
    // replaced.
    Task<void> kept = thrower(Throws::AfterDelay);
    frames(2);
    EXPECT_EQ(log->count(LogLevel::Error, "Oops: boom"), 1u);
    EXPECT_TRUE(kept.faulted());
    kept = Task<void>();  // the last handle goes without anyone awaiting it
    EXPECT_EQ(log->count(LogLevel::Error, "Oops: boom"), 2u);
}

// --- completion sources ---

Task<void> awaitSource(Trace* trace, CompletionSource<std::string> source) {
    const std::string v = co_await source.task();
    trace->mark(v);
}

TEST_F(TaskTest, CompletionSourceQueuesAwaitersAndKeepsItsFirstOutcome) {
    Trace trace;
    CompletionSource<std::string> source;
    Task<void> waiting = awaitSource(&trace, source);
    EXPECT_TRUE(source.trySet("first"));
    EXPECT_TRUE(trace.lines.empty());  // never run inside set
    EXPECT_FALSE(source.trySet("second"));
    EXPECT_THROW(source.set("third"), std::logic_error);
    frames(1);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"first@1"}));

    Task<void> afterwards = awaitSource(&trace, source);  // complete: at once
    EXPECT_EQ(trace.lines.back(), "first@1");
    EXPECT_TRUE(afterwards.succeeded());

    CompletionSource<std::string> failing;
    std::string caught;
    // The lambda takes the source as a parameter instead of capturing it. Parameters are copied
    // into the coroutine frame, whereas captures would live in the temporary closure, which is
    // gone by the time the coroutine resumes.
    Task<void> c = catches(
        [](CompletionSource<std::string> s) -> Task<void> { co_await s.task(); }(failing), &caught);
    failing.setException(std::make_exception_ptr(Oops("no network")));
    frames(1);
    EXPECT_EQ(caught, "no network");
}

// --- combinators ---

Task<void> recordAll(Task<void> all, std::string* out) {
    try {
        co_await all;
        *out = "ok";
    } catch (const std::exception& e) {
        *out = e.what();
    }
}

Task<void> failAfter(int ms, std::string message) {
    co_await delayMs(ms);
    throw Oops(message);
}

TEST_F(TaskTest, WhenAllEndsAfterTheLastAndFailsWithTheFirstFaultInListOrder) {
    std::string result;
    Task<int> slow = afterDelay(1, 50);
    // The 10 ms failure comes in frame 1 and the 30 ms one in frame 2. whenAll waits for both and
    // then reports by list position, so the later failure wins. Both recorders write to the same
    // result, which works because the 50 ms task keeps the second one waiting beyond frame 2.
    Task<void> all = recordAll(whenAll(failAfter(30, "second in list"), failAfter(10, "third in list")), &result);
    Task<void> mixed = recordAll(whenAll(std::vector<Task<int>>{afterDelay(1, 10), slow}), &result);
    frames(2);
    EXPECT_EQ(result, "second in list");  // the later-listed one failed first
    EXPECT_FALSE(mixed.done());
    frames(2);
    EXPECT_EQ(result, "ok");
    EXPECT_TRUE(slow.succeeded());
    EXPECT_EQ(log->count(LogLevel::Error), 0u);  // both faults reached the awaiter of whenAll

    Task<void> none = whenAll(std::vector<Task<int>>{});
    EXPECT_TRUE(none.succeeded());
}

Task<void> recordAny(Task<size_t> any, size_t* out) { *out = co_await any; }

TEST_F(TaskTest, WhenAnyGivesTheFirstToEndAndLeavesTheOthersRunning) {
    size_t index = 99;
    Task<int> loser = afterDelay(2, 100);
    Task<void> t = recordAny(whenAny(loser, afterDelay(1, 20)), &index);
    frames(1);
    EXPECT_EQ(index, 99u);
    frames(1);
    EXPECT_EQ(index, 1u);
    // Seven frames in total make about 117 ms, enough for the 100 ms loser to finish by itself:
    // losing does not cancel it.
    frames(5);
    EXPECT_TRUE(loser.succeeded());

    // A gate with a time limit: set before the limit wins; an unset gate loses to the limit.
    CompletionSource<> gate;
    size_t gated = 99, timedOut = 99;
    Task<void> g = recordAny(whenAny(gate.task(), delayMs(1000)), &gated);
    // The temporary source is destroyed at once and its task stays pending, so the limit, index 1,
    // is the one that can end.
    Task<void> h = recordAny(whenAny(CompletionSource<>().task(), delayMs(50)), &timedOut);
    gate.set();
    frames(3);
    EXPECT_EQ(gated, 0u);
    EXPECT_EQ(timedOut, 1u);

    size_t already = 99;
    Task<void> a = recordAny(whenAny(delayMs(5), ready(1), ready(2)), &already);
    EXPECT_EQ(already, 1u);  // the lowest already ended one, at once
    EXPECT_THROW((void)whenAny(std::vector<Task<void>>{}), std::invalid_argument);
}

// --- lifetime ---

Task<void> pending(int* alive, Task<void> wait) {
    Alive a(alive);
    co_await wait;
}

TEST_F(TaskTest, EngineResetFreesPendingFrames) {
    int alive = 0;
    CompletionSource<> never;
    Task<void> kept = pending(&alive, never.task());
    spawn(pending(&alive, delayMs(100000)));
    spawn(pending(&alive, waitGame(1000)));
    spawn(pending(&alive, nextFrame()));
    EXPECT_EQ(alive, 4);
    // Four counts the pending coroutines alone; the delay, game and next-frame waits they sit on
    // add no live frames.
    EXPECT_EQ(scheduler().liveFrames(), 4u);
    Engine::reset();
    EXPECT_EQ(alive, 0);
    // A reset frees the coroutine without giving the task an outcome, so the surviving handle
    // stays valid but not done.
    EXPECT_FALSE(kept.done());
    frames(3);  // a fresh engine knows nothing of them
    EXPECT_EQ(scheduler().liveFrames(), 0u);
}

TEST_F(TaskTest, FinishedFramesAreFreed) {
    int alive = 0;
    // Keeping the handles shows that a frame is freed when its body ends, not when the last handle
    // goes.
    std::vector<Task<void>> tasks;
    for (int i = 0; i < 50; ++i) tasks.push_back(pending(&alive, delayMs(i)));
    EXPECT_EQ(alive, 49);  // delayMs(0) ends at once
    frames(4);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(scheduler().liveFrames(), 0u);
}

} // namespace
