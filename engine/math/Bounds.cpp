#include "engine/math/Bounds.h"

#include <glm/common.hpp>

namespace eng {

Bounds Bounds::fromMinMax(glm::vec3 min, glm::vec3 max) {
    Bounds b;
    b.setMinMax(min, max);
    return b;
}

void Bounds::setMinMax(glm::vec3 min, glm::vec3 max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::encapsulate(glm::vec3 point) { setMinMax(glm::min(min(), point), glm::max(max(), point)); }

void Bounds::encapsulate(const Bounds& other) {
    encapsulate(other.center - other.extents);
    encapsulate(other.center + other.extents);
}

void Bounds::expand(float amount) { extents += glm::vec3(amount * 0.5f); }

bool Bounds::contains(glm::vec3 p) const {
    const glm::vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::intersects(const Bounds& o) const {
    const glm::vec3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

} // namespace eng
