/*
 * Both ends are answered before the switch, which then picks one closed formula per curve. The out
 * curves mirror the in curves, and the in-out curves join a half-size copy of each at t = 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// About 2.595, used only by the in-out back curve.
constexpr float kBackInOut = kBackOvershoot * 1.525f;

float sq(float x) { return x * x; }
float cube(float x) { return x * x * x; }
} // namespace

float evaluate(Ease ease, float t) {
    // The curves below are exact at the ends only up to rounding; callers rely on exact ends.
    if (!(t > 0.0f)) return 0.0f;
    // From here on t lies strictly between 0 and 1 (NaN has already returned 0), so the square
    // roots in the circ curves never see a negative number.
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - sq(1.0f - t);
    // At t = 0.25 this gives 0.125 and at t = 0.75 it gives 0.875, symmetric about the middle.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - sq(2.0f - 2.0f * t) / 2.0f;
    case Ease::InCubic: return cube(t);
    case Ease::OutCubic: return 1.0f - cube(1.0f - t);
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * cube(t) : 1.0f - cube(2.0f - 2.0f * t) / 2.0f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - sq(t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - sq(2.0f * t))) / 2.0f
                        : (std::sqrt(1.0f - sq(2.0f - 2.0f * t)) + 1.0f) / 2.0f;
    // Dips below zero first: at t = 0.5 it is about 0.338 - 0.425 = -0.088.
    case Ease::InBack: return (kBackOvershoot + 1.0f) * cube(t) - kBackOvershoot * t * t;
    case Ease::OutBack: return 1.0f + (kBackOvershoot + 1.0f) * cube(t - 1.0f) + kBackOvershoot * sq(t - 1.0f);
    case Ease::InOutBack:
        return t < 0.5f ? sq(2.0f * t) * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut) / 2.0f
                        : (sq(2.0f * t - 2.0f) * ((kBackInOut + 1.0f) * (2.0f * t - 2.0f) + kBackInOut) + 2.0f) / 2.0f;
    }
    // Reached only by a value that is no enumerator, which then runs as linear.
    return t;
}

} // namespace eng
