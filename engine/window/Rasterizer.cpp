#include "engine/window/Rasterizer.h"

#include <algorithm>
#include <cmath>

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

    const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
    const int y0 = std::max(0, static_cast<int>(std::ceil(minY - 0.5f)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::floor(maxY - 0.5f)));
    const glm::vec3* v[3] = {&a, &b, &c};
    for (int y = y0; y <= y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // Where the row at the pixel centres crosses the triangle's edges.
        float left = INFINITY, right = -INFINITY;
        for (int e = 0; e < 3; ++e) {
            const glm::vec3& p = *v[e];
            const glm::vec3& q = *v[(e + 1) % 3];
            if ((p.y <= py && q.y > py) || (q.y <= py && p.y > py)) {
                const float x = p.x + (py - p.y) * (q.x - p.x) / (q.y - p.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (!(left <= right)) continue;
        const int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
        const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(right - 0.5f)) - 1);
        if (x0 > x1) continue;
        const size_t row = static_cast<size_t>(y) * width_;
        float k = k0 + dx * (static_cast<float>(x0) + 0.5f) + dy * py;
        for (int x = x0; x <= x1; ++x, k += dx) {
            const size_t i = row + x;
            if (k < depth_[i]) continue;
            if (writeDepth) depth_[i] = k;
            color_[i] = alpha == 255 ? packed : blend(color_[i], packed, alpha);
        }
        written_ += static_cast<size_t>(x1 - x0 + 1);
    }
}

} // namespace eng::window
