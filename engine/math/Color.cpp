#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Vectors.h"

namespace eng {

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

std::optional<Color> parseHexColor(std::string_view s) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    float ch[4] = {0, 0, 0, 1};
    for (size_t i = 1, c = 0; i + 1 < s.size(); i += 2, ++c) {
        const int hi = hexDigit(s[i]);
        const int lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        ch[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color(ch[0], ch[1], ch[2], ch[3]);
}

Color lerp(Color a, Color b, float t) {
    t = clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace {
// Hue measured from the dominant channel's sector (offset 0 red, 2 green, 4 blue).
Hsv fromDominant(float offset, float dominant, float c1, float c2) {
    Hsv out;
    out.v = dominant;
    if (dominant == 0.0f) return out;
    const float diff = dominant - std::min(c1, c2);
    if (diff != 0.0f) {
        out.s = diff / dominant;
        out.h = offset + (c1 - c2) / diff;
    } else {
        out.h = offset + (c1 - c2);
    }
    out.h /= 6.0f;
    if (out.h < 0.0f) out.h += 1.0f;
    return out;
}
} // namespace

Hsv rgbToHsv(Color c) {
    if (c.b > c.g && c.b > c.r) return fromDominant(4.0f, c.b, c.r, c.g);
    if (c.g > c.r) return fromDominant(2.0f, c.g, c.b, c.r);
    return fromDominant(0.0f, c.r, c.g, c.b);
}

Color hsvToRgb(float h, float s, float v, bool hdr) {
    Color out(v, v, v, 1.0f);
    if (s != 0.0f) {
        const float h6 = h * 6.0f;
        const float sector = std::floor(h6);
        const float f = h6 - sector;
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        switch (static_cast<int>(sector)) {
        case -1: out = {v, p, q}; break;
        case 0: out = {v, t, p}; break;
        case 1: out = {q, v, p}; break;
        case 2: out = {p, v, t}; break;
        case 3: out = {p, q, v}; break;
        case 4: out = {t, p, v}; break;
        case 5: out = {v, p, q}; break;
        case 6: out = {v, t, p}; break;
        default: break;
        }
    }
    if (!hdr) {
        out.r = clamp01(out.r);
        out.g = clamp01(out.g);
        out.b = clamp01(out.b);
    }
    return out;
}

} // namespace eng
