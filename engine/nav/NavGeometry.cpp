#include "engine/nav/NavGeometry.h"

#include <glm/gtx/quaternion.hpp>

#include <cmath>

namespace eng {

std::array<glm::vec3, 8> NavBox::corners() const {
    std::array<glm::vec3, 8> out{};
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 local((i & 1) ? halfExtents.x : -halfExtents.x,
                              (i & 2) ? halfExtents.y : -halfExtents.y,
                              (i & 4) ? halfExtents.z : -halfExtents.z);
        out[i] = center + rotation * local;
    }
    return out;
}

void NavBox::bounds(glm::vec3& min, glm::vec3& max) const {
    const auto c = corners();
    min = max = c[0];
    for (const auto& p : c) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
}

bool NavBox::isFinite() const {
    for (float v : key())
        if (!std::isfinite(v)) return false;
    return true;
}

std::array<float, 10> NavBox::key() const {
    return {center.x,      center.y,      center.z,   halfExtents.x, halfExtents.y,
            halfExtents.z, rotation.w, rotation.x, rotation.y,    rotation.z};
}

NavBox navBoxForSphere(glm::vec3 center, float radius) {
    return NavBox{center, glm::identity<glm::quat>(), glm::vec3(radius)};
}

NavBox navBoxForCapsule(glm::vec3 a, glm::vec3 b, float radius) {
    const glm::vec3 axis = b - a;
    const float length = glm::length(axis);
    NavBox box{(a + b) * 0.5f, glm::identity<glm::quat>(), glm::vec3(radius, length * 0.5f + radius, radius)};
    // The box's y runs along the capsule.
    if (length > 1e-6f) box.rotation = glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), axis / length);
    return box;
}

} // namespace eng
