#include "engine/window/Rasterizer.h"

#include <algorithm>
#include <cmath>

#include <emmintrin.h>

namespace eng::window {

namespace {

uint32_t channel(float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

uint32_t pack(Color c) { return 0xFF000000u | (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b); }

// std::ceil without SSE4.1 is a slow library sequence, and it runs twice per row. Callers clamp
// first, so the value fits an int.
int ceilToInt(float v) {
    const int i = static_cast<int>(v);
    return i + (static_cast<float>(i) < v ? 1 : 0);
}

// Lanes 0..3 as a mask: set where first <= x + lane <= last.
__m128i laneMask(int x, int first, int last) {
    const __m128i lanes = _mm_add_epi32(_mm_set1_epi32(x), _mm_setr_epi32(0, 1, 2, 3));
    const __m128i afterFirst = _mm_cmpgt_epi32(lanes, _mm_set1_epi32(first - 1));
    const __m128i beforeLast = _mm_cmplt_epi32(lanes, _mm_set1_epi32(last + 1));
    return _mm_and_si128(afterFirst, beforeLast);
}

__m128i select(__m128i mask, __m128i yes, __m128i no) {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// What one triangle paints on a span, four pixels at a time. The blend is exact per channel:
// (src * a + dst * (255 - a)) >> 8, which fits 16 bits.
struct SpanPaint {
    __m128i color;
    __m128i srcTerm;  // src * a per channel, 16 bits each, for two pixels
    __m128i inverse;  // 255 - a per channel
    __m128 dx4;
    bool opaque;
    bool writeDepth;

    void four(uint32_t* colors, float* depths, __m128 k, __m128i inside) const {
        const __m128 d = _mm_loadu_ps(depths);
        const __m128i pass = _mm_and_si128(inside, _mm_castps_si128(_mm_cmpge_ps(k, d)));
        auto* at = reinterpret_cast<__m128i*>(colors);
        const __m128i dst = _mm_loadu_si128(at);
        __m128i out = color;
        if (!opaque) {
            const __m128i zero = _mm_setzero_si128();
            const __m128i lo = _mm_srli_epi16(
                _mm_add_epi16(srcTerm, _mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), inverse)), 8);
            const __m128i hi = _mm_srli_epi16(
                _mm_add_epi16(srcTerm, _mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), inverse)), 8);
            out = _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
        }
        _mm_storeu_si128(at, select(pass, out, dst));
        if (writeDepth) _mm_storeu_ps(depths, _mm_castsi128_ps(select(pass, _mm_castps_si128(k), _mm_castps_si128(d))));
    }
};

// Rows per band: a band's colours and depths at the window's width fit the core's own cache.
constexpr int kBandRows = 32;

} // namespace

void Rasterizer::resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    color_.assign(static_cast<size_t>(width_) * height_, 0);
    depth_.assign(static_cast<size_t>(width_) * kBandRows, 0.0f);
    bands_.assign(static_cast<size_t>((height_ + kBandRows - 1) / kBandRows), {});
    queued_.clear();
}

void Rasterizer::clear(Color background) {
    background_ = pack(background);
    queued_.clear();
    for (auto& band : bands_) band.clear();
}

void Rasterizer::fill(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, Color color, bool writeDepth) {
    // Spans are four pixels wide; narrower targets are never made.
    if (width_ < 4 || height_ <= 0) return;
    // Wholly off the target: no pixel centre can be inside.
    if (std::max({a.x, b.x, c.x}) < 0.0f || std::min({a.x, b.x, c.x}) > static_cast<float>(width_) ||
        std::max({a.y, b.y, c.y}) < 0.0f || std::min({a.y, b.y, c.y}) > static_cast<float>(height_))
        return;
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!(std::abs(area) > 1e-8f)) return;
    const uint32_t alpha = channel(color.a);
    if (alpha == 0) return;

    Queued t;
    t.color = pack(color);
    t.alpha = alpha;
    t.writeDepth = writeDepth;
    // The depth key as a plane over the screen: k = k0 + dx * x + dy * y.
    const float inv = 1.0f / area;
    t.dx = ((b.z - a.z) * (c.y - a.y) - (c.z - a.z) * (b.y - a.y)) * inv;
    t.dy = ((c.z - a.z) * (b.x - a.x) - (b.z - a.z) * (c.x - a.x)) * inv;
    t.k0 = a.z - t.dx * a.x - t.dy * a.y;

    // Rows from the top vertex down: the long edge on one side, the two short ones on the other.
    const glm::vec3* v[3] = {&a, &b, &c};
    if (v[1]->y < v[0]->y) std::swap(v[0], v[1]);
    if (v[2]->y < v[1]->y) std::swap(v[1], v[2]);
    if (v[1]->y < v[0]->y) std::swap(v[0], v[1]);
    t.top = glm::vec2(*v[0]);
    t.mid = glm::vec2(*v[1]);
    t.bottom = glm::vec2(*v[2]);
    t.longSlope = (t.bottom.x - t.top.x) / (t.bottom.y - t.top.y);
    const float fh = static_cast<float>(height_);
    // Pixel rows whose centres lie in [from, to).
    const auto rows = [&](glm::vec2 from, glm::vec2 to, float& slope, int& first, int& last) {
        slope = 0.0f;
        first = 0;
        last = -1;
        if (!(to.y > from.y)) return;
        slope = (to.x - from.x) / (to.y - from.y);
        first = std::max(0, ceilToInt(std::clamp(from.y - 0.5f, -1.0f, fh)));
        last = std::min(height_ - 1, ceilToInt(std::clamp(to.y - 0.5f, -1.0f, fh)) - 1);
    };
    rows(t.top, t.mid, t.upperSlope, t.upperFirst, t.upperLast);
    rows(t.mid, t.bottom, t.lowerSlope, t.lowerFirst, t.lowerLast);
    const bool upper = t.upperFirst <= t.upperLast, lower = t.lowerFirst <= t.lowerLast;
    if (!upper && !lower) return;
    t.first = upper ? t.upperFirst : t.lowerFirst;
    t.last = lower ? t.lowerLast : t.upperLast;
    const auto index = static_cast<uint32_t>(queued_.size());
    queued_.push_back(t);
    for (int band = t.first / kBandRows; band <= t.last / kBandRows; ++band)
        bands_[static_cast<size_t>(band)].push_back(index);
}

