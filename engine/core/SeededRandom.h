#pragma once
// A reproducible generator: the subtractive generator with a 55-entry table, seeded from one int32.
// Floors, and anything else that must come out the same for the same seed, draw from one of these.
#include <array>
#include <cstdint>

namespace eng {

class SeededRandom {
public:
    explicit SeededRandom(int32_t seed);

    // 0 .. 2^31 - 2.
    int32_t next();
    // [0, max); max must not be negative.
    int32_t next(int32_t max);
    // [minValue, maxValue); minValue == maxValue gives minValue after one draw. minValue > maxValue throws.
    int32_t next(int32_t minValue, int32_t maxValue);
    // [0, 1).
    double nextDouble();

private:
    int32_t raw();
    double sample() { return static_cast<double>(raw()) * (1.0 / 2147483647.0); }

    std::array<int32_t, 56> a_{};  // a_[1..55]
    int inext_ = 0;
    int inextp_ = 21;
};

} // namespace eng
