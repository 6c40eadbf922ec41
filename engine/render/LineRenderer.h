#pragma once
// A polyline drawn through its points, in world space or in its object's local space, with a width
// at each end. Headless: it keeps the points and reports their bounds for the visibility pass.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace eng {

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color color{1, 1, 1, 1};
    // Width over the line's length (0 start, 1 end), where one is given.
    AnimationCurve widthCurve;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Points beyond a shorter count are dropped, new ones start at the origin.
    void setPositionCount(int count);
    glm::vec3 getPosition(int index) const { return positions_.at(static_cast<size_t>(index)); }
    void setPosition(int index, glm::vec3 position) { positions_.at(static_cast<size_t>(index)) = position; }
    void setPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }
    const std::vector<glm::vec3>& positions() const { return positions_; }
    // The points in world space, whichever space they are kept in.
    std::vector<glm::vec3> worldPositions() const;

    Bounds worldBounds() const override;

    template <class V>
    void describe(V& v) {
        Renderer::describe(v);
        v("useWorldSpace", useWorldSpace);
        v("startWidth", startWidth);
        v("endWidth", endWidth);
        v("color", color);
        v("positions", positions_);
    }

private:
    std::vector<glm::vec3> positions_;
};

} // namespace eng
