#pragma once
// The cell flags of a floor: bits of the coarse grid (rooms and maze paths) and of the fine map
// (ground, walls, glass, openings). CELL_ROOM_WALL has the same value in both.
#include <cstdint>

namespace game {

struct LevelFlags {
    // Coarse grid.
    static constexpr int32_t CELL_PATH_N = 1;
    static constexpr int32_t CELL_PATH_E = 2;
    static constexpr int32_t CELL_PATH_S = 4;
    static constexpr int32_t CELL_PATH_W = 8;
    static constexpr int32_t CELL_DOOR_N = 16;
    static constexpr int32_t CELL_DOOR_E = 32;
    static constexpr int32_t CELL_DOOR_S = 64;
    static constexpr int32_t CELL_DOOR_W = 128;
    static constexpr int32_t CELL_MARKED = 256;
    static constexpr int32_t CELL_LINKED = 512;
    static constexpr int32_t CELL_ROOM_NORMAL = 1024;
    static constexpr int32_t CELL_ROOM_WALL = 131072;

    // Fine map.
    static constexpr int32_t CELL_GROUND_NORMAL = 4;
    static constexpr int32_t CELL_GROUND_GRID = 8;
    static constexpr int32_t CELL_WALL_NORMAL = 128;
    static constexpr int32_t CELL_WALL_CORNER = 256;
    static constexpr int32_t CELL_WALL_INDIVIDUAL = 512;
    static constexpr int32_t CELL_GLASS_V = 4096;
    static constexpr int32_t CELL_GLASS_H = 8192;
    static constexpr int32_t CELL_SPAWNED_GO = 16384;
    static constexpr int32_t CELL_REMOVED_WALL = 524288;

    // Any wall, and the walls a hole may be cut into.
    static constexpr int32_t WALL_MASK = CELL_WALL_NORMAL | CELL_WALL_CORNER | CELL_WALL_INDIVIDUAL;
    static constexpr int32_t REMOVABLE_WALL_MASK = CELL_WALL_NORMAL | CELL_WALL_INDIVIDUAL;
};

} // namespace game
