/*
 * Covers the ways a tween or sequence can end: running out, being killed through its handle or its
 * target, losing its target, or carrying on past a callback that throws. For each, the tests look
 * at the value left behind, the callbacks that ran and when an awaiting coroutine resumes. A plain
 * kill stops in place, a kill with complete jumps to the end and runs the callbacks, and a
 * destroyed target ends its tweens silently. The running counts come from the one TweenRunner
 * instance, so they include every tween a test has left alive.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/TweenRunner.h"

using namespace eng;
using tweentest::TweenTest;

namespace {

using TweenLifetimeTest = TweenTest;

// Notes the frame in which the awaiter resumes. The handle is copied into the coroutine, but
// resumedFrame is written after the wait, so the variable it points to has to outlive that wait.
Task<void> awaitTween(Tween t, int64_t* resumedFrame) {
    co_await t.completion();
    *resumedFrame = Time::frameCount();
}

} // namespace

TEST_F(TweenLifetimeTest, KillStopsInPlaceAndKillWithCompleteJumpsToTheEnd) {
    struct Case {
        bool complete;
        float value;
        int callbacks;
    };
    for (const Case& c : {Case{false, 0.5f, 0}, Case{true, 1.0f, 1}}) {
        auto v = held(0.0f);
        int callbacks = 0;
        Tween t = tween::to(v.target(), 1.0f, 1.0f).setEase(Ease::Linear).onComplete([&] { ++callbacks; });
        frames(2, 0.25f);
        t.kill(c.complete);
        EXPECT_EQ(v.get(), c.value) << c.complete;
        EXPECT_FALSE(t.isActive());
        // In the first case this also shows that a tween killed in place cannot be completed
        // afterwards: its callback count stays 0.
        t.kill(true);  // a second kill does nothing
        frames(4, 0.25f);
        EXPECT_EQ(v.get(), c.value) << c.complete;
        EXPECT_EQ(callbacks, c.callbacks) << c.complete;
    }
}

TEST_F(TweenLifetimeTest, CompletingASequenceRunsWhatIsLeftInOrder) {
    std::vector<std::string> order;
    auto a = held(0.0f);
    auto b = held(0.0f);
    Sequence s = tween::sequence();
    s.append(tween::to(a.target(), 1.0f, 1.0f).onComplete([&] { order.push_back("a"); }))
        .callback([&] { order.push_back("cb"); })
        .append(tween::to(b.target(), 2.0f, 1.0f).onComplete([&] { order.push_back("b"); }))
        .onComplete([&] { order.push_back("done"); });
    frames(1, 0.25f);
    // Only a quarter of the first step has run. Completing has to finish it, run the callback,
    // play the untouched second step to its end and call the sequence's own onComplete last.
    s.complete();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "cb", "b", "done"}));
    EXPECT_EQ(a.get(), 1.0f);
    EXPECT_EQ(b.get(), 2.0f);
}

TEST_F(TweenLifetimeTest, KillByTargetEndsItsTweensAndTheSequencesHoldingThem) {
    Handle<Transform> t = transformAt();
    Handle<Transform> other = transformAt({1, 0, 0}, "Other");
    bool sequenceDone = false;
    tween::to(localScaleOf(t), glm::vec3(2.0f), 1.0f);
    tween::to(positionOf(t), glm::vec3(5.0f), 1.0f);
    Sequence s = tween::sequence();
    s.append(tween::to(localScaleOf(other), glm::vec3(3.0f), 1.0f))
        .join(tween::to(rotationZOf(t), 45.0f, 1.0f))
        .onComplete([&] { sequenceDone = true; });
    Tween untouched = tween::to(positionOf(other), glm::vec3(9.0f), 1.0f);
    frames(1, 0.25f);
    // The two loose tweens count as 2 and the sequence as 1, since one of its items moves t. It
    // ends as a whole, which is why the scale of other jumps to 3 as well.
    EXPECT_EQ(tween::kill(t, true), 3);
    EXPECT_EQ(t->localScale(), glm::vec3(2.0f));
    EXPECT_EQ(t->position(), glm::vec3(5.0f));
    EXPECT_EQ(other->localScale(), glm::vec3(3.0f));
    EXPECT_TRUE(sequenceDone);
    EXPECT_TRUE(untouched.isActive());
    EXPECT_EQ(tween::kill(*t), 0);
    // Only untouched is left running.
    EXPECT_EQ(TweenRunner::instance().runningCount(), 1u);
}

TEST_F(TweenLifetimeTest, TweensOfADestroyedTargetDieWithoutCallbacks) {
    Handle<Transform> t = transformAt();
    Handle<Transform> bystander = transformAt({}, "Bystander");
    int callbacks = 0;
    Tween alone = tween::to(localScaleOf(t), glm::vec3(2.0f), 1.0f).onComplete([&] { ++callbacks; });
    Sequence s = tween::sequence();
    s.append(tween::to(localScaleOf(bystander), glm::vec3(2.0f), 0.25f))
        .append(tween::to(positionOf(t), glm::vec3(1.0f), 0.5f))
        .callback([&] { ++callbacks; })
        .onComplete([&] { ++callbacks; });
    frames(1, 0.25f);
    destroy(t->object());
    // Until the end-of-frame pass the target still answers, so completing still completes.
    EXPECT_EQ(tween::kill(t, true), 2);
    EXPECT_EQ(callbacks, 3);
    frames(1, 0.25f);

    // Now without the kill: the end-of-frame pass takes the target and its tweens just stop.
    Handle<Transform> u = transformAt({}, "U");
    // Cleared so that the three calls from the first half do not count below.
    callbacks = 0;
    Tween later = tween::to(localScaleOf(u), glm::vec3(2.0f), 1.0f).onComplete([&] { ++callbacks; });
    Sequence s2 = tween::sequence();
    s2.append(tween::to(localScaleOf(bystander), glm::vec3(1.0f), 0.25f))
        .append(tween::to(positionOf(u), glm::vec3(1.0f), 0.5f))
        .callback([&] { ++callbacks; })
        .onComplete([&] { ++callbacks; });
    frames(1, 0.25f);
    destroy(u->object());
    frames(1, 0.25f);
    EXPECT_FALSE(later.isActive());
    EXPECT_FALSE(s2.isActive());
    // Two more seconds are longer than either would have needed, so a callback that was merely
    // late would show up.
    frames(8, 0.25f);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(tween::kill(u, true), 0);
    EXPECT_EQ(TweenRunner::instance().runningCount(), 0u);
}

TEST_F(TweenLifetimeTest, ATargetDestroyedInsideASequenceEndsTheRestSilently) {
    Handle<Transform> t = transformAt();
    bool after = false;
    Sequence s = tween::sequence();
    s.append(tween::to(localScaleOf(t), glm::vec3(2.0f), 0.25f))
        .callback([t] { destroyImmediate(t->object()); })
        .append(tween::to(positionOf(t), glm::vec3(1.0f), 0.25f))
        .callback([&] { after = true; });
    // One 10 s frame spans the whole sequence, so the target disappears in the middle of a single
    // update.
    frames(1, 10.0f);
    EXPECT_FALSE(s.isActive());
    EXPECT_FALSE(after);
}

TEST_F(TweenLifetimeTest, CompletionResolvesOnEndKillAndDestruction) {
    struct Case {
        const char* name;
        int howEnds;  // 0 runs out, 1 killed, 2 killed with complete, 3 target destroyed
        int64_t frame;  // frame whose continuations resume the awaiter
    };
    // The tween needs four frames of 0.25 s, so running out resumes in frame 4. A kill after frame
    // 2 is noticed in frame 3. A destroyed target goes in the end-of-frame pass of frame 3, after
    // that frame's continuations, so the awaiter resumes in frame 4.
    const Case cases[] = {{"runs out", 0, 4}, {"killed", 1, 3}, {"completed", 2, 3}, {"destroyed", 3, 4}};
    for (const Case& c : cases) {
        // The frame counter keeps rising from case to case, so resumption is measured from here.
        const int64_t base = Time::frameCount();
        auto v = held(0.0f);
        Tween t = tween::to(v.target(), 1.0f, 1.0f);
        int64_t resumed = -1;
        spawn(awaitTween(t, &resumed));
        frames(2, 0.25f);
        if (c.howEnds == 1) t.kill();
        if (c.howEnds == 2) t.kill(true);
        if (c.howEnds == 3) destroy(*v.holder);
        frames(1, 0.25f);
        if (c.howEnds == 0 || c.howEnds == 3) frames(1, 0.25f);
        EXPECT_EQ(resumed - base, c.frame) << c.name;
        EXPECT_FALSE(t.isActive()) << c.name;
    }
}

TEST_F(TweenLifetimeTest, AwaitingAnEndedTweenContinuesAtOnce) {
    auto v = held(0.0f);
    Tween t = tween::to(v.target(), 1.0f, 0.25f);
    frames(1, 0.25f);
    ASSERT_FALSE(t.isActive());
    int64_t resumed = -1;
    // No frame runs between spawn and the check, so the coroutine must pass its co_await without
    // suspending.
    spawn(awaitTween(t, &resumed));
    EXPECT_EQ(resumed, Time::frameCount());
    resumed = -1;
    // A default-constructed Tween refers to nothing and counts as ended.
    spawn(awaitTween(Tween(), &resumed));
    EXPECT_EQ(resumed, Time::frameCount());
}

TEST_F(TweenLifetimeTest, AThrowingCallbackIsLoggedAndTheRestGoesOn) {
    auto v = held(0.0f);
    bool later = false;
    Sequence s = tween::sequence();
    s.callback([] { throw std::runtime_error("boom"); })
        .append(tween::to(v.target(), 1.0f, 0.25f))
        .callback([&] { later = true; });
    // The throwing callback stands at time 0, ahead of the step. Both the step and the last
    // callback have to run despite it.
    frames(2, 0.25f);
    EXPECT_TRUE(log->contains("boom"));
    EXPECT_TRUE(later);
    EXPECT_EQ(v.get(), 1.0f);
}
