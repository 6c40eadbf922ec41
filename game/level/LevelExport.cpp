// The coarse grid written out as the fine map: a ground block per cell, wall strips where a side
// has no path, and the junction blocks between them classified by the walls that meet there.
#include "game/level/LevelGenerator.h"

namespace game {

// Two walls on neighbouring sides make a corner, two on opposite sides a straight wall. Three or
// four walls always include a neighbouring pair, so they count as a corner too. A corner gets
// CELL_ROOM_WALL whatever roomEdge says.
int32_t LevelGenerator::JunctionValue(const bool (&wall)[4], const bool (&ground)[4], bool roomEdge) {
    enum Side { N, E, S, W };
    int32_t value = 0;
    if (ground[N] && ground[E] && ground[S] && ground[W]) value |= CELL_GROUND_NORMAL | CELL_GROUND_GRID;
    const int walls = wall[N] + wall[E] + wall[S] + wall[W];
    if (walls == 0) return value;
    const bool corner = (wall[N] && wall[E]) || (wall[E] && wall[S]) || (wall[S] && wall[W]) || (wall[W] && wall[N]);
    if (walls == 1) return value | CELL_WALL_INDIVIDUAL | (roomEdge ? CELL_ROOM_WALL : 0);
    if (corner) return value | CELL_WALL_CORNER | CELL_ROOM_WALL;
    return value | CELL_WALL_NORMAL | (roomEdge ? CELL_ROOM_WALL : 0);
}

// Flags are only ORed in, so exportMap must be sized and cleared beforehand. With g = 5 and w = 1,
// p is 6: coarse cell 2 fills fine cells 13 to 17, with its wall strips at 12 and 18.
void LevelGenerator::ExportMap() {
    const int32_t g = groundSpace, w = wallSpace, p = groundSpace + wallSpace;
    LevelMap& map = exportMap;

    for (int32_t x = 0; x < mapWidth; ++x)
        for (int32_t y = 0; y < mapHeight; ++y) {
            const int32_t cell = rawMap(x, y);
            if (cell == 0) continue;
            for (int32_t i = 0; i < g; ++i)
                for (int32_t j = 0; j < g; ++j) map(w + p * x + i, w + p * y + j) |= CELL_GROUND_NORMAL;
            const int32_t wall = CELL_WALL_NORMAL | ((cell & CELL_ROOM_WALL) ? CELL_ROOM_WALL : 0);
            for (int32_t l = 0; l < g; ++l)
                for (int32_t m = 0; m < w; ++m) {
                    // Neighbouring cells share the strip between them, so a wall appears when
                    // either one lacks the path.
                    if (!(cell & CELL_PATH_N)) map(w + p * x + l, p * (y + 1) + m) |= wall;
                    if (!(cell & CELL_PATH_E)) map(p * (x + 1) + m, w + p * y + l) |= wall;
                    if (!(cell & CELL_PATH_S)) map(w + p * x + l, p * y + m) |= wall;
                    if (!(cell & CELL_PATH_W)) map(p * x + m, w + p * y + l) |= wall;
                }
        }

    const int32_t width = map.Width(), height = map.Height();
    enum Side { N, E, S, W };
    // There is one more junction than cells along each axis, hence <=. The pass reads the strips
    // written above, so it must come after them.
    for (int32_t i = 0; i <= mapWidth; ++i)
        for (int32_t j = 0; j <= mapHeight; ++j) {
            const int32_t X = p * i, Y = p * j;
            bool wall[4] = {false, false, false, false};
            bool ground[4] = {false, false, false, false};
            auto probe = [&](Side side, bool allowed, int32_t px, int32_t py) {
                if (!allowed) return;
                const int32_t v = map(px, py);
                if (v & CELL_WALL_NORMAL)
                    wall[side] = true;
                else if (v & CELL_GROUND_NORMAL)
                    ground[side] = true;
            };
            // The bounds keep probes from reading off the map; a side not probed counts as neither
            // wall nor ground.
            probe(N, Y + w < height - 1, X, Y + w);
            probe(E, X + w < width - 1, X + w, Y);
            probe(S, Y - w > 0, X, Y - w);
            probe(W, X - w > 0, X - w, Y);
            // Looks at the coarse cell toward +x and +y of the junction. The last column and row
            // have none, so rawMap isn't read there.
            const bool room = i < mapWidth && j < mapHeight && (rawMap(i, j) & CELL_ROOM_WALL);
            const int32_t value = JunctionValue(wall, ground, room);
            if (value == 0) continue;
            for (int32_t a = 0; a < w; ++a)
                for (int32_t b = 0; b < w; ++b) map(X + a, Y + b) |= value;
        }
}

} // namespace game
