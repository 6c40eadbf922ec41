// The coarse-grid and export stages of the floor generator, and the room and wall records.
#include <gtest/gtest.h>

#include <bit>
#include <set>
#include <unordered_set>

#include "LevelFixtures.h"

using namespace game;
using leveltest::drawsSpent;

class LevelGridTest : public leveltest::LevelTest {};

TEST_F(LevelGridTest, RoomMeasuresAndWallsAreInFineCells) {
    auto& g = bare();
    const eng::Handle<LevelGenerator> h(g);
    // The pitch is the ground of 3 plus the wall of 1. Coarse edges are multiplied by it: x from 1
    // to 3 gives 4 to 12 and y from 2 to 5 gives 8 to 20, with the centre at (4 + 12) / 2 = 8 and
    // (8 + 20) / 2 = 14.
    const ExportedRoom room(1, 2, 3, 5, 3, 1, h);  // pitch 4
    EXPECT_EQ(room.left(), 4);
    EXPECT_EQ(room.bottom(), 8);
    EXPECT_EQ(room.right(), 12);
    EXPECT_EQ(room.top(), 20);
    EXPECT_EQ(room.width(), 8);
    EXPECT_EQ(room.height(), 12);
    EXPECT_EQ(room.area(), 96);
    EXPECT_EQ(room.center(), glm::ivec3(8, 0, 14));
    EXPECT_EQ(room.size(), glm::ivec3(8, 1, 12));
    struct Expect {
        WallSide side;
        int x1, y1, x2, y2;
    };
    // The order is part of the check, since a room's walls are read by index. Each wall runs from
    // its lower to its higher coordinate, and neighbouring walls share their corner point.
    const Expect walls[] = {{WallSide::Top, 4, 20, 12, 20},
                            {WallSide::Bottom, 4, 8, 12, 8},
                            {WallSide::Left, 4, 8, 4, 20},
                            {WallSide::Right, 12, 8, 12, 20}};
    for (size_t i = 0; i < 4; ++i) {
        const ExportedWall& w = room.walls[i];
        EXPECT_EQ(w.type(), walls[i].side) << i;
        EXPECT_EQ(w.points(), std::make_pair(glm::ivec2(walls[i].x1, walls[i].y1), glm::ivec2(walls[i].x2, walls[i].y2)));
    }
    // The centre divides whole numbers: pitch 3, one cell gives 3 / 2 = 1.
    EXPECT_EQ(ExportedRoom(0, 0, 1, 1, 2, 1, h).center(), glm::ivec3(1, 0, 1));
}

