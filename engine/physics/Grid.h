#pragma once
// Uniform grid broadphase: a dense block of equal box cells over fixed bounds, each cell listing the
// shapes whose bounds meet it, with those bounds and query bits inline. All lists share one pool in
// cell order, so a walk through neighbouring cells reads neighbouring memory. Rays walk the cells
// in order (3D DDA), boxes visit a cell range.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

namespace eng::phys {

struct CellRange {
    int x0 = 0, y0 = 0, z0 = 0, x1 = -1, y1 = -1, z1 = -1;
    bool operator==(const CellRange&) const = default;
    int64_t count() const {
        return x1 < x0 ? 0 : int64_t(x1 - x0 + 1) * int64_t(y1 - y0 + 1) * int64_t(z1 - z0 + 1);
    }
};

// One shape in a cell: its world bounds, its query bits (layer bit, 0 when it answers no query) and
// its id, whose top bit marks an unrotated box, for which the bounds are the shape itself.
struct CellEntry {
    glm::vec3 lo{0.0f};
    uint32_t bits = 0;
    glm::vec3 hi{0.0f};
    uint32_t tagged = 0;
};
inline constexpr uint32_t kExactBox = 0x80000000u;

// The entries of one cell, valid until the grid next changes.
struct CellSpan {
    const CellEntry* first = nullptr;
    const CellEntry* last = nullptr;
    // Every query bit an entry of the cell held since the lists were last laid out (a superset of
    // the bits there now): a query whose mask misses them all passes the cell by.
    uint32_t bits = ~0u;
    const CellEntry* begin() const { return first; }
    const CellEntry* end() const { return last; }
    size_t size() const { return size_t(last - first); }
};

class Grid {
public:
    using Cell = CellSpan;

    // Empties the grid and lays it over [lo, hi] with cells of the given size per axis; cells grow
    // to stay under maxCells.
    void reset(const glm::vec3& lo, const glm::vec3& hi, const glm::vec3& cellSize, int64_t maxCells);
    bool valid() const { return valid_; }
    glm::vec3 cellSize() const { return cs_; }
    glm::vec3 lo() const { return lo_; }
    glm::vec3 hi() const { return hi_; }

    // Cells met by the bounds grown by a small margin; false when they leave the grid.
    bool rangeFor(const glm::vec3& lo, const glm::vec3& hi, CellRange& out) const;
    // Cells met by the bounds, clipped to the grid; empty when outside.
    CellRange clippedRange(const glm::vec3& lo, const glm::vec3& hi) const;
    CellSpan cell(int x, int y, int z) const { return span(index(x, y, z)); }
    size_t cellCount() const { return slots_.size(); }
    size_t cellIndex(int x, int y, int z) const { return index(x, y, z); }
    void insert(const CellEntry& e, const CellRange& r);
    void erase(uint32_t tagged, const CellRange& r);
    // Rewrites an entry in place (same cells), found by its tagged id.
    void update(uint32_t tagged, const CellEntry& e, const CellRange& r);
    // Lays the lists out again in cell order without gaps (after a bulk fill).
    void compact();

    template <class F>
    void forEachCell(const CellRange& r, F&& f) const {
        for (int z = r.z0; z <= r.z1; ++z)
            for (int y = r.y0; y <= r.y1; ++y) {
                const size_t row = index(r.x0, y, z);
                for (int x = 0; x <= r.x1 - r.x0; ++x) f(span(row + size_t(x)));
            }
    }

