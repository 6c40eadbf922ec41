// Rooms on the coarse grid: random rectangles that may touch but never overlap.
#include <algorithm>

#include "game/level/LevelGenerator.h"

namespace game {

void LevelGenerator::CreateRooms() {
    eng::SeededRandom& r = random();
    for (int32_t attempt = 0; attempt < kRoomAttempts; ++attempt) {
        const int32_t width = r.next(roomNormalWidth.x, roomNormalWidth.y);
        const int32_t height = r.next(roomNormalHeight.x, roomNormalHeight.y);
        // A room larger than the grid (the mission field sets the height per floor) gets an empty
        // position range: the draw is made all the same and the room does not fit.
        const int32_t x = r.next(0, std::max(0, mapWidth - width + 1));
        const int32_t y = r.next(0, std::max(0, mapHeight - height + 1));
        if (!Overlaps(x, y, width, height)) WriteOnArray(x, y, width, height);
    }
}

bool LevelGenerator::Overlaps(int32_t x, int32_t y, int32_t width, int32_t height) const {
    for (int32_t i = 0; i < width; ++i)
        for (int32_t j = 0; j < height; ++j) {
            if (!rawMap.Contains(x + i, y + j)) return true;
            if (rawMap(x + i, y + j) & CELL_MARKED) return true;
        }
    return false;
}

void LevelGenerator::WriteOnArray(int32_t x, int32_t y, int32_t width, int32_t height) {
    roomsList.emplace_back(x, y, x + width, y + height, groundSpace, wallSpace, eng::Handle<LevelGenerator>(this));
    std::vector<glm::ivec2> cells;
    cells.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int32_t i = 0; i < width; ++i)
        for (int32_t j = 0; j < height; ++j) {
            const int32_t west = i > 0 ? CELL_PATH_W : CELL_ROOM_WALL;
            const int32_t south = j > 0 ? CELL_PATH_S : CELL_ROOM_WALL;
            const int32_t north = j == height - 1 ? CELL_ROOM_WALL : CELL_PATH_N;
            const int32_t east = i == width - 1 ? CELL_ROOM_WALL : CELL_PATH_E;
            rawMap(x + i, y + j) |= CELL_ROOM_NORMAL | CELL_MARKED | west | south | north | east;
            cells.emplace_back(x + i, y + j);
        }
    markedCells += static_cast<int32_t>(cells.size());
    areaStack.push_back(std::move(cells));
}

} // namespace game
