/*
 * Draws into one row-major buffer with three bytes per pixel and hands that buffer to the PNG
 * writer. Boxes, lines, polygons and text all end in blend, which ignores pixels outside the
 * picture and mixes the colour with what is already there. The order of calls therefore matters:
 * later shapes cover or tint earlier ones. Frames and text are built from small Fill boxes, and
 * text takes its shapes from the constant font table.
 */
#include "game/level/PictureCanvas.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace game {

namespace {

// One character of the font, its rows stored from top to bottom. Letters are stored in upper case
// only, which glyphOf relies on.
struct Glyph {
    char c;
    std::array<uint8_t, 7> rows;  // 5 bits each, the leftmost pixel in bit 4
};

// clang-format off
constexpr Glyph kFont[] = {
    {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}}, {'C', {14, 17, 16, 16, 16, 17, 14}},
    {'D', {28, 18, 17, 17, 17, 18, 28}}, {'E', {31, 16, 16, 30, 16, 16, 31}}, {'F', {31, 16, 16, 30, 16, 16, 16}},
    {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}}, {'I', {14, 4, 4, 4, 4, 4, 14}},
    {'J', {7, 2, 2, 2, 2, 18, 12}},      {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
    {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}}, {'O', {14, 17, 17, 17, 17, 17, 14}},
    {'P', {30, 17, 17, 30, 16, 16, 16}}, {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'R', {30, 17, 17, 30, 20, 18, 17}},
    {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},       {'U', {17, 17, 17, 17, 17, 17, 14}},
    {'V', {17, 17, 17, 17, 17, 10, 4}},  {'W', {17, 17, 17, 21, 21, 21, 10}}, {'X', {17, 17, 10, 4, 10, 17, 17}},
    {'Y', {17, 17, 17, 10, 4, 4, 4}},    {'Z', {31, 1, 2, 4, 8, 16, 31}},
    {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},     {'2', {14, 17, 1, 2, 4, 8, 31}},
    {'3', {31, 2, 4, 2, 1, 17, 14}},     {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},
    {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},       {'8', {14, 17, 17, 14, 17, 17, 14}},
    {'9', {14, 17, 17, 15, 1, 2, 12}},
    {'-', {0, 0, 0, 31, 0, 0, 0}},       {':', {0, 12, 12, 0, 12, 12, 0}},    {'.', {0, 0, 0, 0, 0, 12, 12}},
    {',', {0, 0, 0, 0, 12, 4, 8}},       {'(', {2, 4, 8, 8, 8, 4, 2}},        {')', {8, 4, 2, 2, 2, 4, 8}},
    {'/', {0, 1, 2, 4, 8, 16, 0}},       {'=', {0, 0, 31, 0, 31, 0, 0}},      {'|', {4, 4, 4, 4, 4, 4, 4}},
    {'#', {10, 10, 31, 10, 31, 10, 10}}, {'+', {0, 4, 4, 31, 4, 4, 0}},       {'_', {0, 0, 0, 0, 0, 0, 31}},
    {'*', {0, 4, 21, 14, 21, 4, 0}},     {' ', {0, 0, 0, 0, 0, 0, 0}},
};
// clang-format on

const Glyph* glyphOf(char c) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : kFont)
        if (g.c == up) return &g;
    // Text leaves a blank of normal width for a character without a glyph.
    return nullptr;
}

} // namespace

// Sizes below 1 become 1, so the buffer is never empty. pixels_ is sized from the clamped members,
// so it must stay declared after width_ and height_.
PictureCanvas::PictureCanvas(int width, int height, Rgb background)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3) {
    for (size_t i = 0; i < pixels_.size(); i += 3) {
        pixels_[i] = background.r;
        pixels_[i + 1] = background.g;
        pixels_[i + 2] = background.b;
    }
}

Rgb PictureCanvas::At(int x, int y) const {
    // Outside the picture the answer is black, the default Rgb.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // Widened to size_t before multiplying, so large pictures do not overflow int. In a picture 10
    // wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 3 = 69.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 3;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
}