    // Walks the cells that o + t·d (d unit, inv its reciprocal) crosses for t in [0, tMax], nearest
    // first, calling visit(cell, tEnter, tExit); visit returns false to stop. Zero has a bit per
    // zero component of d, fixed at compile time: a flat ray walks a plane of cells without ever
    // testing the third axis.
    template <unsigned Zero, class F>
    void march(const glm::vec3& o, const glm::vec3& d, const glm::vec3& inv, float tMax, F&& visit) const {
        if (!valid_) return;
        float t0 = 0.0f, t1 = tMax;
        glm::vec3 p = o;
        const bool inside = o.x >= lo_.x && o.x <= hi_.x && o.y >= lo_.y && o.y <= hi_.y && o.z >= lo_.z && o.z <= hi_.z;
        // From inside, the walk's own edge check ends it; only a start outside needs clipping (as
        // does an endless ray, whose end is where it leaves the grid).
        if (!inside || !(tMax < std::numeric_limits<float>::infinity())) {
            for (int i = 0; i < 3; ++i) {
                if (Zero & (1u << i)) {
                    if (o[i] < lo_[i] || o[i] > hi_[i]) return;
                    continue;
                }
                float a = (lo_[i] - o[i]) * inv[i], b = (hi_[i] - o[i]) * inv[i];
                if (a > b) std::swap(a, b);
                t0 = std::max(t0, a);
                t1 = std::min(t1, b);
            }
            if (!(t0 <= t1)) return;
            p = o + d * t0;
        }
        // Per axis: time of the next cell face, time per cell, the index stride of a step and the
        // number of steps left before the grid's edge.
        float tn[3] = {0.0f, 0.0f, 0.0f}, dt[3] = {0.0f, 0.0f, 0.0f};
        int64_t stride[3] = {0, 0, 0};
        int left[3] = {0, 0, 0};
        int64_t idx = 0;
        const int64_t axisStride[3] = {1, int64_t(n_[0]), int64_t(n_[0]) * int64_t(n_[1])};
        for (int i = 0; i < 3; ++i) {
            // p lies within the bounds (to rounding), so truncation is the floor here.
            const int c = std::clamp(static_cast<int>((p[i] - lo_[i]) * inv_[i]), 0, n_[i] - 1);
            idx += int64_t(c) * axisStride[i];
            if (Zero & (1u << i)) continue;
            // Arithmetic rather than branches on the sign: fans of rays point every way.
            const int up = d[i] > 0.0f ? 1 : 0;
            tn[i] = (lo_[i] + float(c + up) * cs_[i] - o[i]) * inv[i];
            dt[i] = std::fabs(cs_[i] * inv[i]);
            stride[i] = axisStride[i] * (2 * up - 1);
            left[i] = c + up * (n_[i] - 1 - 2 * c);
        }
        const Slot* slots = slots_.data();
        const CellEntry* pool = pool_.data();
        auto cellAt = [&](int64_t i) {
            const Slot& s = slots[i];
            return CellSpan{pool + s.offset, pool + s.offset + s.count, s.bits};
        };
        constexpr int moving = ((Zero & 1u) ? 0 : 1) + ((Zero & 2u) ? 0 : 1) + ((Zero & 4u) ? 0 : 1);
        if constexpr (moving == 2) {
            // A ray in a plane of cells (a flat view-cone ray): two axes kept in registers.
            constexpr int A = (Zero & 1u) ? 1 : 0;
            constexpr int B = (Zero & 4u) ? 1 : 2;
            float ta = tn[A], tb = tn[B];
            int leftA = left[A], leftB = left[B];
            float tEnter = t0;
            for (;;) {
                const bool stepA = ta < tb;
                const float tFace = stepA ? ta : tb;
                if (!visit(cellAt(idx), tEnter, std::min(tFace, t1))) return;
                if (tFace >= t1 || (stepA ? leftA : leftB) == 0) return;
                tEnter = tFace;
                if (stepA) {
                    --leftA;
                    idx += stride[A];
                    ta += dt[A];
                } else {
                    --leftB;
                    idx += stride[B];
                    tb += dt[B];
                }
            }
        } else {
            float tEnter = t0;
            for (;;) {
                // The axis whose next face comes first, among the axes the ray moves along.
                int axis;
                if constexpr (Zero == 6u) {
                    axis = 0;
                } else if constexpr (Zero == 5u) {
                    axis = 1;
                } else if constexpr (Zero == 3u) {
                    axis = 2;
                } else {
                    axis = tn[0] < tn[1] ? (tn[0] < tn[2] ? 0 : 2) : (tn[1] < tn[2] ? 1 : 2);
                }
                const float tFace = tn[axis];
                if (!visit(cellAt(idx), tEnter, std::min(tFace, t1))) return;
                if (tFace >= t1 || left[axis] == 0) return;
                --left[axis];
                idx += stride[axis];
                tEnter = tFace;
                tn[axis] += dt[axis];
            }
        }
    }

private:
    struct Slot {
        uint32_t offset = 0;
        uint32_t count = 0;
        uint32_t capacity = 0;
        uint32_t bits = 0;  // see CellSpan::bits
    };

    size_t index(int x, int y, int z) const { return (size_t(z) * size_t(n_[1]) + size_t(y)) * size_t(n_[0]) + size_t(x); }
    CellSpan span(size_t i) const {
        const Slot& s = slots_[i];
        return {pool_.data() + s.offset, pool_.data() + s.offset + s.count, s.bits};
    }
    void push(size_t cell, const CellEntry& e);

    bool valid_ = false;
    glm::vec3 lo_{0.0f}, hi_{0.0f};
    glm::vec3 cs_{1.0f}, inv_{1.0f};
    int n_[3] = {0, 0, 0};
    std::vector<Slot> slots_;
    std::vector<CellEntry> pool_;
    size_t garbage_ = 0;  // pool slots left behind by lists that moved
};

} // namespace eng::phys
