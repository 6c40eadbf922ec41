#include "engine/window/Rasterizer.h"

#include <algorithm>
#include <cmath>

#include <emmintrin.h>

namespace eng::window {

namespace {

uint32_t channel(float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

uint32_t pack(Color c) { return 0xFF000000u | (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b); }

uint32_t blend(uint32_t dst, uint32_t src, uint32_t alpha) {
    const uint32_t inv = 255 - alpha;
    const uint32_t rb = (((src & 0xFF00FF) * alpha + (dst & 0xFF00FF) * inv) >> 8) & 0xFF00FF;
    const uint32_t g = (((src & 0x00FF00) * alpha + (dst & 0x00FF00) * inv) >> 8) & 0x00FF00;
    return 0xFF000000u | rb | g;
}

} // namespace

void Rasterizer::resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    color_.assign(static_cast<size_t>(width_) * height_, 0);
    depth_.assign(color_.size(), 0.0f);
}

void Rasterizer::clear(Color background) {
    std::fill(color_.begin(), color_.end(), pack(background));
    std::fill(depth_.begin(), depth_.end(), -INFINITY);
    written_ = 0;
}

void Rasterizer::fill(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, Color color, bool writeDepth) {
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!(std::abs(area) > 1e-8f)) return;
    const uint32_t alpha = channel(color.a);
    if (alpha == 0) return;
    const uint32_t packed = pack(color);
    // The depth key as a plane over the screen: k = k0 + dx * x + dy * y.
    const float inv = 1.0f / area;
    const float dx = ((b.z - a.z) * (c.y - a.y) - (c.z - a.z) * (b.y - a.y)) * inv;
    const float dy = ((c.z - a.z) * (b.x - a.x) - (b.z - a.z) * (c.x - a.x)) * inv;
    const float k0 = a.z - dx * a.x - dy * a.y;

    // Rows from the top vertex down: the long edge on one side, the two short ones on the other.
    const glm::vec3* v[3] = {&a, &b, &c};
    std::sort(v, v + 3, [](const glm::vec3* p, const glm::vec3* q) { return p->y < q->y; });
    const glm::vec3 &top = *v[0], &mid = *v[1], &bottom = *v[2];
    const float longSlope = (bottom.x - top.x) / (bottom.y - top.y);
    const auto spanRows = [&](const glm::vec3& from, const glm::vec3& to) {
        if (!(to.y > from.y)) return;
        const float shortSlope = (to.x - from.x) / (to.y - from.y);
        const int y0 = std::max(0, static_cast<int>(std::ceil(from.y - 0.5f)));
        const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(to.y - 0.5f)) - 1);
        for (int y = y0; y <= y1; ++y) {
            const float py = static_cast<float>(y) + 0.5f;
            const float xs = from.x + (py - from.y) * shortSlope;
            const float xl = top.x + (py - top.y) * longSlope;
            const float left = std::min(xs, xl), right = std::max(xs, xl);
            const int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
            const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(right - 0.5f)) - 1);
            if (x0 > x1) continue;
            uint32_t* colors = color_.data() + static_cast<size_t>(y) * width_;
            float* depths = depth_.data() + static_cast<size_t>(y) * width_;
            const float kStart = k0 + dx * (static_cast<float>(x0) + 0.5f) + dy * py;
            if (alpha == 255) {
                // Four pixels at a time: depth test and write as masks.
                int x = x0;
                __m128 k4 = _mm_setr_ps(kStart, kStart + dx, kStart + 2 * dx, kStart + 3 * dx);
                const __m128 step4 = _mm_set1_ps(4 * dx);
                const __m128i color4 = _mm_set1_epi32(static_cast<int>(packed));
                for (; x + 3 <= x1; x += 4) {
                    const __m128 d = _mm_loadu_ps(depths + x);
                    const __m128 nearer = _mm_cmpge_ps(k4, d);
                    _mm_storeu_ps(depths + x, _mm_or_ps(_mm_and_ps(nearer, k4), _mm_andnot_ps(nearer, d)));
                    auto* at = reinterpret_cast<__m128i*>(colors + x);
                    const __m128i mask = _mm_castps_si128(nearer);
                    _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(mask, color4), _mm_andnot_si128(mask, _mm_loadu_si128(at))));
                    k4 = _mm_add_ps(k4, step4);
                }
                for (; x <= x1; ++x) {
                    const float k = kStart + dx * static_cast<float>(x - x0);
                    const bool nearer = k >= depths[x];
                    depths[x] = nearer ? k : depths[x];
                    colors[x] = nearer ? packed : colors[x];
                }
            } else {
                for (int x = x0; x <= x1; ++x) {
                    const float k = kStart + dx * static_cast<float>(x - x0);
                    if (k < depths[x]) continue;
                    if (writeDepth) depths[x] = k;
                    colors[x] = blend(colors[x], packed, alpha);
                }
            }
            written_ += static_cast<size_t>(x1 - x0 + 1);
        }
    };
    spanRows(top, mid);
    spanRows(mid, bottom);
}

} // namespace eng::window