// Expects alpha from 0 to 1, which keeps the mix within a byte: 200 over 100 at alpha 0.25 gives
// 75 + 50 = 125.
void PictureCanvas::blend(int x, int y, Rgb color, float alpha) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 3;
    auto mix = [alpha](uint8_t under, uint8_t over) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(under) * (1.0f - alpha) + static_cast<float>(over) * alpha));
    };
    pixels_[i] = mix(pixels_[i], color.r);
    pixels_[i + 1] = mix(pixels_[i + 1], color.g);
    pixels_[i + 2] = mix(pixels_[i + 2], color.b);
}

void PictureCanvas::Fill(int x0, int y0, int x1, int y1, Rgb color, float alpha) {
    // Clipping here bounds the loops by the picture, however large the box. An empty or reversed
    // box draws nothing.
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, width_), y1 = std::min(y1, height_);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) blend(x, y, color, alpha);
}

// The border lies inside the box. The corners are painted twice, which does not show because the
// bars are opaque.
void PictureCanvas::Frame(int x0, int y0, int x1, int y1, Rgb color, int thickness) {
    Fill(x0, y0, x1, y0 + thickness, color);
    Fill(x0, y1 - thickness, x1, y1, color);
    Fill(x0, y0, x0 + thickness, y1, color);
    Fill(x1 - thickness, y0, x1, y1, color);
}

void PictureCanvas::Line(glm::vec2 a, glm::vec2 b, Rgb color, float alpha) {
    const float steps = std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    // One step per pixel of the longer axis leaves no gaps: (0, 0) to (6, 3) takes 6 steps and 7
    // points. The minimum of 1 avoids dividing by zero when both ends are equal.
    const int n = std::max(1, static_cast<int>(std::ceil(steps)));
    for (int i = 0; i <= n; ++i) {
        const glm::vec2 p = a + (b - a) * (static_cast<float>(i) / static_cast<float>(n));
        // floor, not a plain cast, which would pull -0.5 to 0 and draw a point from outside on the
        // border.
        blend(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)), color, alpha);
    }
}

// Tests the centre of each pixel in the clipped bounding box against every edge. Points may run
// either way round; fewer than three draw nothing.
void PictureCanvas::FillConvex(std::span<const glm::vec2> points, Rgb color, float alpha) {
    if (points.size() < 3) return;
    glm::vec2 lo = points[0], hi = points[0];
    for (const glm::vec2& p : points) lo = glm::min(lo, p), hi = glm::max(hi, p);
    // Winding of the outline, so inside means the same side of every edge.
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 a = points[i], b = points[(i + 1) % points.size()];
        // Sums to twice the signed area; only its sign is used.
        area += a.x * b.y - b.x * a.y;
    }
    const float sign = area < 0 ? -1.0f : 1.0f;
    for (int y = std::max(0, static_cast<int>(lo.y)); y <= std::min(height_ - 1, static_cast<int>(hi.y)); ++y)
        for (int x = std::max(0, static_cast<int>(lo.x)); x <= std::min(width_ - 1, static_cast<int>(hi.x)); ++x) {
            const glm::vec2 c(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            bool inside = true;
            for (size_t i = 0; i < points.size() && inside; ++i) {
                const glm::vec2 a = points[i], b = points[(i + 1) % points.size()];
                // Zero counts as inside, so a centre exactly on an edge is painted, by both
                // polygons if two share that edge.
                inside = sign * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) >= 0;
            }
            if (inside) blend(x, y, color, alpha);
        }
}

// Five columns and a blank one per character, the last included: "AB" at scale 2 is 24 wide.
int PictureCanvas::TextWidth(std::string_view text, int scale) { return static_cast<int>(text.size()) * 6 * scale; }

int PictureCanvas::Text(int x, int y, std::string_view text, Rgb color, int scale) {
    int pen = x;
    for (char c : text) {
        if (const Glyph* g = glyphOf(c))
            for (int row = 0; row < kGlyphHeight; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g->rows[static_cast<size_t>(row)] & (16 >> col))
                        Fill(pen + col * scale, y + row * scale, pen + (col + 1) * scale, y + (row + 1) * scale, color);
        // Advances for unknown characters too, so the returned width agrees with TextWidth.
        pen += 6 * scale;
    }
    return pen - x;
}

bool PictureCanvas::WritePng(const std::string& path) const {
    // The last argument is the row stride in bytes; rows are stored without padding.
    return stbi_write_png(path.c_str(), width_, height_, 3, pixels_.data(), width_ * 3) != 0;
}

} // namespace game
