/*
 * Steps a four-word xorshift state once per draw and maps the bits to floats, integers and sphere
 * points, so equal seeds and equal calls give equal results.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace eng {

Random::Random() { initState(0); }

void Random::initState(int32_t seed) {
    x_ = static_cast<uint32_t>(seed);
    // The + 1 keeps the four words from all being zero, a state the shifts could never leave: seed
    // 0 gives y_ = 1.
    y_ = 1812433253u * x_ + 1u;
    z_ = 1812433253u * y_ + 1u;
    w_ = 1812433253u * z_ + 1u;
}

uint32_t Random::nextBits() {
    const uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ (t ^ (t >> 8));
    return w_;
}

float Random::value() { return static_cast<float>(nextBits() & 0x7FFFFFu) / 8388607.0f; }

float Random::range(float a, float b) {
    const float t = value();
    // Weighted this way both ends are reached exactly.
    return a * (1.0f - t) + b * t;
}

int32_t Random::range(int32_t a, int32_t b) {
    // Drawn before the comparison, so a call advances the state once even when a == b.
    const uint32_t bits = nextBits();
    if (a == b) return a;
    if (a < b) {
        const auto span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
        return static_cast<int32_t>(static_cast<int64_t>(a) + bits % span);
    }
    // Counts down from a: range(5, 2) has span 3 and gives 5, 4 or 3.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(a) - b);
    return static_cast<int32_t>(static_cast<int64_t>(a) - bits % span);
}

glm::vec3 Random::onUnitSphere() {
    const float z = range(-1.0f, 1.0f);
    const float phi = range(0.0f, 6.28318530717958647692f);
    const float r = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

glm::vec3 Random::insideUnitSphere() {
    const glm::vec3 p = onUnitSphere();
    // Volume grows with the cube of the radius, so the cube root spreads the points evenly instead
    // of crowding the centre.
    return p * std::cbrt(value());
}

SeededRandom Random::fresh() { return SeededRandom(freshSeeds_.next()); }

} // namespace eng
