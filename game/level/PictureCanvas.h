#pragma once
// A small RGB drawing surface for developer pictures: filled and blended boxes, lines, convex
// polygons and text in a built-in 5 x 7 pixel font; written out as PNG.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace game {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

class PictureCanvas {
public:
    PictureCanvas(int width, int height, Rgb background);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb At(int x, int y) const;

    // Pixels x0 <= x < x1, y0 <= y < y1 (clipped); alpha 1 paints over.
    void Fill(int x0, int y0, int x1, int y1, Rgb color, float alpha = 1.0f);
    void Frame(int x0, int y0, int x1, int y1, Rgb color, int thickness = 1);
    void Line(glm::vec2 a, glm::vec2 b, Rgb color, float alpha = 1.0f);
    // A convex polygon in pixel coordinates.
    void FillConvex(std::span<const glm::vec2> points, Rgb color, float alpha);
    // Upper-case text (lower case is drawn upper case) at a pixel scale; returns the width drawn.
    int Text(int x, int y, std::string_view text, Rgb color, int scale = 1);
    static int TextWidth(std::string_view text, int scale = 1);
    static constexpr int kGlyphHeight = 7;

    bool WritePng(const std::string& path) const;

private:
    void blend(int x, int y, Rgb color, float alpha);

    int width_, height_;
    std::vector<uint8_t> pixels_;
};

} // namespace game
