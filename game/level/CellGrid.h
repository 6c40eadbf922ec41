#pragma once
// A rectangular grid of cells indexed [x, y], x the column. Reads outside the grid give the
// default value, so stages that probe past the edge never reach out of bounds.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

template <class T>
class CellGrid {
public:
    CellGrid() = default;
    CellGrid(int32_t width, int32_t height) { Reset(width, height); }

    void Reset(int32_t width, int32_t height) {
        width_ = width > 0 ? width : 0;
        height_ = height > 0 ? height : 0;
        cells_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), T{});
    }

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Only inside the grid.
    T& operator()(int32_t x, int32_t y) { return cells_[index(x, y)]; }
    const T& operator()(int32_t x, int32_t y) const { return cells_[index(x, y)]; }
    // Anywhere: the default value outside.
    T Get(int32_t x, int32_t y) const { return Contains(x, y) ? cells_[index(x, y)] : T{}; }

    const std::vector<T>& Cells() const { return cells_; }
    friend bool operator==(const CellGrid&, const CellGrid&) = default;

private:
    size_t index(int32_t x, int32_t y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    }

    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<T> cells_;
};

using LevelMap = CellGrid<int32_t>;

} // namespace game
