#pragma once
// A small software rasterizer with a depth buffer, for the scene under the UI: flat-coloured
// triangles in window pixels, each vertex with a depth key that grows toward the viewer and is
// linear across the screen (1/z for a perspective camera, -z for an orthographic one). Opaque
// triangles write depth; translucent ones blend over what is nearer-or-equal and leave it.
//
// Triangles are queued and drawn by finish(), in the order given, one band of rows at a time, so
// that a band's colours and depths stay in the cache while every triangle over it is drawn.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Color.h"

namespace eng::window {

class Rasterizer {
public:
    void resize(int width, int height);
    // Starts a frame: nothing queued, every pixel the background.
    void clear(Color background);
    // x, y in pixels (origin top-left, pixel centres at +0.5), z the depth key.
    void fill(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, Color color, bool writeDepth);
    // Draws the frame into pixels(), or into `rows` (ARGB, `pitch` pixels from one row to the next).
    void finish();
    void finish(uint32_t* rows, int pitch);

    int width() const { return width_; }
    int height() const { return height_; }
    // ARGB rows from the top, as the last finish() without a target left them.
    const std::vector<uint32_t>& pixels() const { return color_; }
    size_t pixelsWritten() const { return written_; }

private:
    // One triangle, set up for drawing any of its rows.
    struct Queued {
        glm::vec2 top, mid, bottom;
        float longSlope, upperSlope, lowerSlope;
        int upperFirst, upperLast, lowerFirst, lowerLast;  // pixel rows of each half
        int first, last;                                    // of the whole
        float k0, dx, dy;                                   // the depth key's plane
        uint32_t color;
        uint32_t alpha;
        bool writeDepth;
    };
    void drawRows(const Queued& t, int first, int last, uint32_t* rows, int pitch, int bandTop);

    int width_ = 0;
    int height_ = 0;
    uint32_t background_ = 0xFF000000u;
    std::vector<uint32_t> color_;
    std::vector<float> depth_;  // one band
    std::vector<Queued> queued_;
    std::vector<std::vector<uint32_t>> bands_;  // indices into queued_, per band of rows
    size_t written_ = 0;
};

} // namespace eng::window
