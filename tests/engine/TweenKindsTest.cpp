/*
 * Runs the to, from, value and punch kinds of tween on live targets and reads back what the target
 * holds at chosen frames. A test starts a tween, lets frames() advance the clock and then
 * compares. Most steps are 0.25 s, which floats hold exactly, so half way and the end fall
 * precisely on a frame. Values on the way are compared with a tolerance, while end values are
 * mostly compared exactly, since the last write should be the end value itself.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "TweenFixture.h"

using namespace eng;
using tweentest::TweenTest;

namespace {
using TweenKindsTest = TweenTest;
} // namespace

TEST_F(TweenKindsTest, ToFromAndValueStartWhereTheySayAndEndExactly) {
    enum class Kind { To, From, Value };
    struct Case {
        Kind kind;
        float atCreation;  // the held value right after starting
        float atHalf;      // linear ease, half way
        float atEnd;
    };
    // Held value 0.1; the given value 0.7 (value kind: 0.3 to 0.7).
    const Case cases[] = {
        {Kind::To, 0.1f, 0.4f, 0.7f},
        {Kind::From, 0.7f, 0.4f, 0.1f},
        {Kind::Value, 0.1f, 0.5f, 0.7f},
    };
    for (const Case& c : cases) {
        auto v = held(0.1f);
        Tween t = c.kind == Kind::To     ? tween::to(v.target(), 0.7f, 1.0f)
                  : c.kind == Kind::From ? tween::from(v.target(), 0.7f, 1.0f)
                                         : tween::value(v.target(), 0.3f, 0.7f, 1.0f);
        // Setting the ease after creation is early enough, because interpolation starts with the
        // next frame.
        t.setEase(Ease::Linear);
        EXPECT_EQ(v.get(), c.atCreation) << int(c.kind);
        frames(2, 0.25f);
        EXPECT_NEAR(v.get(), c.atHalf, 1e-6f) << int(c.kind);
        EXPECT_TRUE(t.isActive());
        frames(2, 0.25f);
        EXPECT_EQ(v.get(), c.atEnd) << int(c.kind);
        EXPECT_FALSE(t.isActive());
        v.set(5.0f);
        frames(1, 0.25f);
        EXPECT_EQ(v.get(), 5.0f) << "an ended tween leaves its target alone";
    }
}

TEST_F(TweenKindsTest, DefaultEaseIsOutQuadAndBackOvershoots) {
    auto a = held(0.0f);
    auto b = held(0.0f);
    tween::to(a.target(), 4.0f, 1.0f);
    tween::to(b.target(), 4.0f, 1.0f).setEase(Ease::OutBack);
    frames(2, 0.25f);
    // OutQuad at half time gives 0.75, so 4 * 0.75 = 3. OutBack gives about 1.088 there, which
    // puts b near 4.35, beyond its goal, before it settles on exactly 4.
    EXPECT_NEAR(a.get(), 3.0f, 1e-5f);
    EXPECT_GT(b.get(), 4.0f);
    frames(2, 0.25f);
    EXPECT_EQ(b.get(), 4.0f);
}

TEST_F(TweenKindsTest, VectorAndColourValuesInterpolateByChannel) {
    auto v2 = held(glm::vec2(0.0f, 10.0f));
    auto c = held(Color(0.0f, 0.0f, 0.0f, 0.0f));
    tween::to(v2.target(), glm::vec2(2.0f, 20.0f), 1.0f).setEase(Ease::Linear);
    // The explicit start of 1 replaces the held zeros: half way, green is between 1 and 0.5 at
    // 0.75, and blue between 1 and 0.25 at 0.625.
    tween::value(c.target(), Color(1, 1, 1, 1), Color(0.0f, 0.5f, 0.25f, 0.0f), 1.0f).setEase(Ease::Linear);
    frames(2, 0.25f);
    EXPECT_NEAR(v2.get().x, 1.0f, 1e-6f);
    EXPECT_NEAR(v2.get().y, 15.0f, 1e-5f);
    EXPECT_NEAR(c.get().r, 0.5f, 1e-6f);
    EXPECT_NEAR(c.get().g, 0.75f, 1e-6f);
    EXPECT_NEAR(c.get().b, 0.625f, 1e-6f);
    EXPECT_NEAR(c.get().a, 0.5f, 1e-6f);
    frames(2, 0.25f);
    EXPECT_EQ(c.get(), Color(0.0f, 0.5f, 0.25f, 0.0f));
}

TEST_F(TweenKindsTest, TransformTargetsWriteTheirOwnPartOnly) {
    Handle<Transform> parent = transformAt({10.0f, 0.0f, 0.0f}, "Parent");
    parent->setLocalScale(glm::vec3(2.0f));
    Handle<Transform> child = transformAt({1.0f, 2.0f, 3.0f}, "Child");
    child->setParent(parent.get(), false);

    // Four tweens run on one transform at the same time. An axis tween that wrote back the whole
    // position would undo the other axis or disturb z, which has to stay 3. World y and local x
    // also mix spaces: under the parent's scale of 2, world y 8 means local y 4.
    tween::to(axisOf(child, Axis::Y, Space::World), 8.0f, 0.5f);
    tween::to(axisOf(child, Axis::X), 5.0f, 0.5f);
    tween::to(localScaleOf(child), glm::vec3(3.0f), 0.5f);
    tween::to(rotationZOf(child), -90.0f, 0.5f);
    frames(2, 0.25f);
    EXPECT_NEAR(child->position().y, 8.0f, 1e-5f);
    EXPECT_NEAR(child->localPosition().x, 5.0f, 1e-6f);
    EXPECT_NEAR(child->localPosition().z, 3.0f, 1e-6f);
    EXPECT_EQ(child->localScale(), glm::vec3(3.0f));
    // The angle is read back as 270 for the -90 that was asked for.
    EXPECT_NEAR(child->localEulerAngles().z, 270.0f, 1e-3f);

    // A world position under a moved, scaled parent; then the parent's own local position.
    tween::to(positionOf(child), glm::vec3(0.0f, 1.0f, 0.0f), 0.5f);
    frames(2, 0.25f);
    // The parent stands at x 10 with scale 2, so world (0, 1, 0) becomes (0 - 10) / 2 = -5 and 1 /
    // 2 = 0.5 locally.
    EXPECT_NEAR(child->localPosition().x, -5.0f, 1e-5f);
    EXPECT_NEAR(child->localPosition().y, 0.5f, 1e-5f);
    tween::to(localPositionOf(parent), glm::vec3(-4.0f, 0.0f, 0.0f), 0.5f);
    frames(2, 0.25f);
    EXPECT_EQ(parent->localPosition(), glm::vec3(-4.0f, 0.0f, 0.0f));

    child->setLocalRotation(euler(0.0f, 0.0f, 170.0f));
    // The short way round would be 20 degrees through 180. The tween treats the angle as a plain
    // number and covers 340 degrees instead.
    tween::to(rotationZOf(child), -170.0f, 1.0f).setEase(Ease::Linear);
    frames(2, 0.25f);
    // 170 is read as 170, so the way to -170 runs through 0.
    EXPECT_NEAR(child->localEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(TweenKindsTest, PunchSwingsAndEndsExactlyAtTheStart) {
    struct Case {
        int vibrato;
        float elasticity;
        Ease ease;
        bool passesStart;  // swings back beyond where it stood
    };
    // Swinging back past the start takes both a vibrato above 0 and an elasticity above 0; the
    // last two rows each set one of them to 0 and must stay on the punch's side.
    const Case cases[] = {
        {10, 1.0f, Ease::OutQuad, true}, {1, 1.0f, Ease::Linear, true}, {3, 0.5f, Ease::OutQuad, true},
        {5, 0.0f, Ease::Linear, false},  {0, 1.0f, Ease::Linear, false},
    };
    const glm::vec3 start(1.3f, 0.7f, 2.1f);
    const glm::vec3 amount(0.3f, -0.2f, 0.3f);
    for (const Case& c : cases) {
        Handle<Transform> t = transformAt();
        t->setLocalScale(start);
        tween::punch(localScaleOf(t), amount, 0.25f, c.vibrato, c.elasticity).setEase(c.ease);
        float maxOut = 0.0f, maxBack = 0.0f;
        // 300 frames of 1 ms outlast the 0.25 s punch and sample it finely enough to catch the
        // peak of a swing.
        for (int i = 0; i < 300; ++i) {
            frames(1, 0.001f);
            // Offset along the punch direction, in units of the punch.
            const float along = glm::dot(t->localScale() - start, amount) / glm::dot(amount, amount);
            maxOut = std::max(maxOut, along);
            maxBack = std::max(maxBack, -along);
        }
        // Exact on purpose: an end reached by adding and removing offsets in floats could miss the
        // start by a rounding error.
        EXPECT_EQ(t->localScale(), start) << "vibrato " << c.vibrato;
        EXPECT_GT(maxOut, 0.9f) << "vibrato " << c.vibrato;
        EXPECT_LE(maxOut, 1.0f + 1e-5f) << "vibrato " << c.vibrato;
        if (c.passesStart)
            EXPECT_GT(maxBack, 0.05f) << "vibrato " << c.vibrato;
        else
            EXPECT_LT(maxBack, 1e-6f) << "vibrato " << c.vibrato;
    }
}

TEST_F(TweenKindsTest, PunchReachesTheFullAmountOnItsFirstSwing) {
    Handle<Transform> t = transformAt({0.0f, 5.0f, 0.0f});
    // With vibrato 0 there is a single swing out and back, so the full -100 is reached at half
    // time: 5 - 100 = -95.
    tween::punch(localPositionOf(t), glm::vec3(0.0f, -100.0f, 0.0f), 1.0f, 0, 1.0f).setEase(Ease::Linear);
    frames(2, 0.25f);
    EXPECT_NEAR(t->localPosition().y, -95.0f, 1e-4f);
    frames(2, 0.25f);
    EXPECT_EQ(t->localPosition(), glm::vec3(0.0f, 5.0f, 0.0f));
}

TEST_F(TweenKindsTest, ZeroDurationEndsOnTheFirstFrame) {
    auto v = held(1.0f);
    bool done = false;
    tween::to(v.target(), 2.0f, 0.0f).onComplete([&] { done = true; });
    EXPECT_EQ(v.get(), 1.0f);
    // This frame adds no time at all, yet a tween of zero duration must still write its end value
    // and complete on it, and not earlier at creation.
    frames(1, 0.0f);
    EXPECT_EQ(v.get(), 2.0f);
    EXPECT_TRUE(done);
}
