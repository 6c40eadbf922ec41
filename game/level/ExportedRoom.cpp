/*
 * Builds a room's four walls by scaling its coarse rectangle to fine cells.
 */
#include "game/level/ExportedRoom.h"

namespace game {

ExportedRoom::ExportedRoom(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t groundSpace_,
                           int32_t wallSpace_, eng::Handle<LevelGenerator> generator)
    : rawX1(x1), rawY1(y1), rawX2(x2), rawY2(y2), groundSpace(groundSpace_), wallSpace(wallSpace_),
      levelGenerator(std::move(generator)) {
    const int32_t a = pitch();
    // With ground 3 and wall 1 the pitch is 4, so (1, 2) to (3, 5) puts Top at (4, 20) to (12,
    // 20). The walls copy the member handle because the parameter has been moved from.
    walls = {
        ExportedWall(x1 * a, y2 * a, x2 * a, y2 * a, levelGenerator, WallSide::Top),
        ExportedWall(x1 * a, y1 * a, x2 * a, y1 * a, levelGenerator, WallSide::Bottom),
        ExportedWall(x1 * a, y1 * a, x1 * a, y2 * a, levelGenerator, WallSide::Left),
        ExportedWall(x2 * a, y1 * a, x2 * a, y2 * a, levelGenerator, WallSide::Right),
    };
}

} // namespace game
