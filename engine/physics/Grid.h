#pragma once
// Uniform grid broadphase: a dense block of cubic cells over fixed bounds, each cell listing the ids
// whose bounds meet it. Rays walk the cells in order (3D DDA), boxes visit a cell range.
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

class Grid {
public:
    using Cell = std::vector<uint32_t>;

    // Empties the grid and lays it over [lo, hi]; cells grow past `cellSize` to stay under maxCells.
    void reset(const glm::vec3& lo, const glm::vec3& hi, float cellSize, int64_t maxCells);
    bool valid() const { return valid_; }
    float cellSize() const { return cs_; }
    glm::vec3 lo() const { return lo_; }
    glm::vec3 hi() const { return hi_; }

    // Cells met by the bounds grown by a small margin; false when they leave the grid.
    bool rangeFor(const glm::vec3& lo, const glm::vec3& hi, CellRange& out) const;
    // Cells met by the bounds, clipped to the grid; empty when outside.
    CellRange clippedRange(const glm::vec3& lo, const glm::vec3& hi) const;
    const Cell& cell(int x, int y, int z) const { return cells_[index(x, y, z)]; }
    void insert(uint32_t id, const CellRange& r);
    void erase(uint32_t id, const CellRange& r);

    template <class F>
    void forEachCell(const CellRange& r, F&& f) const {
        for (int z = r.z0; z <= r.z1; ++z)
            for (int y = r.y0; y <= r.y1; ++y) {
                const size_t row = index(r.x0, y, z);
                for (int x = 0; x <= r.x1 - r.x0; ++x) f(cells_[row + x]);
            }
    }

    // Walks the cells that o + t·d (d unit) crosses for t in [0, tMax], nearest first, calling
    // visit(cell, tEnter, tExit); visit returns false to stop.
    template <class F>
    void march(const glm::vec3& o, const glm::vec3& d, float tMax, F&& visit) const {
        if (!valid_) return;
        float t0 = 0.0f, t1 = tMax;
        for (int i = 0; i < 3; ++i) {
            if (d[i] == 0.0f) {
                if (o[i] < lo_[i] || o[i] > hi_[i]) return;
                continue;
            }
            float a = (lo_[i] - o[i]) / d[i], b = (hi_[i] - o[i]) / d[i];
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
        }
        if (t0 > t1) return;
        const glm::vec3 p = o + d * t0;
        int cell[3];
        int step[3];
        float tNext[3], tDelta[3];
        for (int i = 0; i < 3; ++i) {
            cell[i] = std::clamp(static_cast<int>(std::floor((p[i] - lo_[i]) * inv_)), 0, n_[i] - 1);
            if (d[i] > 0.0f) {
                step[i] = 1;
                tNext[i] = (lo_[i] + float(cell[i] + 1) * cs_ - o[i]) / d[i];
                tDelta[i] = cs_ / d[i];
            } else if (d[i] < 0.0f) {
                step[i] = -1;
                tNext[i] = (lo_[i] + float(cell[i]) * cs_ - o[i]) / d[i];
                tDelta[i] = -cs_ / d[i];
            } else {
                step[i] = 0;
                tNext[i] = std::numeric_limits<float>::infinity();
                tDelta[i] = 0.0f;
            }
        }
        float tEnter = t0;
        for (;;) {
            const int axis = tNext[0] < tNext[1] ? (tNext[0] < tNext[2] ? 0 : 2) : (tNext[1] < tNext[2] ? 1 : 2);
            const float tExit = std::min(tNext[axis], t1);
            if (!visit(cells_[index(cell[0], cell[1], cell[2])], tEnter, tExit)) return;
            if (tNext[axis] >= t1) return;
            cell[axis] += step[axis];
            if (cell[axis] < 0 || cell[axis] >= n_[axis]) return;
            tEnter = tNext[axis];
            tNext[axis] += tDelta[axis];
        }
    }

private:
    size_t index(int x, int y, int z) const { return (size_t(z) * size_t(n_[1]) + size_t(y)) * size_t(n_[0]) + size_t(x); }

    bool valid_ = false;
    glm::vec3 lo_{0.0f}, hi_{0.0f};
    float cs_ = 1.0f, inv_ = 1.0f;
    int n_[3] = {0, 0, 0};
    std::vector<Cell> cells_;
};

} // namespace eng::phys
