#pragma once
// A small software rasterizer with a depth buffer, for the scene under the UI: flat-coloured
// triangles in window pixels, each vertex with a depth key that grows toward the viewer and is
// linear across the screen (1/z for a perspective camera, -z for an orthographic one). Opaque
// triangles write depth; translucent ones blend over what is nearer-or-equal and leave it.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Color.h"

namespace eng::window {

class Rasterizer {
public:
    void resize(int width, int height);
    void clear(Color background);
    // x, y in pixels (origin top-left, pixel centres at +0.5), z the depth key.
    void fill(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, Color color, bool writeDepth);

    int width() const { return width_; }
    int height() const { return height_; }
    // ARGB rows from the top.
    const std::vector<uint32_t>& pixels() const { return color_; }
    size_t pixelsWritten() const { return written_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> color_;
    std::vector<float> depth_;
    size_t written_ = 0;
};

} // namespace eng::window