TEST_F(LevelGridTest, WallSideBrokenStateOutsideAndEquality) {
    auto& g = bare();
    const eng::Handle<LevelGenerator> h(g);
    g.exportMap.Reset(6, 5);
    for (int x = 0; x < 6; ++x) g.exportMap(x, 2) = LevelFlags::CELL_WALL_NORMAL;

    // With NoSide the wall works out its side from where it lies in the map of 6 x 5: row 2 gives
    // Top, column 5 gives Right and column 2 gives Left. A side passed in is kept even where it
    // does not fit, as with Bottom on an upright wall.
    EXPECT_EQ(ExportedWall(0, 2, 5, 2, h, WallSide::NoSide).type(), WallSide::Top);
    EXPECT_EQ(ExportedWall(5, 0, 5, 4, h, WallSide::NoSide).type(), WallSide::Right);
    EXPECT_EQ(ExportedWall(2, 0, 2, 4, h, WallSide::NoSide).type(), WallSide::Left);
    EXPECT_EQ(ExportedWall(2, 0, 2, 4, h, WallSide::Bottom).type(), WallSide::Bottom);

    // The wall reads the map when it is asked, not when it is made: this one object changes its
    // answer as cell (3, 2) is changed below.
    ExportedWall row(0, 2, 5, 2, h, WallSide::NoSide);
    EXPECT_FALSE(row.isBroken());
    g.exportMap(3, 2) = LevelFlags::CELL_REMOVED_WALL;
    EXPECT_TRUE(row.isBroken());
    g.exportMap(3, 2) = 0;
    EXPECT_TRUE(row.isBroken());                                           // an empty cell
    EXPECT_FALSE(ExportedWall(4, 2, 3, 2, h, WallSide::NoSide).isBroken());  // end before start
    // The cell is still empty at this point, so the map alone would say broken; the value set here
    // overrides it.
    row.setIsBroken(false);
    EXPECT_FALSE(row.isBroken());  // once set, the set value

    // A wall is outside when it runs along the first or last column or row, here columns 0 and 5
    // and rows 0 and 4.
    const struct {
        int x1, y1, x2, y2;
        bool outside;
    } edges[] = {{0, 1, 0, 3, true}, {5, 1, 5, 3, true}, {1, 0, 4, 0, true}, {1, 4, 4, 4, true},
                 {2, 1, 2, 3, false}, {1, 2, 4, 2, false}};
    for (const auto& e : edges)
        EXPECT_EQ(ExportedWall(e.x1, e.y1, e.x2, e.y2, h, WallSide::NoSide).isOutsideWall(), e.outside)
            << e.x1 << "," << e.y1 << " " << e.x2 << "," << e.y2;

    // The side takes no part in equality, and the hash has to agree with that, or the set below
    // would accept b as a new wall.
    const ExportedWall a(1, 2, 4, 2, h, WallSide::Top), b(1, 2, 4, 2, h, WallSide::NoSide);
    EXPECT_EQ(a, b);
    std::unordered_set<ExportedWall> set{a};
    EXPECT_FALSE(set.insert(b).second);
    EXPECT_TRUE(set.insert(ExportedWall(1, 2, 5, 2, h, WallSide::Top)).second);
}

