/*
 * Turns progress into a signed swing made of half sine waves, each lower than the one before, with
 * every second one reversed.
 */
#include "engine/tween/PunchTween.h"

#include <cmath>
#include <numbers>

namespace eng::detail {

float punchShape(float t, int vibrato, float elasticity) {
    if (!(t > 0.0f) || t >= 1.0f) return 0.0f;
    // Needs vibrato of at least 0, which PunchTween ensures. With vibrato 3 and t = 0.375, u is
    // 1.5, k is 1 and height is 0.75, so the result is -0.75 * elasticity.
    const int halves = vibrato + 1;
    const float u = t * static_cast<float>(halves);
    const int k = std::min(static_cast<int>(u), halves - 1);
    const float height = static_cast<float>(halves - k) / static_cast<float>(halves);
    const float sign = (k % 2 == 0) ? 1.0f : -elasticity;
    return sign * height * std::sin(std::numbers::pi_v<float> * (u - static_cast<float>(k)));
}

} // namespace eng::detail
