#pragma once
// Scalar and vector helpers with the engine's rules: the zero cut-off of normalized, the angle
// and equality tolerances, clamped and unclamped interpolation. glm stores the data.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {

// Below this length a vector normalises to zero.
inline constexpr float kNormalizeEpsilon = 1e-5f;
// Two vectors are equal when their squared distance is below this.
inline constexpr float kVectorEqualSqr = 9.9999994e-11f;

float clamp01(float v);
// Interpolation with t clamped to [0, 1], and without clamping.
float lerp(float a, float b, float t);
float lerpUnclamped(float a, float b, float t);
glm::vec2 lerp(glm::vec2 a, glm::vec2 b, float t);
glm::vec3 lerp(glm::vec3 a, glm::vec3 b, float t);
glm::vec3 lerpUnclamped(glm::vec3 a, glm::vec3 b, float t);
// t wrapped into [0, length).
float repeat(float t, float length);
// True when a and b differ by less than a millionth of the larger magnitude (or a few subnormals).
bool approximately(float a, float b);
// Steps from current toward target by at most maxDelta, never past it.
float moveTowards(float current, float target, float maxDelta);
glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDelta);

float sqrMagnitude(glm::vec3 v);
float magnitude(glm::vec3 v);
// Unit vector along v, or zero when |v| <= 1e-5.
glm::vec3 normalized(glm::vec3 v);
glm::vec2 normalized(glm::vec2 v);
// Unsigned angle in degrees; 0 when either vector is (nearly) zero.
float angle(glm::vec3 a, glm::vec3 b);
// The angle signed by which side of `axis` the turn from a to b lies (positive for a zero turn).
float signedAngle(glm::vec3 a, glm::vec3 b, glm::vec3 axis);
// Equality with the engine's tolerance.
bool equal(glm::vec3 a, glm::vec3 b);
bool equal(glm::vec2 a, glm::vec2 b);

} // namespace eng