TEST_F(LevelGridTest, RoomCellsCarryPathsInsideAndRoomWallOnEveryEdge) {
    auto& g = bare(4, 3);
    // No generation runs in this test, so the map has to be sized by hand before a room is
    // written.
    g.rawMap.Reset(4, 3);
    // The arguments are the corner and then the size: columns 1 to 2 and rows 0 to 2, six cells.
    // Path flags point only at neighbours within the room, so the corner cell (1, 0) gets north
    // and east and nothing towards the grid's edge.
    g.WriteOnArray(1, 0, 2, 3);
    using F = LevelFlags;
    const int base = F::CELL_ROOM_NORMAL | F::CELL_MARKED;
    EXPECT_EQ(g.rawMap(1, 0), base | F::CELL_ROOM_WALL | F::CELL_PATH_N | F::CELL_PATH_E);
    EXPECT_EQ(g.rawMap(1, 1), base | F::CELL_ROOM_WALL | F::CELL_PATH_S | F::CELL_PATH_N | F::CELL_PATH_E);
    // In a room two cells wide each cell touches an edge, which is why even the middle row carries
    // the room wall flag.
    EXPECT_EQ(g.rawMap(2, 2), base | F::CELL_ROOM_WALL | F::CELL_PATH_W | F::CELL_PATH_S);
    EXPECT_EQ(g.rawMap(0, 0), 0);
    ASSERT_EQ(g.roomsList.size(), 1u);
    EXPECT_EQ(g.markedCells, 6);
    ASSERT_EQ(g.areaStack.size(), 1u);
    // Column by column.
    EXPECT_EQ(g.areaStack[0], (std::vector<glm::ivec2>{{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));
}

TEST_F(LevelGridTest, TouchingRoomsKeepTheirOwnWallsAndTheSharedStripIsARoomWall) {
    auto& g = bare(4, 2);
    g.rawMap.Reset(4, 2);
    // A fine map has one wall strip more than it has cells: 1 + 4 * 4 = 17 by 1 + 2 * 4 = 9.
    g.exportMap.Reset(1 + 4 * 4, 1 + 2 * 4);
    g.WriteOnArray(0, 0, 2, 2);
    g.WriteOnArray(2, 0, 2, 2);
    // The rooms lie side by side but no path leads across, and this missing path is what makes the
    // export put a wall between them.
    EXPECT_FALSE(g.rawMap(1, 0) & LevelFlags::CELL_PATH_E);
    EXPECT_FALSE(g.rawMap(2, 0) & LevelFlags::CELL_PATH_W);
    g.ExportMap();
    using F = LevelFlags;
    // Rows 0, 4 and 8 are junctions with values of their own, so they are left out. The shared
    // strip is at x 2 * 4 = 8.
    for (int y : {1, 2, 3, 5, 6, 7}) {
        EXPECT_EQ(g.exportMap(8, y), F::CELL_WALL_NORMAL | F::CELL_ROOM_WALL) << y;  // shared strip
        EXPECT_EQ(g.exportMap(0, y), F::CELL_WALL_NORMAL | F::CELL_ROOM_WALL) << y;  // grid edge
    }
    EXPECT_EQ(g.exportMap(2, 2), F::CELL_GROUND_NORMAL);
    EXPECT_EQ(g.exportMap(4, 2), 0);  // open strip inside a room: nothing
    // Where the shared strip meets the outer walls: T junctions, so corners.
    EXPECT_EQ(g.exportMap(8, 0), F::CELL_WALL_CORNER | F::CELL_ROOM_WALL);
    EXPECT_EQ(g.exportMap(8, 8), F::CELL_WALL_CORNER | F::CELL_ROOM_WALL);
}

TEST_F(LevelGridTest, JunctionKinds) {
    using F = LevelFlags;
    // Both arrays go north, east, south, west and describe the four strips that meet at a
    // junction. One wall makes a post, two opposite walls a straight piece, and two at a right
    // angle or more a corner. A corner carries the room wall flag even when no room is near; for
    // posts and straight pieces the room argument decides. Without walls, only four floors give
    // ground.
    const struct {
        const char* name;
        bool wall[4];
        bool ground[4];
        bool room;
        int32_t value;
    } cases[] = {
        {"four floors", {0, 0, 0, 0}, {1, 1, 1, 1}, false, F::CELL_GROUND_NORMAL | F::CELL_GROUND_GRID},
        {"three floors", {0, 0, 0, 0}, {1, 1, 1, 0}, true, 0},
        {"lone post", {1, 0, 0, 0}, {0, 1, 1, 1}, false, F::CELL_WALL_INDIVIDUAL},
        {"lone post at a room", {0, 0, 1, 0}, {1, 1, 0, 1}, true, F::CELL_WALL_INDIVIDUAL | F::CELL_ROOM_WALL},
        {"straight N-S", {1, 0, 1, 0}, {0, 1, 0, 1}, false, F::CELL_WALL_NORMAL},
        {"straight E-W at a room", {0, 1, 0, 1}, {1, 0, 1, 0}, true, F::CELL_WALL_NORMAL | F::CELL_ROOM_WALL},
        {"corner N-E", {1, 1, 0, 0}, {0, 0, 1, 1}, false, F::CELL_WALL_CORNER | F::CELL_ROOM_WALL},
        {"corner S-W", {0, 0, 1, 1}, {1, 1, 0, 0}, false, F::CELL_WALL_CORNER | F::CELL_ROOM_WALL},
        {"T", {1, 1, 1, 0}, {0, 0, 0, 1}, false, F::CELL_WALL_CORNER | F::CELL_ROOM_WALL},
        {"cross", {1, 1, 1, 1}, {0, 0, 0, 0}, false, F::CELL_WALL_CORNER | F::CELL_ROOM_WALL},
    };
    for (const auto& c : cases) EXPECT_EQ(LevelGenerator::JunctionValue(c.wall, c.ground, c.room), c.value) << c.name;
}

TEST_F(LevelGridTest, RoomsTakeFourDrawsAnAttemptAndNeverOverlap) {
    auto& g = bare(7, 10);
    g.debugFlag = true;
    g.etaphDebug = 0;  // rooms and the export only
    auto o = options(77);
    g.StartGenerate(o);
    // Four draws an attempt make 500 attempts. The count is fixed because a room that does not fit
    // still uses up its draws, which keeps the later stages independent of how many rooms found a
    // place.
    EXPECT_EQ(drawsSpent(77, o->random), 2000);
    // One entry per coarse cell, at x * 10 + y because the grid is 10 high; -1 means that no room
    // has claimed it yet.
    std::vector<int> owner(70, -1);
    for (size_t i = 0; i < g.roomsList.size(); ++i) {
        const ExportedRoom& r = g.roomsList[i];
        ASSERT_GE(r.rawX1, 0);
        ASSERT_LE(r.rawX2, 7);
        ASSERT_GE(r.rawY1, 0);
        ASSERT_LE(r.rawY2, 10);
        for (int x = r.rawX1; x < r.rawX2; ++x)
            for (int y = r.rawY1; y < r.rawY2; ++y) {
                EXPECT_EQ(owner[x * 10 + y], -1) << "rooms " << owner[x * 10 + y] << " and " << i << " overlap";
                owner[x * 10 + y] = static_cast<int>(i);
                EXPECT_TRUE(g.rawMap(x, y) & LevelFlags::CELL_ROOM_NORMAL);
            }
    }
    EXPECT_GE(g.roomsList.size(), 3u);
}

TEST_F(LevelGridTest, WithoutRoomsTheMazeIsOneSpanningTree) {
    auto& g = bare(5, 6);
    // The narrowest room is 6 wide and the grid only 5, so each attempt fails and the maze has all
    // 30 cells to itself.
    g.roomNormalWidth = {6, 7};  // never fits
    g.debugFlag = true;
    g.etaphDebug = 1;  // rooms and maze
    auto o = options(3);
    g.StartGenerate(o);
    EXPECT_TRUE(g.roomsList.empty());
    ASSERT_EQ(g.areaStack.size(), 1u);
    EXPECT_EQ(g.areaStack[0].size(), 30u);
    // One carving draw per cell but the first, and as many paths (each written on both cells).
    EXPECT_EQ(drawsSpent(3, o->random), 2000 + 29);
    int paths = 0;
    // The low four bits are the paths to the four neighbours.
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 6; ++y) paths += std::popcount(static_cast<uint32_t>(g.rawMap(x, y) & 15));
    // One area of 30 cells joined by 29 paths can hold no loop, so it is a tree. A path sets a bit
    // in both of its cells, which makes 58 bits.
    EXPECT_EQ(paths, 2 * 29);
    EXPECT_EQ(g.markedCells, 30);
}

namespace {
// Cells reachable from (0, 0) along open paths of the coarse grid.
int reachableCoarse(const LevelGenerator& g) {
    // The order must match the path bits: bit d of a cell opens the way to step[d], so bit 0 leads
    // to y + 1 and bit 1 to x + 1.
    const glm::ivec2 step[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    std::set<std::pair<int, int>> seen{{0, 0}};
    std::vector<glm::ivec2> todo{{0, 0}};
    while (!todo.empty()) {
        const glm::ivec2 c = todo.back();
        todo.pop_back();
        for (int d = 0; d < 4; ++d) {
            const glm::ivec2 n = c + step[d];
            // The three conditions rely on their order: only an open path inside the grid is
            // entered into the set, and a cell seen before is not walked again.
            if ((g.rawMap(c.x, c.y) & (1 << d)) && g.rawMap.Contains(n.x, n.y) && seen.insert({n.x, n.y}).second)
                todo.push_back(n);
        }
    }
    return static_cast<int>(seen.size());
}
} // namespace

TEST_F(LevelGridTest, RoomsFillingTheGridStillJoinWithOneDoorEach) {
    auto& g = bare(3, 2);
    // Rooms of a single cell can fill the grid of 3 x 2 completely, which leaves six areas to join
    // and no cell for the maze.
    g.roomNormalWidth = {1, 1};
    g.roomNormalHeight = {1, 1};
    g.debugFlag = true;
    g.etaphDebug = 1;
    auto o = options(5);
    g.StartGenerate(o);
    ASSERT_EQ(g.roomsList.size(), 6u);
    EXPECT_EQ(drawsSpent(5, o->random), 2000);  // the maze had nothing to do
    // The same seed is built again with one stage more, so the joins are the only difference from
    // the run above.
    g.etaphDebug = 2;
    g.StartGenerate(options(5));
    int doors = 0;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) {
            EXPECT_TRUE(g.rawMap(x, y) & LevelFlags::CELL_LINKED);
            // The mask picks the four door bits, which lie just above the path bits.
            doors += std::popcount(static_cast<uint32_t>(g.rawMap(x, y) & 0xF0));
        }
    EXPECT_EQ(doors, 2 * 5);  // five joins, each written on both sides
    // Single-cell rooms have no paths inside, and the search follows path bits only. Reaching all
    // six therefore shows that a join sets path bits beside its door bits.
    EXPECT_EQ(reachableCoarse(g), 6);
}

TEST_F(LevelGridTest, EveryAreaJoinsTheFloor) {
    for (int seed = 0; seed < 40; ++seed) {
        auto& g = bare(7, 9);
        g.debugFlag = true;
        g.etaphDebug = 2;
        g.StartGenerate(options(seed));
        // The grid has 7 * 9 = 63 cells, and all must be reached from the corner.
        EXPECT_EQ(reachableCoarse(g), 63) << seed;
        // Each pass makes a new generator object, so the old one is removed at once and does not
        // pile up in the scene.
        eng::destroyImmediate(g.object());
    }
}

// Builds one seed up to the stage before the doors and then including it. The difference in draws
// is the cost of the doors alone: one on a final floor, two on the others.
TEST_F(LevelGridTest, ElevatorDoorsAreClearedOnlyWhereTheFloorHasThem) {
    for (bool final : {false, true}) {
        auto& g = bare(6, 5);
        g.debugFlag = true;
        g.etaphDebug = 3;  // all but the doors
        auto before = options(11, final);
        g.StartGenerate(before);
        const int withoutDoors = drawsSpent(11, before->random);
        g.etaphDebug = 4;
        auto o = options(11, final);
        g.StartGenerate(o);
        EXPECT_EQ(drawsSpent(11, o->random), withoutDoors + (final ? 1 : 2)) << final;
        // With a width of 6 the door falls in columns 1 to 4, so the corner columns stay closed.
        EXPECT_GE(g.startRoomDoorPos, 1);
        EXPECT_LT(g.startRoomDoorPos, 5);
        // The whole cell is cleared, with any room, path and wall flags it had, not just opened on
        // one side.
        EXPECT_EQ(g.rawMap(g.startRoomDoorPos, 0), 0);
        // The door cell is exported as nothing: the outer wall is open there.
        for (int l = 0; l < 3; ++l) EXPECT_EQ(g.exportMap(1 + 4 * g.startRoomDoorPos + l, 0), 0);
        if (final) {
            EXPECT_FALSE(g.endRoomDoorPos.has_value());
            EXPECT_FALSE(g.GetEntryPoint(false).has_value());
        } else {
            ASSERT_TRUE(g.endRoomDoorPos.has_value());
            // Row 4 is the last of the five, across the floor from the entry.
            EXPECT_EQ(g.rawMap(*g.endRoomDoorPos, 4), 0);
        }
        eng::destroyImmediate(g.object());
    }
}

TEST_F(LevelGridTest, CorridorWallsAreRunsOfTwoOrMoreThatEndAtRoomWalls) {
    auto& g = bare();
    using F = LevelFlags;
    g.exportMap.Reset(10, 6);
    for (int x = 0; x < 10; ++x) g.exportMap(x, 2) = F::CELL_WALL_NORMAL;
    g.exportMap(4, 2) = F::CELL_WALL_CORNER | F::CELL_ROOM_WALL;  // splits the row
    g.exportMap(7, 2) = F::CELL_WALL_INDIVIDUAL;                  // a post is part of a run
    g.exportMap(9, 2) = F::CELL_WALL_NORMAL | F::CELL_ROOM_WALL;  // room walls are not corridor walls
    g.exportMap(6, 4) = F::CELL_WALL_NORMAL;                      // a lone cell is no wall
    // Adds to what is there, so the corridor wall in column 1 crosses row 2 and that cell belongs
    // to both runs.
    for (int y = 0; y < 6; ++y) g.exportMap(1, y) |= F::CELL_WALL_NORMAL;
    g.FindNoRoomWalls();
    std::vector<std::pair<glm::ivec2, glm::ivec2>> found;
    for (const ExportedWall& w : g.noRoomWalls) {
        found.push_back(w.points());
        EXPECT_FALSE(w.isBroken());
    }
    // Rows are listed before columns, and the end point is one past the last cell. The first run
    // covers 0 to 3 and ends at the corner in 4, the second covers 5 to 8 and ends at the room
    // wall in 9, and the column ends at 6, the map's height.
    EXPECT_EQ(found, (std::vector<std::pair<glm::ivec2, glm::ivec2>>{
                         {{0, 2}, {4, 2}}, {{5, 2}, {9, 2}}, {{1, 0}, {1, 6}}}));
    EXPECT_TRUE(log->contains("Wall found 3"));
}

TEST_F(LevelGridTest, BoundsEntryPointsAndTheInsideTestFollowTheWallsHolder) {
    auto& g = bare(6, 5);
    auto& holder = eng::createObject("Walls");
    // The fractions tell two rules apart: the bounds start from the truncated position, while the
    // entry points keep the exact one.
    holder.transform().setPosition({10.7f, 0.0f, -3.2f});
    g.wallsHolder = eng::Handle<eng::Object>(holder);
    g.debugFlag = true;
    g.etaphDebug = 4;
    g.StartGenerate(options(2));
    // 25 x 21 cells; the holder truncated to (10, -3).
    const eng::Bounds b = g.GetLevelBounds();
    EXPECT_EQ(b.center, glm::vec3(22.0f, 0.0f, 7.0f));  // (11 + 34) / 2 = 22, (-2 + 17) / 2 = 7
    // The extents keep the half that the whole-number centre drops: (34 - 11) / 2 = 11.5 and (17 +
    // 2) / 2 = 9.5.
    EXPECT_EQ(b.extents, glm::vec3(11.5f, 2.5f, 9.5f));
    const auto entry = g.GetEntryPoint(true);
    ASSERT_TRUE(entry);
    // This is the middle of the door's three ground columns. For door position 1 they are 5, 6 and
    // 7, and 3 + 4 - 1 gives 6.
    EXPECT_FLOAT_EQ(entry->x, 10.7f + 3.0f + 4.0f * static_cast<float>(g.startRoomDoorPos) - 1.0f);
    EXPECT_FLOAT_EQ(entry->z, -3.2f);
    const auto exit = g.GetEntryPoint(false);
    ASSERT_TRUE(exit);
    // The exit lies in the last of the 21 rows, 5 * 4 = 20 above the entry.
    EXPECT_FLOAT_EQ(exit->z, -3.2f + 20.0f);
    EXPECT_EQ(g.GetPlayerSpawnPosition(), glm::vec3(entry->x, 0.0f, -3.2f));

    const LevelMap& m = g.ExportedMap();
    // The outer ring does not count as inside, so in 25 x 21 cells the valid range is 1 to 23 by 1
    // to 19.
    EXPECT_FALSE(LevelGenerator::IsInsideMap(m, 0, 5));
    EXPECT_FALSE(LevelGenerator::IsInsideMap(m, 24, 5));
    EXPECT_FALSE(LevelGenerator::IsInsideMap(m, 5, 20));
    EXPECT_TRUE(LevelGenerator::IsInsideMap(m, 1, 1));
    EXPECT_TRUE(LevelGenerator::IsInsideMap(m, 23, 19));
}

TEST_F(LevelGridTest, SlidersTruncateTowardZero) {
    auto& g = bare();
    g.SetMapHeight(7.9f);
    // Truncation gives -2 where rounding down would give -3. The setter does not clamp, so a
    // negative width is stored as it comes.
    g.SetMapWidth(-2.7f);
    g.SetGroundSpace(3.999f);
    EXPECT_EQ(g.mapHeight, 7);
    EXPECT_EQ(g.mapWidth, -2);
    EXPECT_EQ(g.groundSpace, 3);
}
