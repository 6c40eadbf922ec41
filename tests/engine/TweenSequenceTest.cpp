/*
 * Checks where a sequence places its items in time and in what order their completions and
 * callbacks run, also across loops, nesting and very long frames. Tweens made by step() and
 * callbacks made by note() append labels to the shared events list, and the tests compare that
 * list with the expected one. The remaining tests check the values the steps read and leave, and
 * the calls a sequence refuses.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace eng;
using tweentest::TweenTest;

namespace {

class TweenSequenceTest : public TweenTest {
protected:
    std::vector<std::string> events;
    // Notes a label with the sequence's time (the game clock; sequences here start at 0).
    std::function<void()> note(std::string label) {
        // The time is written in rounded hundredths, so 0.75 s gives "D@75" and small float errors
        // in the clock do not matter. It is the time of the frame, not the item's own place within
        // that frame.
        return [this, label] { events.push_back(label + "@" + std::to_string(int(now() * 100.0f + 0.5f))); };
    }
    // A linear 0 -> 1 tween on a fresh value, noting its completion.
    Tween step(const std::string& label, float duration, float delay = 0.0f) {
        // Kept in values so a test can read the result later. The target copies the shared
        // pointer, so growing or clearing the vector does not disturb a running tween.
        values.push_back(held(0.0f, label));
        return tween::to(values.back().target(), 1.0f, duration)
            .setEase(Ease::Linear)
            .setDelay(delay)
            .onComplete(note(label));
    }
    std::vector<Held<float>> values;
};

} // namespace

TEST_F(TweenSequenceTest, AppendJoinInsertAndIntervalPlaceItemsInTime) {
    Sequence s = tween::sequence();
    s.append(step("A", 1.0f))                    // 0 .. 1
        .join(step("B", 0.5f))                   // 0 .. 0.5
        .interval(0.5f)                          // 1 .. 1.5
        .join(step("C", 0.25f, 0.25f))           // 1.25 .. 1.5, joined to the interval
        .insert(0.25f, step("D", 0.5f))          // 0.25 .. 0.75
        .append(step("E", 1.0f))                 // 1.5 .. 2.5
        .callback(note("end"))                   // 2.5
        .insertCallback(1.0f, note("cb1"));      // 1.0
    s.onComplete(note("done"));
    // 1 for A, 0.5 for the interval and 1 for E. Joined and inserted items lie inside that span
    // and add nothing.
    EXPECT_FLOAT_EQ(s.duration(), 2.5f);
    frames(12, 0.25f);
    // Items due at the same moment run in a fixed order: at 1.0 A completes before cb1, which was
    // added later, and at 2.5 E completes, then the callback runs, then the sequence's own
    // onComplete.
    const std::vector<std::string> expected{"B@50", "D@75", "A@100", "cb1@100", "C@150",
                                            "E@250", "end@250", "done@250"};
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(s.isActive());
}

TEST_F(TweenSequenceTest, OneLongFrameKeepsTheOrderOfShortOnes) {
    // Callbacks and completions come in timeline order however the time is cut into frames.
    for (float dt : {0.05f, 0.3f, 10.0f}) {
        // Both lists live in the fixture and would otherwise carry over from the previous frame
        // length.
        events.clear();
        values.clear();
        Sequence s = tween::sequence();
        // join() goes back to A, not to the inserted callback just before it: B runs from 0 to 0.4
        // and so ends ahead of mid at 0.5.
        s.callback(note("start"))
            .append(step("A", 1.0f))
            .insertCallback(0.5f, note("mid"))
            .join(step("B", 0.4f))
            .callback(note("afterA"))
            .append(step("C", 0.2f))
            .insertCallback(1.1f, note("inC"))
            .onComplete(note("done"));
        // Always beyond the 1.2 s of the sequence: a dt of 0.3 gives 7 frames, and a dt of 10
        // gives a single one.
        frames(int(2.0f / dt) + 1, dt);
        // The times are cut off because they depend on the frame length; only the order has to
        // agree.
        std::vector<std::string> labels;
        for (const auto& e : events) labels.push_back(e.substr(0, e.find('@')));
        const std::vector<std::string> expected{"start", "B", "mid", "A", "afterA", "inC", "C", "done"};
        EXPECT_EQ(labels, expected) << "dt " << dt;
        for (const auto& v : values) EXPECT_EQ(v.get(), 1.0f) << "dt " << dt;
    }
}

TEST_F(TweenSequenceTest, EachStepStartsFromWhereTheStepBeforeLeftIt) {
    Handle<Transform> t = transformAt();
    Sequence s = tween::sequence();
    s.append(tween::to(localScaleOf(t), glm::vec3(2.0f), 0.5f).setEase(Ease::Linear))
        .append(tween::to(localScaleOf(t), glm::vec3(4.0f), 0.5f).setEase(Ease::Linear));
    frames(3, 0.25f);
    // At 0.75 s the second step is half way from 2 to 4. This holds only if it reads its start
    // when its turn comes, not when it is created.
    EXPECT_NEAR(t->localScale().x, 3.0f, 1e-5f);
    frames(1, 0.25f);
    EXPECT_EQ(t->localScale(), glm::vec3(4.0f));
}

TEST_F(TweenSequenceTest, NestedSequencesDelaysAndLoops) {
    Sequence inner = tween::sequence();
    inner.append(step("i1", 0.5f)).callback(note("innerEnd"));
    Sequence outer = tween::sequence();
    outer.append(step("o1", 0.5f)).append(inner).append(step("o2", 0.5f)).setDelay(0.5f).setLoops(2);
    outer.onComplete(note("done"));
    // The duration is a single pass of three 0.5 s steps, without the delay or the second loop.
    EXPECT_FLOAT_EQ(outer.duration(), 1.5f);
    frames(14, 0.25f);
    // The delay applies once, before the first loop: o1 ends at 0.5 + 0.5 = 1.0 and, a pass of 1.5
    // s later, at 2.5. The inner callback runs in each loop, done only after the last.
    const std::vector<std::string> expected{"o1@100", "i1@150", "innerEnd@150", "o2@200",
                                            "o1@250", "i1@300", "innerEnd@300", "o2@350", "done@350"};
    EXPECT_EQ(events, expected);
}

TEST_F(TweenSequenceTest, ALoopRewindsEveryStepToItsStart) {
    auto a = held(0.0f);
    auto b = held(0.0f);
    Sequence s = tween::sequence();
    s.append(tween::to(a.target(), 1.0f, 1.0f).setEase(Ease::Linear))
        .append(tween::to(b.target(), 1.0f, 1.0f).setEase(Ease::Linear))
        .setLoops(2);
    frames(9, 0.25f);  // 2.25 s: first step of the second loop
    EXPECT_NEAR(a.get(), 0.25f, 1e-6f);
    // b ended the first loop at 1 and its step has not come round again, so the rewind itself must
    // have put it back to 0.
    EXPECT_EQ(b.get(), 0.0f);
}

TEST_F(TweenSequenceTest, ASequenceThatStartedOrATweenThatRanIsRefused) {
    auto v = held(0.0f);
    Tween ran = tween::to(v.target(), 1.0f, 1.0f);
    Sequence s = tween::sequence();
    s.append(step("A", 0.5f));
    frames(1, 0.25f);
    s.append(step("late", 0.5f));
    Sequence other = tween::sequence();
    other.append(ran);
    other.append(other);
    // One error each for appending to a sequence that has started, appending a tween that has
    // already run, and appending a sequence to itself. A refused item adds no duration, and ran
    // keeps running on its own.
    EXPECT_EQ(log->count(LogLevel::Error), 3u);
    EXPECT_FLOAT_EQ(s.duration(), 0.5f);
    EXPECT_FLOAT_EQ(other.duration(), 0.0f);
    EXPECT_TRUE(ran.isActive());
}
