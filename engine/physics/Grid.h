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
    CellSpan cellAt(int64_t index) const { return span(size_t(index)); }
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

    // Where a ray's cell walk starts: the span [t0, t1] of the ray within the grid, the first cell,
    // and per axis the time of the next cell face, the time per cell, the index stride of a step and
    // the number of steps left before the grid's edge.
    struct WalkStart {
        float t0 = 0.0f, t1 = 0.0f;
        float tn[3] = {0.0f, 0.0f, 0.0f}, dt[3] = {0.0f, 0.0f, 0.0f};
        int64_t stride[3] = {0, 0, 0};
        int left[3] = {0, 0, 0};
        int64_t idx = 0;
    };

    // The start of the walk of o + t·d (d unit, inv its reciprocal) for t in [0, tMax]; false when
    // the ray misses the grid. Zero has a bit per zero component of d, as for march.
    template <unsigned Zero>
    [[gnu::always_inline]] bool startWalk(const glm::vec3& o, const glm::vec3& d, const glm::vec3& inv, float tMax,
                                          WalkStart& w) const {
        if (!valid_) return false;
        float t0 = 0.0f, t1 = tMax;
        glm::vec3 p = o;
        const bool inside = o.x >= lo_.x && o.x <= hi_.x && o.y >= lo_.y && o.y <= hi_.y && o.z >= lo_.z && o.z <= hi_.z;
        // From inside, the walk's own edge check ends it; only a start outside needs clipping (as
        // does an endless ray, whose end is where it leaves the grid).
        if (!inside || !(tMax < std::numeric_limits<float>::infinity())) {
            for (int i = 0; i < 3; ++i) {
                if (Zero & (1u << i)) {
                    if (o[i] < lo_[i] || o[i] > hi_[i]) return false;
                    continue;
                }
                float a = (lo_[i] - o[i]) * inv[i], b = (hi_[i] - o[i]) * inv[i];
                if (a > b) std::swap(a, b);
                t0 = std::max(t0, a);
                t1 = std::min(t1, b);
            }
            if (!(t0 <= t1)) return false;
            p = o + d * t0;
        }
        w.t0 = t0;
        w.t1 = t1;
        w.idx = 0;
        const int64_t axisStride[3] = {1, int64_t(n_[0]), int64_t(n_[0]) * int64_t(n_[1])};
        for (int i = 0; i < 3; ++i) {
            // p lies within the bounds (to rounding), so truncation is the floor here.
            const int c = std::clamp(static_cast<int>((p[i] - lo_[i]) * inv_[i]), 0, n_[i] - 1);
            w.idx += int64_t(c) * axisStride[i];
            if (Zero & (1u << i)) continue;
            // Arithmetic rather than branches on the sign: fans of rays point every way.
            const int up = d[i] > 0.0f ? 1 : 0;
            w.tn[i] = (lo_[i] + float(c + up) * cs_[i] - o[i]) * inv[i];
            w.dt[i] = std::fabs(cs_[i] * inv[i]);
            w.stride[i] = axisStride[i] * (2 * up - 1);
            w.left[i] = c + up * (n_[i] - 1 - 2 * c);
        }
        return true;
    }

    // What the walks of all rays from one start inside the grid share: the start cell, and per axis
    // the times' numerators to the cell's faces below and above, the index stride of a step up and
    // the cells below and above.
    struct SharedStart {
        int64_t idx = 0;
        float faceDown[3] = {0.0f, 0.0f, 0.0f}, faceUp[3] = {0.0f, 0.0f, 0.0f}, cs[3] = {0.0f, 0.0f, 0.0f};
        int64_t stride[3] = {0, 0, 0};
        int below[3] = {0, 0, 0}, above[3] = {0, 0, 0};
    };

    // The shared start of rays from o reaching tMax, false when o is outside or the reach endless
    // (each ray then starts on its own). A ray of direction d then starts as startWalk gives: per
    // moving axis, with up = d > 0, tn = (up ? faceUp : faceDown) * inv, dt = |cs * inv|, stride
    // ±stride, left = up ? above : below, over [0, tMax].
    bool sharedStart(const glm::vec3& o, float tMax, SharedStart& s) const {
        const bool inside = o.x >= lo_.x && o.x <= hi_.x && o.y >= lo_.y && o.y <= hi_.y && o.z >= lo_.z && o.z <= hi_.z;
        if (!valid_ || !inside || !(tMax < std::numeric_limits<float>::infinity())) return false;
        s.idx = 0;
        const int64_t axisStride[3] = {1, int64_t(n_[0]), int64_t(n_[0]) * int64_t(n_[1])};
        for (int i = 0; i < 3; ++i) {
            const int c = std::clamp(static_cast<int>((o[i] - lo_[i]) * inv_[i]), 0, n_[i] - 1);
            s.idx += int64_t(c) * axisStride[i];
            s.faceDown[i] = lo_[i] + float(c) * cs_[i] - o[i];
            s.faceUp[i] = lo_[i] + float(c + 1) * cs_[i] - o[i];
            s.cs[i] = cs_[i];
            s.stride[i] = axisStride[i];
            s.below[i] = c;
            s.above[i] = n_[i] - 1 - c;
        }
        return true;
    }

    // The walk of a ray moving along two axes (A and B) of the grid, stepped by its caller so that
    // several rays can be walked side by side; the cells and times are those march gives.
    struct PlaneWalk {
        int64_t idx = 0;
        float ta = 0.0f, tb = 0.0f, dta = 0.0f, dtb = 0.0f;
        int64_t strideA = 0, strideB = 0;
        int leftA = 0, leftB = 0;
        float tEnter = 0.0f, t1 = 0.0f;

        PlaneWalk() = default;
        PlaneWalk(const WalkStart& w, int A, int B)
            : idx(w.idx), ta(w.tn[A]), tb(w.tn[B]), dta(w.dt[A]), dtb(w.dt[B]), strideA(w.stride[A]),
              strideB(w.stride[B]), leftA(w.left[A]), leftB(w.left[B]), tEnter(w.t0), t1(w.t1) {}
        // Where the ray leaves the current cell (or ends within it).
        float tExit() const { return std::min(std::min(ta, tb), t1); }
        // On to the next cell; false when the current one is the last.
        bool step() {
            const bool stepA = ta < tb;
            const float tFace = stepA ? ta : tb;
            if (tFace >= t1 || (stepA ? leftA : leftB) == 0) return false;
            tEnter = tFace;
            if (stepA) {
                --leftA;
                idx += strideA;
                ta += dta;
            } else {
                --leftB;
                idx += strideB;
                tb += dtb;
            }
            return true;
        }
    };

    // Walks the cells that o + t·d (d unit, inv its reciprocal) crosses for t in [0, tMax], nearest
    // first, calling visit(cell, tEnter, tExit); visit returns false to stop. Zero has a bit per
    // zero component of d, fixed at compile time: a flat ray walks a plane of cells without ever
    // testing the third axis.
    template <unsigned Zero, class F>
    void march(const glm::vec3& o, const glm::vec3& d, const glm::vec3& inv, float tMax, F&& visit) const {
        WalkStart w;
        if (!startWalk<Zero>(o, d, inv, tMax, w)) return;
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
            PlaneWalk walk(w, A, B);
            do {
                if (!visit(cellAt(walk.idx), walk.tEnter, walk.tExit())) return;
            } while (walk.step());
        } else {
            const float t1 = w.t1;
            float tEnter = w.t0;
            float* tn = w.tn;
            const float* dt = w.dt;
            int* left = w.left;
            int64_t idx = w.idx;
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
                idx += w.stride[axis];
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
