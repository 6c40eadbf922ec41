// Corridor walls, and the holes cut into room walls, corridor walls and lone posts.
#include <algorithm>
#include <bitset>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/level/LevelGenerator.h"

namespace game {

// Rebuilds the corridor wall list from exportMap in two passes: rows give the horizontal runs,
// columns the vertical ones. A cell where two runs cross or meet at a corner belongs to both
// walls. The list is emptied first, so pointers into the old one do not survive a call.
void LevelGenerator::FindNoRoomWalls() {
    noRoomWalls = {};
    const LevelMap& map = exportMap;
    const int32_t width = map.Width(), height = map.Height();
    // A cell that also carries CELL_ROOM_WALL does not count, so a run ends where it meets a
    // room's wall.
    auto isCorridorWall = [&](int32_t x, int32_t y) {
        const int32_t v = map(x, y);
        return (v & WALL_MASK) != 0 && (v & CELL_ROOM_WALL) == 0;
    };
    const eng::Handle<LevelGenerator> self(this);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width;) {
            if (!isCorridorWall(x, y)) {
                ++x;
                continue;
            }
            const int32_t a = x;
            while (x < width && isCorridorWall(x, y)) ++x;
            // Runs of one cell are dropped; otherwise each cell of a vertical wall would also be
            // listed as a horizontal wall of its own.
            if (x - a >= 2) {
                // The end is one past the last cell: wall cells 3, 4 and 5 in row 7 become (3, 7)
                // - (6, 7).
                noRoomWalls.emplace_back(a, y, x, y, self, WallSide::NoSide);
                noRoomWalls.back().setIsBroken(false);
            }
        }
    for (int32_t x = 0; x < width; ++x)
        for (int32_t y = 0; y < height;) {
            if (!isCorridorWall(x, y)) {
                ++y;
                continue;
            }
            const int32_t a = y;
            while (y < height && isCorridorWall(x, y)) ++y;
            if (y - a >= 2) {
                noRoomWalls.emplace_back(x, a, x, y, self, WallSide::NoSide);
                noRoomWalls.back().setIsBroken(false);
            }
        }
    eng::Log::info("Wall found " + std::to_string(noRoomWalls.size()));
}

void LevelGenerator::BreakRoomWalls() {
    eng::SeededRandom& r = random();
    for (ExportedRoom& room : roomsList) {
        // The upper bound of next is exclusive, hence the + 1: limits of 1 and 2 give one or two
        // walls.
        const int32_t count = r.next(wallsToBreak.x, wallsToBreak.y + 1);
        std::vector<ExportedWall*> walls;
        // Pointers, not copies, so that the broken mark lands on the room's own wall. room.walls
        // must not grow or shrink while they are in use.
        for (ExportedWall& wall : room.walls) walls.push_back(&wall);
        std::string text;
        if (debugFlag) {
            text = eng::format("room {0}, broke walls {1}\n", static_cast<int64_t>(&room - roomsList.data()), count);
            text += eng::format("left {0}, bottom {1}, right {2}, top {3}\n", room.left(), room.bottom(), room.right(),
                                room.top());
        }
        // Picks without repetition. A wall on which RemoveCellsFromWall gives up still uses one of
        // the tries, so count is an upper limit on the walls opened.
        for (int32_t k = 0; k < count && !walls.empty(); ++k) {
            const int32_t index = r.next(0, static_cast<int32_t>(walls.size()));
            ExportedWall* wall = walls[static_cast<size_t>(index)];
            walls.erase(walls.begin() + index);
            RemoveCellsFromWall(*wall, text);
        }
        if (debugFlag) eng::Log::info(text);
    }
}

void LevelGenerator::BreakNoRoomWalls() {
    eng::SeededRandom& r = random();
    for (ExportedWall& wall : noRoomWalls) {
        // One draw per wall, in list order, from the shared seeded generator; an added or dropped
        // draw here shifts the results of everything drawn later.
        if (!(r.nextDouble() < noRoomWallsBreakChance)) continue;
        std::string text;
        if (debugFlag)
            text = eng::format("No Room Break, [{0},{1}] - [{2},{3}], ", wall.x1, wall.y1, wall.x2, wall.y2);
        RemoveCellsFromWall(wall, text);
        if (debugFlag) eng::Log::info(text);
    }
}

void LevelGenerator::BreakIndividualWalls() {
    const double chance = individualWallsBreakChance;
    if (chance <= 0) return;
    for (int32_t x = 0; x < exportMap.Width(); ++x)
        for (int32_t y = 0; y < exportMap.Height(); ++y) {
            if (!(exportMap(x, y) & CELL_WALL_INDIVIDUAL)) continue;
            // A chance of 1 or more clears the post without a draw. The assignment replaces the
            // whole cell, so its other flags go too.
            if (chance >= 1 || chance > random().nextDouble()) exportMap(x, y) = CELL_REMOVED_WALL;
        }
}

bool LevelGenerator::CanRemoveWallCell(const LevelMap& map, int32_t x, int32_t y, bool allowOutsideWalls) const {
    // Must come first, since the cell is read below. allowOutsideWalls lifts only the IsInsideMap
    // test, not this one.
    if (!map.Contains(x, y)) return false;
    if (!IsInsideMap(map, x, y) && !allowOutsideWalls) return false;
    const int32_t v = map(x, y);
    if (v & REMOVABLE_WALL_MASK) return true;
    if (debugFlag)
        eng::Log::info(eng::format("Can't remove cell ({0}, {1}), Flags: {2}", x, y,
                                   std::bitset<32>(static_cast<uint32_t>(v)).to_string()));
    return false;
}

