#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/math/Vectors.h"

namespace eng {

namespace {

// Angle in [0, 360).
float wrapDegrees(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    float f = static_cast<float>(d);
    return f >= 360.0f ? 0.0f : f;
}

} // namespace

glm::quat identityRotation() { return glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }

glm::quat angleAxis(float degrees, glm::vec3 axis) {
    const glm::vec3 n = normalized(axis);
    if (n == glm::vec3(0.0f)) return identityRotation();
    const float half = glm::radians(degrees) * 0.5f;
    const float s = std::sin(half);
    return glm::quat(std::cos(half), n.x * s, n.y * s, n.z * s);
}

glm::quat euler(float x, float y, float z) {
    return angleAxis(y, kUp) * angleAxis(x, kRight) * angleAxis(z, kForward);
}

glm::quat euler(glm::vec3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }

glm::vec3 eulerAngles(glm::quat qf) {
    // Matrix entries R[row][col], in double so the pole test is not lost to float rounding.
    const double n = std::sqrt(double(qf.w) * qf.w + double(qf.x) * qf.x + double(qf.y) * qf.y +
                               double(qf.z) * qf.z);
    if (!(n > 0)) return glm::vec3(0.0f);
    const double w = qf.w / n, x = qf.x / n, y = qf.y / n, z = qf.z / n;
    const double r00 = 1 - 2 * (y * y + z * z);
    const double r02 = 2 * (x * z + w * y);
    const double r10 = 2 * (x * y + w * z);
    const double r11 = 1 - 2 * (x * x + z * z);
    const double r12 = 2 * (y * z - w * x);
    const double r20 = 2 * (x * z - w * y);
    const double r22 = 1 - 2 * (x * x + y * y);
    const double sx = std::clamp(-r12, -1.0, 1.0);
    const double ax = std::asin(sx);
    double ay, az;
    if (std::fabs(sx) >= 1.0 - 1e-6) {
        // Pitch at a pole: yaw and roll turn about the same axis, so all of it goes to yaw.
        ay = std::atan2(-r20, r00);
        az = 0;
    } else {
        ay = std::atan2(r02, r22);
        az = std::atan2(r10, r11);
    }
    constexpr double kDeg = 180.0 / 3.14159265358979323846;
    return glm::vec3(wrapDegrees(ax * kDeg), wrapDegrees(ay * kDeg), wrapDegrees(az * kDeg));
}

glm::quat fromToRotation(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 na = normalized(a);
    const glm::vec3 nb = normalized(b);
    if (na == glm::vec3(0.0f) || nb == glm::vec3(0.0f)) return identityRotation();
    const float d = glm::dot(na, nb);
    if (d < -0.999999f) {
        // Opposite: half a turn about any axis square to a, preferring the vertical.
        glm::vec3 axis = glm::cross(kUp, na);
        if (sqrMagnitude(axis) < 1e-6f) axis = glm::cross(kRight, na);
        const glm::vec3 n = glm::normalize(axis);
        return glm::quat(0.0f, n.x, n.y, n.z);
    }
    const glm::vec3 c = glm::cross(na, nb);
    return normalizedRotation(glm::quat(1.0f + d, c.x, c.y, c.z));
}

glm::quat lookRotation(glm::vec3 fwd, glm::vec3 up) {
    const glm::vec3 f = normalized(fwd);
    if (f == glm::vec3(0.0f)) return identityRotation();
    const glm::vec3 u = normalized(up);
    const glm::vec3 rawRight = glm::cross(u, f);
    const float rightLength = magnitude(rawRight);
    if (!(rightLength > 1e-6f)) return fromToRotation(kForward, f);
    const glm::vec3 r = rawRight / rightLength;
    const glm::vec3 trueUp = glm::cross(f, r);
    // Columns are the images of +x, +y and +z.
    const glm::mat3 m(r, trueUp, f);
    return normalizedRotation(glm::quat_cast(m));
}

glm::quat slerp(glm::quat a, glm::quat b, float t) {
    t = clamp01(t);
    float cosine = glm::dot(a, b);
    if (cosine < 0.0f) {
        b = -b;
        cosine = -cosine;
    }
    if (cosine > 0.9995f) return normalizedRotation(a + (b - a) * t);
    const float theta = std::acos(std::min(cosine, 1.0f));
    const float s = std::sin(theta);
    return normalizedRotation(a * (std::sin((1.0f - t) * theta) / s) + b * (std::sin(t * theta) / s));
}

float angle(glm::quat a, glm::quat b) {
    const float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : glm::degrees(std::acos(d) * 2.0f);
}

glm::quat rotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
    const float total = angle(from, to);
    if (total == 0.0f) return to;
    return slerp(from, to, std::min(1.0f, maxDegrees / total));
}

glm::quat normalizedRotation(glm::quat q) {
    const float n = std::sqrt(glm::dot(q, q));
    if (!(n > 1e-12f)) return identityRotation();
    return q / n;
}

} // namespace eng
