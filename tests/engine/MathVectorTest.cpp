/*
 * Pins the vector, scalar, colour and bounds helpers of the engine to hand-worked values. The
 * tests share no state and need no engine fixture, and the longer ones run a table of cases
 * through one set of assertions. Several inputs sit just on either side of a tolerance, so a
 * changed cut-off in the helpers turns a row over.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vectors.h"

using namespace eng;

TEST(MathVectorTest, NormalizedIsZeroAtOrBelowTheCutOff) {
    struct Case {
        glm::vec3 v;
        glm::vec3 want;
    };
    // {3, 0, 4} has length 5 and so becomes {0.6, 0, 0.8}. A length of exactly 1e-5 still gives
    // zero, while 1.1e-5 already gives a full unit vector.
    const Case cases[] = {
        {{3, 0, 4}, {0.6f, 0, 0.8f}},
        {{1e-5f, 0, 0}, {0, 0, 0}},
        {{1.1e-5f, 0, 0}, {1, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_LT(magnitude(normalized(c.v) - c.want), 1e-6f);
}

TEST(MathVectorTest, AnglesAndSignedAngles) {
    struct Case {
        glm::vec3 a, b;
        float unsignedDeg, signedAboutUp;
    };
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}, 90, 90},   // +z to +x is a positive turn about +y
        {{0, 0, 1}, {-1, 0, 0}, 90, -90},
        {{0, 0, 1}, {0, 0, 1}, 0, 0},
        {{0, 0, 1}, {0, 0, -2}, 180, 180},
        {{0, 0, 1}, {1, 0, 1}, 45, 45},
        {{0, 0, 0}, {1, 0, 0}, 0, 0},      // zero vector
        {{1e-8f, 0, 0}, {0, 1e-8f, 0}, 0, 0},  // product below 1e-15
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(angle(c.a, c.b), c.unsignedDeg, 1e-3f);
        // The sign follows the cross product of a and b against the axis. Opposite vectors have a
        // zero cross product, so that row fixes the sign as plus: 180, not -180.
        EXPECT_NEAR(signedAngle(c.a, c.b, {0, 1, 0}), c.signedAboutUp, 1e-3f);
    }
}

TEST(MathVectorTest, EqualityAndApproximately) {
    EXPECT_TRUE(equal(glm::vec3(1, 2, 3), glm::vec3(1, 2, 3.000009f)));
    EXPECT_FALSE(equal(glm::vec3(1, 2, 3), glm::vec3(1, 2, 3.00002f)));
    EXPECT_TRUE(approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(approximately(1.0f, 1.0f + 2e-6f));
    EXPECT_TRUE(approximately(0.0f, 0.0f));
    // The tolerance grows with the operands but keeps a floor of a few denormals, so 1e-30 already
    // differs from zero. At 90 a gap of 5e-5 passes, though 2e-6 is refused at 1.
    EXPECT_TRUE(approximately(0.0f, std::numeric_limits<float>::denorm_min() * 7));
    EXPECT_FALSE(approximately(0.0f, 1e-30f));
    EXPECT_TRUE(approximately(90.0f, 90.00005f));
}

TEST(MathVectorTest, InterpolationAndSteps) {
    EXPECT_FLOAT_EQ(lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(lerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(clamp01(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(repeat(370.0f, 360.0f), 10.0f);
    // Negative input wraps up into the range, where std::fmod would leave -10.
    EXPECT_FLOAT_EQ(repeat(-10.0f, 360.0f), 350.0f);
    EXPECT_FLOAT_EQ(moveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    // A step never overshoots: 0.9 + 0.25 would be 1.15, so the result is the target.
    EXPECT_FLOAT_EQ(moveTowards(0.9f, 1.0f, 0.25f), 1.0f);
    EXPECT_FLOAT_EQ(moveTowards(0.0f, -1.0f, 0.25f), -0.25f);
    EXPECT_LT(magnitude(moveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 1.0f) - glm::vec3(0.6f, 0.8f, 0)), 1e-6f);
    // The distance is 5 and the step 9, so the target itself comes back and exact equality holds.
    EXPECT_EQ(moveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 9.0f), glm::vec3(3, 4, 0));
}

TEST(MathVectorTest, HsvRoundTripsAndKnownColours) {
    struct Case {
        Color rgb;
        Hsv hsv;
    };
    // Hue is a fraction of a full turn, and greys, which have none, report 0. In the last row the
    // channel spread is 0.7, so the hue is (4 + (0.3 - 0.4) / 0.7) / 6 = 0.6428571.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 1}},
        {{0, 1, 0}, {1.0f / 3, 1, 1}},
        {{0, 0, 1}, {2.0f / 3, 1, 1}},
        {{1, 1, 0}, {1.0f / 6, 1, 1}},
        {{1, 0, 1}, {5.0f / 6, 1, 1}},
        {{0.5f, 0.5f, 0.5f}, {0, 0, 0.5f}},
        {{0, 0, 0}, {0, 0, 0}},
        {{0.3f, 0.4f, 1.0f}, {0.6428571f, 0.7f, 1.0f}},
    };
    for (const auto& c : cases) {
        const Hsv got = rgbToHsv(c.rgb);
        EXPECT_NEAR(got.h, c.hsv.h, 1e-5f);
        EXPECT_NEAR(got.s, c.hsv.s, 1e-5f);
        EXPECT_NEAR(got.v, c.hsv.v, 1e-5f);
        const Color back = hsvToRgb(got.h, got.s, got.v);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-5f);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-5f);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-5f);
        EXPECT_EQ(back.a, 1.0f);
    }
    // The last argument decides whether a value above 1 survives or is clamped to 1.
    EXPECT_EQ(hsvToRgb(0, 0, 2.0f, true).r, 2.0f);
    EXPECT_EQ(hsvToRgb(0, 0, 2.0f, false).r, 1.0f);
}

TEST(MathVectorTest, BoundsGrowAndTest) {
    // The constructor takes a centre and a full size, so this box spans -1 to 1 on each axis.
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.contains({1, 1, 1}));  // faces count as inside
    EXPECT_FALSE(b.contains({1.01f, 0, 0}));
    b.encapsulate(glm::vec3(3, 0, 0));
    EXPECT_EQ(b.min(), glm::vec3(-1, -1, -1));
    EXPECT_EQ(b.max(), glm::vec3(3, 1, 1));
    EXPECT_EQ(b.center, glm::vec3(1, 0, 0));
    Bounds far = Bounds::fromMinMax({4, 0, 0}, {5, 1, 1});
    EXPECT_FALSE(b.intersects(far));
    b.encapsulate(far);
    EXPECT_TRUE(b.intersects(far));
    EXPECT_EQ(b.size(), glm::vec3(6, 2, 2));
    // The second box spans x from -3 to 3 and y and z from -1 to 1, so the two share just the
    // corner (3, 1, 1).
    EXPECT_TRUE(Bounds::fromMinMax({3, 1, 1}, {4, 2, 2}).intersects(Bounds({0, 0, 0}, {6, 2, 2})));  // touching
}
