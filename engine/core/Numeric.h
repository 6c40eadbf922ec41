#pragma once
// Number conversions with one fixed meaning across the code base: nearest-integer rounding that sends
// halves to even, and float->int conversions that truncate and saturate instead of being undefined.
#include <cmath>
#include <cstdint>
#include <limits>

namespace eng {

namespace detail {
template <class F>
F roundHalfEvenImpl(F x) {
    // Beyond 2^mantissa every value is whole; NaN and infinities pass through.
    constexpr F whole = F(1) / std::numeric_limits<F>::epsilon();
    if (!(std::fabs(x) < whole)) return x;
    const F down = std::floor(x);
    const F diff = x - down;  // exact: both lie within the same binade span
    F r = down;
    if (diff > F(0.5) || (diff == F(0.5) && std::fmod(down, F(2)) != F(0))) r = down + F(1);
    return std::copysign(r, x);  // -0.4 gives -0, as the sign of the input
}
} // namespace detail

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline float roundHalfEven(float x) { return detail::roundHalfEvenImpl(x); }
inline double roundHalfEven(double x) { return detail::roundHalfEvenImpl(x); }

// Truncates toward zero; NaN gives 0, values beyond the range give its nearest end.
inline int32_t truncToInt32(double x) {
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (x <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

inline int64_t truncToInt64(double x) {
    if (std::isnan(x)) return 0;
    if (x >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (x <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(x);
}

// Nearest integer (halves to even), saturating.
inline int32_t roundToInt32(double x) { return truncToInt32(roundHalfEven(x)); }
inline int64_t roundToInt64(double x) { return truncToInt64(roundHalfEven(x)); }

} // namespace eng
