/*
 * Stores shape entries in per-cell lists that share one pool. reset must come first, since it
 * fixes the bounds and creates the cells; until it succeeds, range lookups find nothing. A range
 * from rangeFor then goes to insert, and the same range has to be given to erase and update, which
 * look nowhere else for the entry. A list that outgrows its room moves to the end of the pool, and
 * compact wins back the gaps left behind.
 */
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
    // Written as a negation so that NaN also lands here. Results of -1 and n mean outside the
    // grid, and clamping first matters because converting an out-of-range float to int is
    // undefined.
    if (!(c >= -1.0f)) return -1;
    if (c > float(n)) return n;
    return static_cast<int>(c);
}
} // namespace

void Grid::reset(const glm::vec3& lo, const glm::vec3& hi, const glm::vec3& cellSize, int64_t maxCells) {
    slots_.clear();
    pool_.clear();
    garbage_ = 0;
    valid_ = false;
    // On unusable input the grid stays empty and invalid; the negated test also turns away NaN
    // cell sizes.
    if (!finite(lo) || !finite(hi) || !(cellSize.x > 0.0f && cellSize.y > 0.0f && cellSize.z > 0.0f)) return;
    cs_ = cellSize;
    for (;;) {
        lo_ = lo - cs_ * (1.0f + kShift);
        int64_t total = 1;
        for (int i = 0; i < 3; ++i) {
            // The extra cell leaves a border above to match the one below. For bounds 0 to 10 and
            // cell size 2, lo_ is -2.742 and n_ is ceil(6.371) + 1 = 8, so hi_ becomes 13.258 and
            // the point 10 falls in cell 6 of 0 to 7.
            n_[i] = static_cast<int>(std::ceil((hi[i] - lo_[i]) / cs_[i])) + 1;
            total *= n_[i];
        }
        if (total <= maxCells) break;
        // All axes grow by the same factor, which keeps the cell's proportions; lo_ depends on the
        // cell size and is worked out again on the next pass.
        cs_ *= 1.5f;
    }
    for (int i = 0; i < 3; ++i) {
        inv_[i] = 1.0f / cs_[i];
        hi_[i] = lo_[i] + float(n_[i]) * cs_[i];
    }
    slots_.assign(size_t(n_[0]) * size_t(n_[1]) * size_t(n_[2]), Slot{});
    valid_ = true;
}

bool Grid::rangeFor(const glm::vec3& lo, const glm::vec3& hi, CellRange& out) const {
    if (!valid_ || !finite(lo) || !finite(hi)) return false;
    int a[3], b[3];
    for (int i = 0; i < 3; ++i) {
        // The margin covers the rounding of the cell walk, so a ray that touches a shape sees its cell.
        const float m = cs_[i] * 1e-3f;
        a[i] = cellOf(lo[i] - m, lo_[i], inv_[i], n_[i]);
        b[i] = cellOf(hi[i] + m, lo_[i], inv_[i], n_[i]);
        // Bounds that reach past the grid are refused rather than clipped, and out is left
        // untouched.
        if (a[i] < 0 || b[i] >= n_[i]) return false;
    }
    out = {a[0], a[1], a[2], b[0], b[1], b[2]};
    return true;
}

CellRange Grid::clippedRange(const glm::vec3& lo, const glm::vec3& hi) const {
    if (!valid_) return CellRange{};
    int a[3], b[3];
    for (int i = 0; i < 3; ++i) {
        a[i] = std::max(0, cellOf(lo[i], lo_[i], inv_[i], n_[i]));
        b[i] = std::min(n_[i] - 1, cellOf(hi[i], lo_[i], inv_[i], n_[i]));
        // Bounds wholly below the grid give a = 0 and b = -1. The default range returned has x1 <
        // x0, so loops over it do nothing.
        if (a[i] > b[i]) return CellRange{};
    }
    return {a[0], a[1], a[2], b[0], b[1], b[2]};
}

void Grid::push(size_t cell, const CellEntry& e) {
    Slot& s = slots_[cell];
    // Capacity runs 0, 2, 4, 8 and so on. A full list of 4 moves to a block of 8, and its old 4
    // slots count as garbage.
    if (s.count == s.capacity) {
        // Move the list to the end of the pool with room to grow.
        const uint32_t capacity = std::max<uint32_t>(2, s.capacity * 2);
        const size_t offset = pool_.size();
        pool_.resize(offset + capacity);
        // The iterators are taken after the resize, which may have moved the pool; slots hold
        // offsets rather than pointers for the same reason.
        std::copy(pool_.begin() + s.offset, pool_.begin() + s.offset + s.count, pool_.begin() + offset);
        garbage_ += s.capacity;
        s.offset = uint32_t(offset);
        s.capacity = capacity;
    }
    pool_[s.offset + s.count++] = e;
    s.bits |= e.bits;
}

void Grid::compact() {
    // Lists laid out again in cell order, each with its exact size.
    std::vector<CellEntry> next;
    size_t total = 0;
    for (const Slot& s : slots_) total += s.count;
    next.reserve(total);
    for (Slot& s : slots_) {
        const size_t offset = next.size();
        next.insert(next.end(), pool_.begin() + s.offset, pool_.begin() + s.offset + s.count);
        s.offset = uint32_t(offset);
        // No spare room is left, so the next push into this cell moves its list again.
        s.capacity = s.count;
        // Rebuilding the bits from the surviving entries drops those of erased ones, which erase
        // and update leave set.
        s.bits = 0;
        for (size_t i = offset; i < next.size(); ++i) s.bits |= next[i].bits;
    }
    pool_ = std::move(next);
    garbage_ = 0;
}

void Grid::insert(const CellEntry& e, const CellRange& r) {
    for (int z = r.z0; z <= r.z1; ++z)
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) push(index(x, y, z), e);
    // Compaction waits until the entry is in all its cells, and runs only when over 1024 slots and
    // more than half the pool are garbage.
    if (garbage_ > 1024 && garbage_ * 2 > pool_.size()) compact();
}

void Grid::erase(uint32_t tagged, const CellRange& r) {
    for (int z = r.z0; z <= r.z1; ++z)
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) {
                Slot& s = slots_[index(x, y, z)];
                CellEntry* first = pool_.data() + s.offset;
                for (uint32_t i = 0; i < s.count; ++i) {
                    if (first[i].tagged == tagged) {
                        // The last entry fills the hole, so the order within a cell is not kept.
                        first[i] = first[s.count - 1];
                        --s.count;
                        break;
                    }
                }
            }
}

void Grid::update(uint32_t tagged, const CellEntry& e, const CellRange& r) {
    for (int z = r.z0; z <= r.z1; ++z)
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) {
                Slot& s = slots_[index(x, y, z)];
                CellEntry* first = pool_.data() + s.offset;
                for (uint32_t i = 0; i < s.count; ++i)
                    if (first[i].tagged == tagged) {
                        first[i] = e;
                        // The old bits stay set because other entries in the cell may still share
                        // them; a superset costs a needless visit but never hides an entry.
                        s.bits |= e.bits;
                        break;
                    }
            }
}

} // namespace eng::phys
