#include "engine/math/Vectors.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace eng {

float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
glm::vec2 lerp(glm::vec2 a, glm::vec2 b, float t) { return a + (b - a) * clamp01(t); }
glm::vec3 lerp(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * clamp01(t); }
glm::vec3 lerpUnclamped(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * t; }

float repeat(float t, float length) {
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

bool approximately(float a, float b) {
    const float tiny = std::numeric_limits<float>::denorm_min() * 8.0f;
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), tiny);
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDelta) {
    const glm::vec3 d = target - current;
    const float sqr = glm::dot(d, d);
    if (sqr == 0.0f || (maxDelta >= 0.0f && sqr <= maxDelta * maxDelta)) return target;
    return current + d / std::sqrt(sqr) * maxDelta;
}

float sqrMagnitude(glm::vec3 v) { return glm::dot(v, v); }
float magnitude(glm::vec3 v) { return std::sqrt(glm::dot(v, v)); }

glm::vec3 normalized(glm::vec3 v) {
    const float len = magnitude(v);
    return len > kNormalizeEpsilon ? v / len : glm::vec3(0.0f);
}

glm::vec2 normalized(glm::vec2 v) {
    const float len = std::sqrt(glm::dot(v, v));
    return len > kNormalizeEpsilon ? v / len : glm::vec2(0.0f);
}

float angle(glm::vec3 a, glm::vec3 b) {
    const float denom = std::sqrt(sqrMagnitude(a) * sqrMagnitude(b));
    if (!(denom >= 1e-15f)) return 0.0f;
    const float cosine = std::clamp(glm::dot(a, b) / denom, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

float signedAngle(glm::vec3 a, glm::vec3 b, glm::vec3 axis) {
    const float unsignedAngle = angle(a, b);
    return glm::dot(axis, glm::cross(a, b)) < 0.0f ? -unsignedAngle : unsignedAngle;
}

bool equal(glm::vec3 a, glm::vec3 b) { return sqrMagnitude(a - b) < kVectorEqualSqr; }
bool equal(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = a - b;
    return glm::dot(d, d) < kVectorEqualSqr;
}

} // namespace eng
