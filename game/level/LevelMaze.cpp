// Maze corridors between the rooms (recursive backtracking, one area per region), the joining of
// every area into one floor, and the two elevator doors.
#include <array>

#include "game/level/LevelGenerator.h"

namespace game {

namespace {
// N, E, S, W.
constexpr std::array<glm::ivec2, 4> kStep{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
// Indexed by the same direction number as kStep, so the tables must keep one order.
constexpr std::array<int32_t, 4> kPath{LevelFlags::CELL_PATH_N, LevelFlags::CELL_PATH_E, LevelFlags::CELL_PATH_S,
                                       LevelFlags::CELL_PATH_W};
constexpr std::array<int32_t, 4> kDoor{LevelFlags::CELL_DOOR_N, LevelFlags::CELL_DOOR_E, LevelFlags::CELL_DOOR_S,
                                       LevelFlags::CELL_DOOR_W};
// Works because opposite directions sit two places apart: east 1 gives west 3, and west 3 gives 5
// % 4 = 1.
constexpr int opposite(int dir) { return (dir + 2) % 4; }
} // namespace

// Starts a new area at the next unmarked cell. The index runs up each column in turn: with
// mapHeight 5, index 7 is x 1, y 2. On success scanFrom stays on the found cell, which the next
// call passes over because it is now marked.
bool LevelGenerator::FindPathStart(int32_t& scanFrom) {
    // Cells only ever become marked, so the scan resumes where the last one stopped.
    const int32_t total = mapWidth * mapHeight;
    for (; scanFrom < total; ++scanFrom) {
        const int32_t x = scanFrom / mapHeight, y = scanFrom % mapHeight;
        if (rawMap(x, y) & CELL_MARKED) continue;
        rawMap(x, y) |= CELL_MARKED;
        coordinatesStack.emplace_back(x, y);
        areaStackTemp.emplace_back(x, y);
        return true;
    }
    return false;
}

// Walks to a random unmarked neighbour until stuck, then backs up along coordinatesStack. When the
// stack runs empty the region is full, its cells become one entry of areaStack, and a new area
// starts elsewhere.
void LevelGenerator::GeneratePathWay() {
    eng::SeededRandom& r = random();
    int32_t scan = 0;
    if (!FindPathStart(scan)) return;
    const int32_t total = mapWidth * mapHeight;
    std::array<int, 4> open{};
    while (markedCells < total) {
        // The stack is never empty here: each pass leaves a cell on it or has FindPathStart push
        // one.
        const glm::ivec2 p = coordinatesStack.back();
        int count = 0;
        for (int dir = 0; dir < 4; ++dir) {
            const glm::ivec2 n = p + kStep[dir];
            if (rawMap.Contains(n.x, n.y) && !(rawMap(n.x, n.y) & CELL_MARKED)) open[count++] = dir;
        }
        if (count == 0) {
            coordinatesStack.pop_back();
            if (!coordinatesStack.empty()) continue;
            // Cells are counted per finished area, not as they are marked, so the loop cannot end
            // before the last area is stored.
            markedCells += static_cast<int32_t>(areaStackTemp.size());
            areaStack.push_back(areaStackTemp);
            areaStackTemp.clear();
            if (!FindPathStart(scan)) return;
            continue;
        }
        const int dir = open[r.next(0, count)];
        const glm::ivec2 n = p + kStep[dir];
        rawMap(p.x, p.y) |= kPath[dir];
        // Both cells record the passage, so it can be read from either side.
        rawMap(n.x, n.y) |= CELL_MARKED | kPath[opposite(dir)];
        areaStackTemp.push_back(n);
        coordinatesStack.push_back(n);
    }
}

void LevelGenerator::UnifyArea(const std::vector<glm::ivec2>& area) {
    for (const glm::ivec2& c : area) rawMap(c.x, c.y) |= CELL_LINKED;
}

// Grows one joined floor from the first area. Each round takes the last area, picks a random
// border cell of it and opens a door to a linked neighbour, so each area adds exactly one door.
void LevelGenerator::CreateConnection() {
    if (areaStack.empty()) return;
    eng::SeededRandom& r = random();
    UnifyArea(areaStack.front());
    areaStack.erase(areaStack.begin());

    struct Record {
        glm::ivec2 cell;
        int dir;
    };
    std::vector<Record> records;
    std::array<int, 4> linked{};
    while (!areaStack.empty()) {
        records.clear();
        for (const glm::ivec2& c : areaStack.back()) {
            int count = 0;
            for (int dir = 0; dir < 4; ++dir) {
                const glm::ivec2 n = c + kStep[dir];
                if (rawMap.Contains(n.x, n.y) && (rawMap(n.x, n.y) & CELL_LINKED)) linked[count++] = dir;
            }
            // One draw per bordering cell and one more for the door below, so the order of cells
            // within an area affects the seeded result.
            if (count > 0) records.push_back({c, linked[r.next(0, count)]});
        }
        // Waiting ends as long as the areas together cover the grid, since some remaining area
        // then touches the joined part.
        if (records.empty()) {
            // Not next to the joined floor yet: it waits at the front.
            std::vector<glm::ivec2> area = std::move(areaStack.back());
            areaStack.pop_back();
            areaStack.insert(areaStack.begin(), std::move(area));
            continue;
        }
        const Record& door = records[r.next(0, static_cast<int32_t>(records.size()))];
        const glm::ivec2 n = door.cell + kStep[door.dir];
        rawMap(door.cell.x, door.cell.y) |= kPath[door.dir] | kDoor[door.dir];
        rawMap(n.x, n.y) |= kPath[opposite(door.dir)] | kDoor[opposite(door.dir)];
        UnifyArea(areaStack.back());
        areaStack.pop_back();
    }
}

// Runs after CreateConnection, because zeroing a cell also wipes its path and CELL_LINKED bits.
// With mapWidth 10 the column is 1 to 8, never a corner. A final floor makes one draw fewer.
void LevelGenerator::CutStartEndDoors(const GenerateOptions& options) {
    eng::SeededRandom& r = random();
    startRoomDoorPos = r.next(1, mapWidth - 1);
    rawMap(startRoomDoorPos, 0) = 0;
    if (options.isFinalFloor) {
        endRoomDoorPos.reset();
        return;
    }
    endRoomDoorPos = r.next(1, mapWidth - 1);
    rawMap(*endRoomDoorPos, mapHeight - 1) = 0;
}

} // namespace game
