/*
 * Checks how an entity's states are stacked, covered, resumed and closed, and when a ticking state
 * gets its ticks. States are pushed with a flag: true closes everything open first, false lays the
 * new state over the others. Frames then update the top state, and the journal shows the resulting
 * calls in order. Many tests empty the journal after their set-up so that only the step of
 * interest is compared. The tick tests reuse the fixture and rely on exact frame lengths.
 */
#include "support/EngineTest.h"

#include <memory>

#include "engine/scene/Scene.h"
#include "game/EntityProbes.h"

using namespace spytest;

class EntityStateStackTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        entity = &eng::createObject("unit").addComponent<ProbeEntity>();
        entity->Init(std::make_shared<ProbeModel>());
        // A plain pointer into the journal the entity owns, valid only while the entity lives.
        j = entity->journal.get();
    }
    std::shared_ptr<ProbeState> state(const std::string& name) { return std::make_shared<ProbeState>(*j, name); }
    game::StateMediator<ProbeEntity>& stack() { return *entity->behaviour(); }

    ProbeEntity* entity = nullptr;
    Journal* j = nullptr;
};

TEST_F(EntityStateStackTest, PushOverCoversSilentlyAndPopResumesTheUncoveredStateInTheSameFrame) {
    auto a = stack().Push(state("a"), true);
    EXPECT_EQ(j->take(), "a.enter, a.resume(initial)");
    frames(1);
    EXPECT_EQ(j->take(), "a.update");

    auto b = stack().Push(state("b"), false);
    EXPECT_EQ(j->take(), "b.enter, b.resume(initial)") << "the covered state hears nothing";
    frames(2);
    EXPECT_EQ(j->take(), "b.update, b.update");
    EXPECT_TRUE(a->isOpened());

    b->stay = false;
    frames(1);
    // The finished state is closed before any update, so b gets no last one, and the uncovered a
    // resumes and updates within the same frame.
    EXPECT_EQ(j->take(), "b.end(ok), a.resume, a.update");
    EXPECT_FALSE(b->isOpened());
    EXPECT_EQ(stack().active(), a);
}

TEST_F(EntityStateStackTest, ReplacingClosesEveryStateTopFirstBeforeTheNewOneEnters) {
    stack().Push(state("a"), true);
    stack().Push(state("b"), false);
    stack().Push(state("c"), false);
    j->take();
    auto d = stack().Push(state("d"), true);
    EXPECT_EQ(j->take(), "c.end(dropped), b.end(dropped), a.end(dropped), d.enter, d.resume(initial)");
    EXPECT_EQ(stack().active(), d);
    EXPECT_EQ(stack().GetActiveState<ProbeState>(), d) << "only d is left";
    // A null state is refused before the replacing starts; otherwise d would be closed with
    // nothing to take its place.
    EXPECT_EQ(stack().Push(std::shared_ptr<ProbeState>(), true), nullptr);
    EXPECT_EQ(stack().active(), d) << "pushing nothing drops nothing";
    EXPECT_EQ(j->take(), "");
}

TEST_F(EntityStateStackTest, AtMostOneStateClosesPerFrame) {
    auto a = stack().Push(state("a"), true);
    auto b = stack().Push(state("b"), false);
    auto c = stack().Push(state("c"), false);
    // Both states are ready to go, but b is not checked again in the frame that uncovers it. It
    // gets one update and closes on the next frame.
    b->stay = false;
    c->stay = false;
    j->take();
    frames(1);
    EXPECT_EQ(j->take(), "c.end(ok), b.resume, b.update") << "b runs once more although it wants to go";
    frames(1);
    EXPECT_EQ(j->take(), "b.end(ok), a.resume, a.update");
    a->stay = false;
    frames(1);
    EXPECT_EQ(j->take(), "a.end(ok)");
    EXPECT_FALSE(stack().hasActive());
    EXPECT_EQ(stack().active(), nullptr);
    frames(1);
    EXPECT_EQ(j->take(), "") << "an empty stack does nothing";
}

TEST_F(EntityStateStackTest, ExpiredDurationsCloseOnConsecutiveFrames) {
    auto a = stack().Push(state("a"), true);
    auto b = stack().Push(state("b"), false);
    auto c = stack().Push(state("c"), false);
    // Durations count from the entry, and b's keeps running while it is covered. Both are over at
    // 0.1 s, so b closes one frame after c.
    b->SetDuration(0.1f);
    c->SetDuration(0.1f);
    j->take();
    frames(1, 0.05f);
    EXPECT_EQ(j->take(), "c.update");
    frames(1, 0.05f);  // 0.1 s since the entry: no longer strictly inside the duration
    EXPECT_EQ(j->take(), "c.end(ok), b.resume, b.update");
    frames(1, 0.05f);
    EXPECT_EQ(j->take(), "b.end(ok), a.resume, a.update");
}

TEST_F(EntityStateStackTest, EndCallbackRunsOnceAndAClosedStateCanBePushedAgain) {
    auto a = state("a");
    int ends = 0;
    bool lastSuccess = true;
    a->SetOnEnd([&](bool success) {
        ++ends;
        lastSuccess = success;
    });
    stack().Push(a, true);
    // Moves game time on, so the second start time can be told from the first.
    frames(3);
    const float firstStart = a->StartTime();
    stack().Push(state("b"), true);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(lastSuccess);
    j->take();

    stack().Push(a, true);
    EXPECT_EQ(j->take(), "b.end(dropped), a.enter, a.resume(initial)") << "opened anew";
    EXPECT_GT(a->StartTime(), firstStart);
    stack().Push(state("c"), true);
    // The push of c closed a for the second time, yet the count stays at 1.
    EXPECT_EQ(ends, 1) << "the callback was cleared after its one call";
}