void Rasterizer::finish() { finish(color_.data(), width_); }

void Rasterizer::finish(uint32_t* rows, int pitch) {
    written_ = 0;
    for (size_t band = 0; band < bands_.size(); ++band) {
        const int top = static_cast<int>(band) * kBandRows;
        const int bottom = std::min(height_, top + kBandRows) - 1;
        for (int y = top; y <= bottom; ++y) {
            uint32_t* row = rows + static_cast<ptrdiff_t>(y) * pitch;
            std::fill(row, row + width_, background_);
        }
        std::fill(depth_.begin(), depth_.end(), -INFINITY);
        for (uint32_t index : bands_[band]) {
            const Queued& t = queued_[index];
            drawRows(t, std::max(t.first, top), std::min(t.last, bottom), rows, pitch, top);
        }
    }
}

// Also built for AVX2, where the same code in three-operand form runs a little faster.
__attribute__((target_clones("avx2", "default"))) void Rasterizer::drawRows(const Queued& t, int first, int last, uint32_t* rows, int pitch, int bandTop) {
    SpanPaint paint;
    paint.opaque = t.alpha == 255;
    paint.writeDepth = t.writeDepth;
    paint.color = _mm_set1_epi32(static_cast<int>(t.color));
    // Every pixel has the same source, so two pixels' worth of src * a serves each half.
    paint.srcTerm = _mm_mullo_epi16(_mm_unpacklo_epi8(paint.color, _mm_setzero_si128()),
                                    _mm_set1_epi16(static_cast<short>(t.alpha)));
    paint.inverse = _mm_set1_epi16(static_cast<short>(255 - t.alpha));
    paint.dx4 = _mm_set1_ps(t.dx);
    // Locals, not members: stores through the pixel pointers could otherwise alias them.
    const int width = width_;
    const float fw = static_cast<float>(width);
    float* const band = depth_.data();
    size_t written = 0;
    const __m128 laneSteps = _mm_setr_ps(0.0f, 1.0f, 2.0f, 3.0f);
    const __m128i all = _mm_set1_epi32(-1);
    // Each row's span and its first depth key, four rows at a time: the same sums as one row at a
    // time, but their latencies overlap.
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128 low = _mm_set1_ps(-1.0f), high = _mm_set1_ps(fw);
    const auto ceil4 = [](__m128 v) {
        const __m128i i = _mm_cvttps_epi32(v);
        return _mm_sub_epi32(i, _mm_castps_si128(_mm_cmplt_ps(_mm_cvtepi32_ps(i), v)));
    };
    const auto clampSpan = [&](__m128 v) { return _mm_min_ps(_mm_max_ps(_mm_sub_ps(v, half), low), high); };
    alignas(16) int starts[4], ends[4];
    alignas(16) float firstKeys[4];
    for (int y4 = first; y4 <= last; y4 += 4) {
        const __m128i ys = _mm_add_epi32(_mm_set1_epi32(y4), _mm_setr_epi32(0, 1, 2, 3));
        const __m128 py = _mm_add_ps(_mm_cvtepi32_ps(ys), half);
        const __m128 upper = _mm_castsi128_ps(_mm_cmplt_epi32(ys, _mm_set1_epi32(t.upperLast + 1)));
        const __m128 xsUpper = _mm_add_ps(_mm_set1_ps(t.top.x), _mm_mul_ps(_mm_sub_ps(py, _mm_set1_ps(t.top.y)), _mm_set1_ps(t.upperSlope)));
        const __m128 xsLower = _mm_add_ps(_mm_set1_ps(t.mid.x), _mm_mul_ps(_mm_sub_ps(py, _mm_set1_ps(t.mid.y)), _mm_set1_ps(t.lowerSlope)));
        const __m128 xs = _mm_or_ps(_mm_and_ps(upper, xsUpper), _mm_andnot_ps(upper, xsLower));
        const __m128 xl = _mm_add_ps(_mm_set1_ps(t.top.x), _mm_mul_ps(_mm_sub_ps(py, _mm_set1_ps(t.top.y)), _mm_set1_ps(t.longSlope)));
        const __m128i x0 = ceil4(clampSpan(_mm_min_ps(xs, xl)));
        const __m128i x1 = _mm_sub_epi32(ceil4(clampSpan(_mm_max_ps(xs, xl))), _mm_set1_epi32(1));
        // ceil of a value clamped to [-1, width] is in [-1, width]: only the bounds need clamping.
        const __m128i zero = _mm_setzero_si128();
        const __m128i start = _mm_and_si128(x0, _mm_cmpgt_epi32(x0, zero));
        const __m128i lastColumn = _mm_set1_epi32(width - 1);
        const __m128i over = _mm_cmpgt_epi32(x1, lastColumn);
        const __m128i end = _mm_or_si128(_mm_and_si128(over, lastColumn), _mm_andnot_si128(over, x1));
        const __m128 kStart = _mm_add_ps(
            _mm_add_ps(_mm_set1_ps(t.k0), _mm_mul_ps(_mm_set1_ps(t.dx), _mm_add_ps(_mm_cvtepi32_ps(start), half))),
            _mm_mul_ps(_mm_set1_ps(t.dy), py));
        _mm_store_si128(reinterpret_cast<__m128i*>(starts), start);
        _mm_store_si128(reinterpret_cast<__m128i*>(ends), end);
        _mm_store_ps(firstKeys, kStart);
        const int rowsHere = std::min(4, last - y4 + 1);
        for (int r = 0; r < rowsHere; ++r) {
            const int y = y4 + r;
            const int x0 = starts[r], x1 = ends[r];
            uint32_t* colors = rows + static_cast<ptrdiff_t>(y) * pitch;
            float* depths = band + static_cast<ptrdiff_t>(y - bandTop) * width;
            const __m128 kStart4 = _mm_set1_ps(firstKeys[r]);
            const auto keys = [&](int x) {
                const __m128 offset = _mm_add_ps(_mm_set1_ps(static_cast<float>(x - x0)), laneSteps);
                return _mm_add_ps(kStart4, _mm_mul_ps(paint.dx4, offset));
            };
            if (x1 - x0 < 8 && width >= 8) {
                // Thin triangles (a cone's fan) have rows of a few pixels, or none: eight masked lanes
                // cover them with no branch on the span's length.
                const int at = std::clamp(x0, 0, width - 8);
                // Lane columns counted from the span's start: the mask and the keys come from the same.
                const __m128i count = _mm_set1_epi32(x1 - x0 + 1);
                const __m128i before = _mm_set1_epi32(-1);
                const __m128i fromA = _mm_add_epi32(_mm_set1_epi32(at - x0), _mm_setr_epi32(0, 1, 2, 3));
                const __m128i fromB = _mm_add_epi32(fromA, _mm_set1_epi32(4));
                const auto inside = [&](__m128i from) {
                    return _mm_and_si128(_mm_cmpgt_epi32(from, before), _mm_cmplt_epi32(from, count));
                };
                const auto keysFrom = [&](__m128i from) { return _mm_add_ps(kStart4, _mm_mul_ps(paint.dx4, _mm_cvtepi32_ps(from))); };
                paint.four(colors + at, depths + at, keysFrom(fromA), inside(fromA));
                // Rows widen or narrow gradually along a triangle, so this branch is mostly foreseen.
                if (x1 >= at + 4) paint.four(colors + at + 4, depths + at + 4, keysFrom(fromB), inside(fromB));
                written += static_cast<size_t>(std::max(0, x1 - x0 + 1));
                continue;
            }
            if (x0 > x1) continue;
            int x = x0;
            for (; x + 3 <= x1; x += 4) paint.four(colors + x, depths + x, keys(x), all);
            if (x <= x1) {
                // The last one to three pixels: a masked group, moved left at the row's end.
                const int at = std::min(x, width - 4);
                paint.four(colors + at, depths + at, keys(at), laneMask(at, x, x1));
            }
            written += static_cast<size_t>(x1 - x0 + 1);
        }
    }
    written_ += written;
}

} // namespace eng::window
