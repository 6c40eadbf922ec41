/*
 * Answers questions about a wall from its own values and the generator's fine map, with a fixed
 * answer when the generator handle is empty.
 */
#include "game/level/ExportedWall.h"

#include "game/level/LevelGenerator.h"

namespace game {

const char* toString(WallSide side) {
    switch (side) {
    case WallSide::Top: return "Top";
    case WallSide::Bottom: return "Bottom";
    case WallSide::Left: return "Left";
    case WallSide::Right: return "Right";
    case WallSide::NoSide: return "NoSide";
    }
    return "NoSide";
}

WallSide ExportedWall::type() const {
    if (side_ != WallSide::NoSide) return side_;
    if (!isVertical()) return WallSide::Top;
    const LevelGenerator* g = levelGenerator.get();
    // Without a generator a vertical corridor wall counts as Left.
    const bool lastColumn = g && x1 == g->ExportedMap().Width() - 1;
    return lastColumn ? WallSide::Right : WallSide::Left;
}

bool ExportedWall::isBroken() const {
    if (broken_) return *broken_;
    const LevelGenerator* g = levelGenerator.get();
    if (!g) return false;
    const LevelMap& map = g->ExportedMap();
    const bool vertical = isVertical();
    const int32_t from = vertical ? y1 : x1;
    const int32_t to = vertical ? y2 : x2;
    // Both ends count: a run from 8 to 12 has length() 4 but spans five cells, and one empty or
    // removed cell is enough.
    for (int32_t i = from; i <= to; ++i) {
        const int32_t cell = vertical ? map.Get(x1, i) : map.Get(i, y1);
        if (cell == 0 || (cell & LevelFlags::CELL_REMOVED_WALL) != 0) return true;
    }
    return false;
}

bool ExportedWall::isOutsideWall() const {
    const LevelGenerator* g = levelGenerator.get();
    if (!g) return false;
    const LevelMap& map = g->ExportedMap();
    // Only the fixed coordinate is tested, so a wall that merely touches the edge with one end is
    // not outside.
    if (isVertical()) return x1 == 0 || x1 == map.Width() - 1;
    return y1 == 0 || y1 == map.Height() - 1;
}

} // namespace game
