#pragma once
#include <optional>
#include <string_view>
// A linear RGBA colour with float channels (not clamped), and its hue-saturation-value form.
namespace eng {

struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend constexpr Color operator*(float k, Color x) { return x * k; }
    friend constexpr Color operator/(Color x, float k) { return {x.r / k, x.g / k, x.b / k, x.a / k}; }
    friend constexpr bool operator==(Color x, Color y) = default;
};

struct Hsv {
    float h = 0, s = 0, v = 0;  // each in [0, 1] for colours in [0, 1]
};

// Channel-wise interpolation, t clamped to [0, 1].
Color lerp(Color a, Color b, float t);
// Hue, saturation and value of the colour's RGB (alpha ignored).
Hsv rgbToHsv(Color c);
// Opaque colour from hue, saturation and value; without hdr the channels are clamped to [0, 1].
Color hsvToRgb(float h, float s, float v, bool hdr = true);
// "#RRGGBB" or "#RRGGBBAA" (alpha 1 when left out); none for anything else.
std::optional<Color> parseHexColor(std::string_view text);

} // namespace eng
