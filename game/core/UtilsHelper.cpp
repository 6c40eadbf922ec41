/*
 * Rounds values to multiples, sizing the multiple from the value's digit count.
 */
#include "game/core/UtilsHelper.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Numeric.h"

namespace game {

bool UtilsHelper::IsZero(glm::vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z < 9.9999994e-11f; }

float UtilsHelper::PrettyRound(float value, float factor) { return eng::roundHalfEven(value / factor) * factor; }

int32_t UtilsHelper::CountDigitsByLog10(float n) {
    if (n == 0) return 1;
    const int32_t whole = eng::truncToInt32(std::log10(std::fabs(static_cast<double>(n))));
    return whole == INT32_MAX ? whole : whole + 1;  // infinity saturates
}

float UtilsHelper::PrettyRoundFront(float value, int32_t count, float factor) {
    // 12345 with count 2 and factor 1 has 5 digits, so p is 3, f is 1000 and the result 12000. The
    // 64-bit subtraction cannot overflow on a saturated count.
    const int64_t p = int64_t{CountDigitsByLog10(value)} - count;
    const float f = p < 1 ? 1.0f : static_cast<float>(std::pow(10.0, p)) * factor;
    return PrettyRound(value, f);
}

} // namespace game
