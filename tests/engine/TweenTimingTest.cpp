/*
 * Checks how a tween turns frame time into progress: when it starts and ends, what a delay holds
 * back, how loops wrap and which clock it follows. The curves are mostly linear, so the expected
 * value is simply the elapsed share of the duration.
 */
#include <vector>

#include "TweenFixture.h"

using namespace eng;
using tweentest::TweenTest;

namespace {
using TweenTimingTest = TweenTest;
} // namespace

TEST_F(TweenTimingTest, MovesFromTheNextFrameByItsFullDelta) {
    auto v = held(0.0f);
    tween::to(v.target(), 1.0f, 1.0f).setEase(Ease::Linear);
    // Creating the tween writes nothing; the next frame then counts with its whole delta.
    EXPECT_EQ(v.get(), 0.0f);
    frames(1, 0.25f);
    EXPECT_NEAR(v.get(), 0.25f, 1e-6f);
}

TEST_F(TweenTimingTest, EndsOnTheFrameItsTimeIsReached) {
    // 18 frames of 1/60 s make 0.3 s even though the float steps do not add up exactly.
    auto v = held(0.0f);
    Tween t = tween::to(v.target(), 1.0f, 0.3f);
    // 17 frames are about 0.283 s, still short of the 0.3 s.
    frames(17);
    EXPECT_TRUE(t.isActive());
    frames(1);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(v.get(), 1.0f);
}

TEST_F(TweenTimingTest, DelayHoldsAToTweenAndReadsItsStartWhenItEnds) {
    auto v = held(0.0f);
    tween::to(v.target(), 10.0f, 1.0f).setEase(Ease::Linear).setDelay(0.5f);
    frames(1, 0.25f);
    EXPECT_EQ(v.get(), 0.0f);
    v.set(6.0f);  // changed during the delay: the tween starts from here
    frames(1, 0.25f);
    // The delay ends exactly on this frame with no time left over, so the value has not moved yet.
    EXPECT_EQ(v.get(), 6.0f);
    frames(2, 0.25f);
    // Half way from 6 to 10. A start read at creation would give 5.
    EXPECT_NEAR(v.get(), 8.0f, 1e-5f);
}

TEST_F(TweenTimingTest, DelayedFromShowsItsStartAtOnce) {
    auto v = held(1.0f);
    tween::from(v.target(), 0.0f, 0.5f).setDelay(0.5f);
    // A from tween writes its given value at creation, delay or not, and later returns to the 1 it
    // found there.
    EXPECT_EQ(v.get(), 0.0f);
    frames(2, 0.25f);
    EXPECT_EQ(v.get(), 0.0f);
    frames(2, 0.25f);
    EXPECT_EQ(v.get(), 1.0f);
}

TEST_F(TweenTimingTest, LoopsRestartFromTheFirstStartAndCompleteOnce) {
    auto v = held(0.0f);
    int completions = 0;
    Tween t = tween::to(v.target(), 1.0f, 1.0f).setEase(Ease::Linear).setLoops(3).onComplete([&] { ++completions; });
    frames(5, 0.25f);  // 1.25 s: second loop
    EXPECT_NEAR(v.get(), 0.25f, 1e-6f);
    v.set(0.9f);  // the start stays the one read first
    frames(5, 0.25f);  // 2.5 s
    // The third loop again runs from 0; had it picked up the 0.9, it would stand at 0.95 here.
    EXPECT_NEAR(v.get(), 0.5f, 1e-6f);
    frames(2, 0.25f);
    EXPECT_EQ(v.get(), 1.0f);
    EXPECT_FALSE(t.isActive());
    // A further second in which a second completion would show.
    frames(4, 0.25f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTimingTest, EndlessLoopsNeverComplete) {
    auto v = held(0.0f);
    bool done = false;
    Tween t = tween::to(v.target(), 1.0f, 1.0f).setEase(Ease::Linear).setLoops(-1).onComplete([&] { done = true; });
    frames(401, 0.25f);  // 100.25 s, then one frame across a hundred loops
    EXPECT_NEAR(v.get(), 0.25f, 1e-5f);
    // The total becomes 200.75 s, so the value is 0.75 into a loop. The long frame has to wrap
    // many times at once, and the tolerance is wider for the float error that builds up.
    frames(1, 100.5f);
    EXPECT_NEAR(v.get(), 0.75f, 1e-4f);
    EXPECT_TRUE(t.isActive());
    EXPECT_FALSE(done);
}

TEST_F(TweenTimingTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
    struct Case {
        float timeScale;
        bool unscaled;
        float expected;  // after 0.5 s of real time, linear over 1 s
    };
    // A tween that follows the time scale sees 0.5 s * 0.1 = 0.05 s at scale 0.1 and stands still
    // at scale 0; an unscaled one reaches 0.5 at any of these scales.
    const Case cases[] = {{1.0f, false, 0.5f}, {0.0f, false, 0.0f}, {0.0f, true, 0.5f},
                          {0.1f, false, 0.05f}, {0.1f, true, 0.5f}, {2.0f, true, 0.5f}};
    for (const Case& c : cases) {
        Time::setTimeScale(c.timeScale);
        auto v = held(0.0f);
        tween::to(v.target(), 1.0f, 1.0f).setEase(Ease::Linear).setUnscaled(c.unscaled);
        frames(2, 0.25f);
        EXPECT_NEAR(v.get(), c.expected, 1e-5f) << "scale " << c.timeScale << " unscaled " << c.unscaled;
        // Ends the half-finished tween through its holder, so it does not run on into the next
        // case under another time scale.
        tween::kill(*v.holder);
    }
}