TEST_F(EntityStateStackTest, GetActiveStateFindsTheTopmostOfATypeEvenWhenCovered) {
    auto lower = stack().Push(state("a"), true);
    auto tick = stack().Push(std::make_shared<ProbeTickState>(), false);
    // The ticking state on top is of another type, so the search goes past it to the covered one.
    EXPECT_EQ(stack().GetActiveState<ProbeState>(), lower);
    EXPECT_EQ(entity->CurrentBehaviourState<ProbeTickState>(), tick);
    EXPECT_EQ(entity->CurrentBehaviourState(), tick);
    auto upper = stack().Push(state("b"), false);
    EXPECT_EQ(stack().GetActiveState<ProbeState>(), upper);
    // Replaces the whole stack, so no ProbeState is left to find, covered or not.
    stack().Push(std::make_shared<ProbeTickState>(), true);
    EXPECT_EQ(stack().GetActiveState<ProbeState>(), nullptr);
}

// ---- ticks ----

class EntityTickTest : public EntityStateStackTest {};

TEST_F(EntityTickTest, TicksComeOnTheFirstFrameAfterMoreThanTheTickPeriod) {
    auto s = stack().Push(std::make_shared<ProbeTickState>(), true);
    frames(1, 0.2f);
    EXPECT_TRUE(s->tickTimes.empty()) << "exactly 0.2 s since game time 0 is not more than the period";
    frames(1, 0.001f);
    ASSERT_EQ(s->tickTimes.size(), 1u);
    EXPECT_FLOAT_EQ(s->tickDeltas[0], 0.201f) << "the first tick counts from game time 0";

    // The next tick needs more than 0.2 s again: with frames of 1/16 s that is the fourth frame.
    frames(3, 0.0625f);
    EXPECT_EQ(s->tickTimes.size(), 1u);
    // Three frames make 0.1875 s, still short of 0.2, and the fourth makes 0.25. Frames of 1/16 s
    // are exact in binary, so no rounding blurs the limit.
    frames(1, 0.0625f);
    ASSERT_EQ(s->tickTimes.size(), 2u);
    EXPECT_NEAR(s->tickDeltas[1], 0.25f, 1e-6f);
}

TEST_F(EntityTickTest, ForcedAndPeriodlessTicks) {
    struct Case {
        const char* what;
        float period;
        bool force;
        size_t ticks;
    };
    // The game has run past the period since game time 0, so only the period and the force decide.
    const Case cases[] = {
        {"a long period waits", 100.0f, false, 0},
        {"forced ticks at once, then waits again", 100.0f, true, 1},
        {"no period never ticks, even forced", 0.0f, true, 0},
        {"a negative period never ticks", -1.0f, true, 0},
        {"a short period ticks at once", 0.2f, false, 1},
    };
    frames(1, 1.0f);
    for (const Case& c : cases) {
        auto s = std::make_shared<ProbeTickState>();
        s->SetPeriod(c.period);
        if (c.force) s->ForceNextTick();
        stack().Push(s, true);
        // Three frames add up to 0.15 s, less than the short period, so a second tick can't fall
        // into the run. The force is used up by the one tick it causes.
        frames(3, 0.05f);
        EXPECT_EQ(s->tickTimes.size(), c.ticks) << c.what;
    }
}

TEST_F(EntityTickTest, NoTicksWhileTimeIsFrozen) {
    frames(1, 0.3f);
    auto s = stack().Push(std::make_shared<ProbeTickState>(), true);
    frames(1);
    ASSERT_EQ(s->tickTimes.size(), 1u);
    eng::Time::setTimeScale(0.0f);
    // Six seconds pass in real terms, but a time scale of 0 adds nothing to game time, which is
    // what the period is measured in.
    frames(60, 0.1f);
    EXPECT_EQ(s->tickTimes.size(), 1u);
    eng::Time::setTimeScale(1.0f);
    // Twelve frames would be just 0.2 s, right at the limit; the thirteenth brings about 0.217 s
    // and leaves no doubt.
    frames(13);
    EXPECT_EQ(s->tickTimes.size(), 2u);
}

TEST_F(EntityTickTest, ACoveredStateTicksOnItsFirstUpdateWhenThePeriodPassedMeanwhile) {
    auto s = stack().Push(std::make_shared<ProbeTickState>(), true);
    frames(1, 0.25f);
    ASSERT_EQ(s->tickTimes.size(), 1u);
    auto cover = stack().Push(state("cover"), false);
    frames(5, 0.1f);
    EXPECT_EQ(s->tickTimes.size(), 1u) << "covered states do not tick";
    cover->stay = false;
    frames(1, 0.01f);
    ASSERT_EQ(s->tickTimes.size(), 2u) << "uncovered and ticked in the same frame";
    // The time spent covered counts: five frames of 0.1 s plus the last 0.01 s since the tick at
    // 0.25 s.
    EXPECT_NEAR(s->tickDeltas[1], 0.51f, 1e-5f);
}

TEST_F(EntityTickTest, TickThreadsPollOnEveryUpdate) {
    auto s = stack().Push(std::make_shared<ProbeTickState>(), true);
    std::vector<float> fast;
    s->AddThread(0.05f, &fast);
    frames(10, 0.03f);  // 0.3 s
    // Each thread tick needs more than 0.05 s since the last: every second frame.
    EXPECT_EQ(fast.size(), 5u);
    // The state's own period of 0.2 s runs separately from the thread: it ticks at 0.21 s, and the
    // 0.09 s left are too short for another. The thread ticks at 0.06, 0.12 and so on up to 0.30.
    EXPECT_EQ(s->tickTimes.size(), 1u);
}
