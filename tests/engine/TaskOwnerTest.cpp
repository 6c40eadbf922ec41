/*
 * Ties a task's life to a shared_ptr owner passed to spawn and checks what follows when that owner
 * goes. A task body starts when it is called, so spawn binds the owner to a coroutine that is
 * already suspended or ended. The loss takes effect in the scheduler's drain within a frame: the
 * coroutine is freed, the task ends as canceled and an awaiter gets TaskCanceled. Trace shows who
 * ran in which frame, and the Alive counter shows whether the coroutine's locals were destroyed.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/TaskTestSupport.h"
#include "support/EngineTest.h"

using namespace eng;
using spytest::Alive;
using spytest::Trace;

namespace {

class TaskOwnerTest : public spytest::EngineTest {
protected:
    size_t live() { return TaskScheduler::instance().liveFrames(); }
};

Task<void> child(Trace* trace) {
    co_await delayMs(30);
    trace->mark("child went on");
}

enum class Waits { Delay, Game, Next, Source, Child };

// The Alive local dies with the coroutine frame, so *alive falls back both on a normal end and on
// cancellation. The "resumed" line tells the two apart.
Task<void> owned(Trace* trace, int* alive, Waits kind, CompletionSource<> source) {
    Alive a(alive);
    trace->mark("began");
    switch (kind) {
    case Waits::Delay: co_await delayMs(10); break;
    case Waits::Game: co_await waitGame(0.01f); break;
    case Waits::Next: co_await nextFrame(); break;
    case Waits::Source: co_await source.task(); break;
    case Waits::Child: co_await child(trace); break;
    }
    trace->mark("resumed");
}

Task<void> awaitOwned(Trace* trace, Task<void> task) {
    try {
        co_await task;
        trace->mark("awaiter saw an end");
    } catch (const TaskCanceled&) {
        trace->mark("awaiter saw TaskCanceled");
    }
}

TEST_F(TaskOwnerTest, ExpiredOwnerCancelsTheTaskFreesItsFrameAndTellsItsAwaiters) {
    for (Waits kind : {Waits::Delay, Waits::Game, Waits::Next, Waits::Source, Waits::Child}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Engine::reset();
        Trace trace;
        int alive = 0;
        CompletionSource<> source;
        auto owner = std::make_shared<int>(1);
        Task<void> task = owned(&trace, &alive, kind, source);
        spawn(task, owner);
        Task<void> awaiter = awaitOwned(&trace, task);
        // The owner goes in the frame hooks of the frame in which the wait would end.
        Loop::instance().addStep(Phase::Frame, 0, [&] { owner.reset(); });
        // Set before the first frame so that the Source wait is due in frame 1, as the 10 ms and
        // 0.01 s waits are with frames of about 16.7 ms.
        source.set();
        frames(3);
        EXPECT_EQ(alive, 0);
        EXPECT_TRUE(task.canceled());
        std::vector<std::string> expected{"began@0", "awaiter saw TaskCanceled@1"};
        if (kind == Waits::Child) expected.push_back("child went on@2");  // not owned: it runs on
        EXPECT_EQ(trace.lines, expected);
        EXPECT_EQ(live(), 0u);
        EXPECT_EQ(log->count(LogLevel::Error), 0u);  // a cancellation is no error
    }
}

TEST_F(TaskOwnerTest, LiveOwnerLetsTheTaskRun) {
    Trace trace;
    int alive = 0;
    auto owner = std::make_shared<int>(1);
    Task<void> task = owned(&trace, &alive, Waits::Delay, {});
    spawn(task, owner);
    frames(1);
    EXPECT_TRUE(task.succeeded());
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"began@0", "resumed@1"}));
    EXPECT_EQ(alive, 0);
}

TEST_F(TaskOwnerTest, OwnerGoneBetweenFramesFreesAPendingTaskAtTheNextDrain) {
    Trace trace;
    int alive = 0;
    CompletionSource<> never;
    auto owner = std::make_shared<int>(1);
    // No handle is kept here, yet alive stays 1 over two frames: a suspended task does not need
    // its caller's handle. The source is never set, so the later release comes from the lost
    // owner.
    spawn(owned(&trace, &alive, Waits::Source, never), owner);
    frames(2);
    EXPECT_EQ(alive, 1);
    owner.reset();
    EXPECT_EQ(alive, 1);  // nothing runs outside the drain
    frames(1);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(live(), 0u);
}

Task<void> relay(Task<void> inner) { co_await inner; }

TEST_F(TaskOwnerTest, CancellationTravelsUpAChainQuietly) {
    Trace trace;
    int alive = 0;
    auto owner = std::make_shared<int>(1);
    Task<void> inner = owned(&trace, &alive, Waits::Delay, {});
    spawn(inner, owner);
    Task<void> middle = relay(inner);
    spawn(middle);  // unowned, and it does not catch
    Task<void> top = awaitOwned(&trace, middle);
    // The whole chain ends in frame 1: inner is canceled through its owner, middle lets
    // TaskCanceled pass and so counts as canceled rather than faulted, and top catches it.
    owner.reset();
    frames(2);
    EXPECT_TRUE(middle.canceled());
    EXPECT_EQ(trace.lines.back(), "awaiter saw TaskCanceled@1");
    EXPECT_EQ(log->count(LogLevel::Error), 0u);
}

TEST_F(TaskOwnerTest, BindingAnEndedTaskChangesNothing) {
    Trace trace;
    int alive = 0;
    auto owner = std::make_shared<int>(1);
    Task<void> task = owned(&trace, &alive, Waits::Delay, {});
    frames(1);
    spawn(task, owner);  // already ended: nothing to bind
    owner.reset();
    frames(1);
    EXPECT_TRUE(task.succeeded());
}

} // namespace
