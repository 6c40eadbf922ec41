#include "engine/nav/NavGeometry.h"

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

} // namespace eng
