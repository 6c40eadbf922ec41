#include "engine/physics/Grid.h"

namespace eng::phys {

namespace {
// Cell faces are shifted off the bounds by an odd share of a cell, so that geometry laid out on whole
// units does not sit on cell faces and straddle two cells.
constexpr float kShift = 0.371f;

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Cell coordinate of x, clamped into [-1, n] before the integer conversion.
int cellOf(float x, float lo, float inv, int n) {
    const float c = std::floor((x - lo) * inv);
    if (!(c >= -1.0f)) return -1;
    if (c > float(n)) return n;
    return static_cast<int>(c);
}
} // namespace

void Grid::reset(const glm::vec3& lo, const glm::vec3& hi, float cellSize, int64_t maxCells) {
    cells_.clear();
    valid_ = false;
    if (!finite(lo) || !finite(hi) || !(cellSize > 0.0f)) return;
    cs_ = cellSize;
    for (;;) {
        lo_ = lo - cs_ * (1.0f + kShift);
        int64_t total = 1;
        for (int i = 0; i < 3; ++i) {
            n_[i] = static_cast<int>(std::ceil((hi[i] - lo_[i]) / cs_)) + 1;
            total *= n_[i];
        }
        if (total <= maxCells) break;
        cs_ *= 1.5f;
    }
    inv_ = 1.0f / cs_;
    for (int i = 0; i < 3; ++i) hi_[i] = lo_[i] + float(n_[i]) * cs_;
    cells_.assign(size_t(n_[0]) * size_t(n_[1]) * size_t(n_[2]), Cell{});
    valid_ = true;
}

bool Grid::rangeFor(const glm::vec3& lo, const glm::vec3& hi, CellRange& out) const {
    if (!valid_ || !finite(lo) || !finite(hi)) return false;
    // The margin covers the rounding of the cell walk, so a ray that touches a shape sees its cell.
    const float m = cs_ * 1e-3f;
    int a[3], b[3];
    for (int i = 0; i < 3; ++i) {
        a[i] = cellOf(lo[i] - m, lo_[i], inv_, n_[i]);
        b[i] = cellOf(hi[i] + m, lo_[i], inv_, n_[i]);
        if (a[i] < 0 || b[i] >= n_[i]) return false;
    }
    out = {a[0], a[1], a[2], b[0], b[1], b[2]};
    return true;
}

CellRange Grid::clippedRange(const glm::vec3& lo, const glm::vec3& hi) const {
    CellRange r;
    if (!valid_) return r;
    int a[3], b[3];
    for (int i = 0; i < 3; ++i) {
        a[i] = std::max(0, cellOf(lo[i], lo_[i], inv_, n_[i]));
        b[i] = std::min(n_[i] - 1, cellOf(hi[i], lo_[i], inv_, n_[i]));
        if (a[i] > b[i]) return CellRange{};
    }
    return {a[0], a[1], a[2], b[0], b[1], b[2]};
}

void Grid::insert(uint32_t id, const CellRange& r) {
    for (int z = r.z0; z <= r.z1; ++z)
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) cells_[index(x, y, z)].push_back(id);
}

void Grid::erase(uint32_t id, const CellRange& r) {
    for (int z = r.z0; z <= r.z1; ++z)
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) {
                Cell& c = cells_[index(x, y, z)];
                auto it = std::find(c.begin(), c.end(), id);
                if (it != c.end()) {
                    *it = c.back();
                    c.pop_back();
                }
            }
}

} // namespace eng::phys
