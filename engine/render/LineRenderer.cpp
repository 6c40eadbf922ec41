/*
 * Sizes a polyline's point list and converts its points to world space, from which the bounds are
 * built.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace eng {

ENG_REGISTER_COMPONENT(eng::LineRenderer);

// Clamped before the cast, since a negative count would become a huge size.
void LineRenderer::setPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }

std::vector<glm::vec3> LineRenderer::worldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<glm::vec3> out;
    out.reserve(positions_.size());
    for (const glm::vec3& p : positions_) out.push_back(transform().transformPoint(p));
    return out;
}

Bounds LineRenderer::worldBounds() const {
    const std::vector<glm::vec3> points = worldPositions();
    if (points.empty()) return Bounds(transform().position(), glm::vec3(0.0f));
    // Starting from the first point keeps the world origin out of the box.
    Bounds b(points.front(), glm::vec3(0.0f));
    for (const glm::vec3& p : points) b.encapsulate(p);
    return b;
}

} // namespace eng
