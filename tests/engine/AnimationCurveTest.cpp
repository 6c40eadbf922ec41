/*
 * Samples eng::AnimationCurve at chosen times and compares the results with values worked out by
 * hand. One table covers straight, smooth, steep and stepped segments, plus times outside the
 * keys; the second test grows a curve key by key and reads it back in time order.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"

using namespace eng;

namespace {

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndHoldsItsEnds) {
    const AnimationCurve line = AnimationCurve::linear(0, 0, 2, 4);
    // Zero tangents make the smooth step 3s^2 - 2s^3 between the keys.
    const AnimationCurve smooth({Keyframe{1, 10, 0, 0}, Keyframe{0, 0, 0, 0}});  // given out of order
    // Slopes of 3 at both ends lift the early part: at s = 0.25 the Hermite sum is 3 * 0.140625 +
    // 0.15625 - 3 * 0.046875 = 0.4375, where a straight line gives 0.25.
    const AnimationCurve steep({Keyframe{0, 0, 0, 3}, Keyframe{1, 1, 3, 0}});
    const float inf = std::numeric_limits<float>::infinity();
    // Infinite tangents turn interpolation off: 2 holds right up to the key at time 1, which
    // itself yields 5.
    const AnimationCurve step({Keyframe{0, 2, 0, inf}, Keyframe{1, 5, inf, 0}});
    struct Case {
        const char* name;
        const AnimationCurve& curve;
        float time, value;
    };
    const Case cases[] = {
        {"line inside", line, 0.5f, 1.0f},       {"line at its end", line, 2.0f, 4.0f},
        {"line before its start", line, -3, 0},  {"line after its end", line, 9, 4},
        {"smooth midpoint", smooth, 0.5f, 5.0f}, {"smooth quarter", smooth, 0.25f, 10 * (3 / 16.0f - 2 / 64.0f)},
        {"steep tangents rise early", steep, 0.25f, 0.4375f},
        {"a step holds its start", step, 0.99f, 2},
        {"a step arrives at its key", step, 1, 5},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.evaluate(c.time), c.value, 1e-5f) << c.name;
    EXPECT_EQ(AnimationCurve().evaluate(1), 0.0f);
    EXPECT_EQ(AnimationCurve({Keyframe{3, 7, 0, 0}}).evaluate(-1), 7.0f);
}

TEST(AnimationCurveTest, AddedKeysKeepTimeOrder) {
    AnimationCurve c;
    c.addKey({1, 1, 0, 0});
    c.addKey({0, 0, 0, 0});
    c.addKey({0.5f, 9, 0, 0});
    ASSERT_EQ(c.keys().size(), 3u);
    EXPECT_EQ(c.keys()[1].value, 9.0f);
    EXPECT_NEAR(c.evaluate(0.5f), 9.0f, 1e-6f);
}

} // namespace
