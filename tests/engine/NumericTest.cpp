/*
 * Covers rounding of halves to the even neighbour and conversion to integers that saturates
 * instead of overflowing. The tables concentrate on the values where simpler arithmetic goes
 * wrong: ties, signed zeros, the ends of the integer ranges, infinities and NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Numeric.h"

using namespace eng;

TEST(NumericTest, RoundHalfEvenTable) {
    struct Case {
        double in, out;
    };
    // 0.49999999999999994 is the largest double below 0.5; adding 0.5 and taking the floor would
    // wrongly give 1. 4503599627370495.5 is the last tie before 2^52, from where doubles have no
    // fraction.
    const Case cases[] = {
        {0.5, 0},          {1.5, 2},   {2.5, 2},   {3.5, 4},    {-0.5, -0}, {-1.5, -2},
        {-2.5, -2},        {2.4, 2},   {2.6, 3},   {-2.6, -3},  {0.49999999999999994, 0},
        {-0.49999999999999994, -0},    {4503599627370495.5, 4503599627370496.0},
        {4503599627370497.0, 4503599627370497.0},  {1e300, 1e300}, {-7, -7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
        // -0.0 == 0.0 holds, so the comparison above cannot see a lost sign.
        EXPECT_EQ(std::signbit(roundHalfEven(c.in)), std::signbit(c.in)) << c.in;
    }
    const float fcases[][2] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-3.5f, -4}, {8388607.5f, 8388608.0f},
                               {0.49999997f, 0}, {16777215.0f, 16777215.0f}};
    for (const auto& c : fcases) EXPECT_EQ(roundHalfEven(c[0]), c[1]) << c[0];
    EXPECT_TRUE(std::isnan(roundHalfEven(std::nan(""))));
    EXPECT_EQ(roundHalfEven(-std::numeric_limits<double>::infinity()), -std::numeric_limits<double>::infinity());
}

TEST(NumericTest, SaturatingTruncation) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    struct Case {
        double in;
        int32_t i32;
        int64_t i64;
    };
    // Truncation comes before the range matters: 2147483647.9 fits as INT32_MAX, while
    // 2147483648.0 saturates to it. A plain cast of an out-of-range value or NaN would be
    // undefined behaviour.
    const Case cases[] = {
        {1.9, 1, 1},
        {-1.9, -1, -1},
        {nan, 0, 0},
        {inf, INT32_MAX, INT64_MAX},
        {-inf, INT32_MIN, INT64_MIN},
        {2147483647.9, INT32_MAX, 2147483647},
        {2147483648.0, INT32_MAX, 2147483648LL},
        {-2147483648.9, INT32_MIN, -2147483648LL},
        {-2147483649.0, INT32_MIN, -2147483649LL},
        {9223372036854775807.0, INT32_MAX, INT64_MAX},  // the double is 2^63
        {-9223372036854775808.0, INT32_MIN, INT64_MIN},
        {1e30, INT32_MAX, INT64_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(truncToInt32(c.in), c.i32) << c.in;
        EXPECT_EQ(truncToInt64(c.in), c.i64) << c.in;
    }
    EXPECT_EQ(truncToInt32(3.99f), 3);
    EXPECT_EQ(roundToInt32(2.5), 2);
    EXPECT_EQ(roundToInt32(-3.5f), -4);
    // 1e19 lies above 2^63, about 9.22e18, so rounding saturates as truncation does.
    EXPECT_EQ(roundToInt64(1e19), INT64_MAX);
}