// Cuts one randomly sized and placed stretch out of a wall, in two stages: collect the removable
// cells, then write them if their number suits the limits. An empty result means that the map was
// left unchanged.
std::optional<std::vector<glm::ivec2>> LevelGenerator::RemoveCellsFromWall(
    ExportedWall& wall, std::string& debugText, std::optional<int32_t> setValue, std::optional<glm::ivec2> customLimits,
    bool allowOutsideWalls, bool allowDivideHoles, bool preventHolesInclude) {
    const WallSide side = wall.type();
    if (debugFlag) debugText += eng::format("wall to remove {0}, ", side);
    if (wall.isBroken()) {
        if (debugFlag) debugText += "wall already broken\n";
        return std::nullopt;
    }
    // Set before the checks below, so a wall that is too short or gets an unsuitable draw is not
    // tried again.
    wall.setIsBroken(true);
    const int32_t length = wall.length();
    if (length <= minDestructibleWallLength) {
        if (debugFlag)
            debugText += eng::format("length:{0} <= minDestructibleWallLength, isVertical {1}\n", length,
                                     wall.isVertical());
        return std::nullopt;
    }
    const glm::ivec2 limits = customLimits.value_or(cellsRemoveLimits);
    const int32_t lo = limits.x, hi = limits.y;
    eng::SeededRandom& r = random();
    const int32_t chunk = r.next(lo, length);
    // Keeps the stretch inside the wall: with length 10 and chunk 4 the offset is 0 to 6, and the
    // last choice covers steps 6 to 9.
    const int32_t offset = r.next(0, length - chunk + 1);
    if (debugFlag) debugText += eng::format("chunkSize {0}, startOffset {1}, length {2},", chunk, offset, length);
    if (chunk == length || chunk <= 1) {
        if (debugFlag) debugText += "\n";
        return std::nullopt;
    }

    // Turns a step along the stretch into a map cell: top and bottom walls advance along x, the
    // others along y.
    auto cellAt = [&](int32_t k) -> glm::ivec2 {
        switch (side) {
        case WallSide::Top: return {wall.x1 + offset + k, wall.y2 + wallSpace - 1};
        case WallSide::Bottom: return {wall.x1 + offset + k, wall.y1};
        case WallSide::Left: return {wall.x1, wall.y1 + offset + k};
        default: return {wall.x2, wall.y1 + offset + k};
        }
    };
    if (debugFlag) {
        // Indexed by the side's numeric value, so the entries must keep the order of WallSide.
        static constexpr const char* kStart[] = {"start-t", "start-b", "start-l", "start-r", "start-r"};
        const glm::ivec2 first = cellAt(0), last = cellAt(chunk - 1);
        debugText += eng::format(" {0} {1}[{2},{3}], end[{4},{5}] ", side, kStart[static_cast<int>(side)], first.x,
                                 first.y, last.x, last.y);
    }
    std::vector<glm::ivec2> cells;
    for (int32_t k = 0; k < chunk; ++k) {
        const glm::ivec2 c = cellAt(k);
        if (debugFlag && side == WallSide::Bottom) debugText += eng::format("[{0},{1}]>", c.x, c.y);
        // A cell that cannot be removed is skipped and the walk goes on, so the collected cells
        // need not be adjacent. With preventHolesInclude, a cell without wall flags ends the walk
        // instead.
        if (CanRemoveWallCell(exportMap, c.x, c.y, allowOutsideWalls)) {
            cells.push_back(c);
        } else if (preventHolesInclude && !(exportMap.Get(c.x, c.y) & WALL_MASK)) {
            if (debugFlag) debugText += "BREAK on HOLE while remove!";
            break;
        }
    }

    const int32_t n = static_cast<int32_t>(cells.size());
    // Both limits are exclusive: with limits 2 and 5, three or four cells are opened, two are too
    // few, and five or more need allowDivideHoles.
    if (n > lo && (n < hi || allowDivideHoles)) {
        int32_t divider = 0;
        if (n >= hi && hi > 0) {
            // Rounds n / hi up, with at least two parts. For n = 10, hi = 4, lo = 2: 3 parts,
            // divider 4, so cells 3 and 7 stay as pillars between holes of 3, 3 and 2 cells.
            const int32_t parts = std::max(2, (n + hi - 1) / hi);
            divider = n / parts + 1;
            if (debugFlag) debugText += eng::format(" Divide on {0} parts by {1}.", parts, divider);
        }
        // No pillar stands in the last lo cells, so the hole after the final pillar is at least lo
        // cells long.
        const int32_t lastDividerIndex = n - lo;
        for (int32_t i = 0; i < n; ++i) {
            const bool pillar = divider != 0 && i % divider == divider - 1 && i < lastDividerIndex;
            if (!pillar) exportMap(cells[i].x, cells[i].y) = setValue.value_or(CELL_REMOVED_WALL);
        }
        if (debugFlag) debugText += eng::format("Removed {0} cells.\n", n);
        // Holds every collected cell, the pillars left standing included.
        return cells;
    }
    if (debugFlag) debugText += "\n";
    return std::nullopt;
}

} // namespace game
