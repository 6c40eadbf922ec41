// Cutting holes: into one wall, into room walls, corridor walls and lone posts; and glass.
#include <gtest/gtest.h>

#include <optional>

#include "LevelFixtures.h"

using namespace game;
using leveltest::drawsSpent;
using F = LevelFlags;

namespace {

// A seed whose first two draws give this chunk and offset for a wall of this length.
int32_t seedFor(int lo, int length, int chunk, int offset) {
    // Each seed gets a fresh generator, and the offset is drawn only after the chunk fits, the
    // same order as in RemoveCellsFromWall. Returns -1 when no seed below 2,000,000 fits, which
    // the table test asserts against.
    for (int32_t s = 0; s < 2000000; ++s) {
        eng::SeededRandom r(s);
        if (r.next(lo, length) == chunk && r.next(0, length - chunk + 1) == offset) return s;
    }
    return -1;
}

} // namespace

class LevelWallsTest : public leveltest::LevelTest {
protected:
    // A 20 x 7 map with a wall along row 3 from x = 2, `length` cells long.
    LevelGenerator& wallMap(int length) {
        // Fills x = 2 to 1 + length, so a length of 8 covers 2 to 9 and the matching ExportedWall
        // ends at 10, one past the last cell. The map is 20 wide, so length must not exceed 18.
        auto& g = bare();
        g.exportMap.Reset(20, 7);
        for (int x = 2; x < 2 + length; ++x) g.exportMap(x, 3) = F::CELL_WALL_NORMAL;
        return g;
    }
};

TEST_F(LevelWallsTest, OneHoleInOneWall) {
    struct Case {
        const char* name;
        int length, lo, hi;
        int chunk, offset;  // the draws to arrange; -1: no draws expected
        bool divide, preventHoles, glass, alreadyBroken;
        int cornerAt, groundAt;
        std::vector<int> cut;   // x of the cells set
        std::vector<int> kept;  // x of listed cells left standing (pillars)
        bool result;
    };
    // A hole starts at 2 + offset: in "hole", offset 2 and chunk 3 give x = 4, 5, 6. A chunk of 3
    // with lo = 3 or of 5 with hi = 4 is refused but still costs two draws. In the last row a
    // chunk of 12 passes hi = 10 with divide set, and the pillar at 9 splits it into 6 and 5
    // cells.
    const Case cases[] = {
        {"short wall", 2, 1, 5, -1, -1, false, false, false, false, -1, -1, {}, {}, false},
        {"already broken", 8, 1, 5, -1, -1, false, false, false, true, -1, -1, {}, {}, false},
        {"chunk as long as the wall", 6, 6, 9, 6, 0, false, false, false, false, -1, -1, {}, {}, false},
        {"one-cell chunk", 6, 1, 5, 1, 2, false, false, false, false, -1, -1, {}, {}, false},
        {"hole not above the lower limit", 8, 3, 8, 3, 1, false, false, false, false, -1, -1, {}, {}, false},
        {"hole not below the upper limit", 8, 1, 4, 5, 1, false, false, false, false, -1, -1, {}, {}, false},
        {"hole", 8, 1, 5, 3, 2, false, false, false, false, -1, -1, {4, 5, 6}, {}, true},
        {"corners are stepped over", 8, 1, 5, 4, 1, false, false, false, false, 5, -1, {3, 4, 6}, {}, true},
        {"a hole in the way ends the walk", 8, 1, 5, 4, 1, false, true, false, false, -1, 5, {3, 4}, {}, true},
        {"long windows keep a pillar", 14, 3, 10, 12, 1, true, true, true, false, -1, -1,
         {3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14}, {9}, true},
    };
    for (const Case& c : cases) {
        auto& g = wallMap(c.length);
        if (c.cornerAt >= 0) g.exportMap(c.cornerAt, 3) = F::CELL_WALL_CORNER | F::CELL_ROOM_WALL;
        if (c.groundAt >= 0) g.exportMap(c.groundAt, 3) = F::CELL_GROUND_NORMAL;
        const int32_t seed = c.chunk < 0 ? 1 : seedFor(c.lo, c.length, c.chunk, c.offset);
        ASSERT_GE(seed, 0) << c.name;
        auto o = options(seed);
        g.SetOptions(o);
        ExportedWall wall(2, 3, 2 + c.length, 3, eng::Handle<LevelGenerator>(g), WallSide::Bottom);
        wall.setIsBroken(c.alreadyBroken);
        // Copied after the corner and ground cells are placed, so cells of row 3 outside the cut
        // must keep exactly these values.
        const LevelMap before = g.exportMap;
        std::string text;
        const int32_t value = c.glass ? F::CELL_GLASS_H : F::CELL_REMOVED_WALL;
        const auto cells = g.RemoveCellsFromWall(wall, text, c.glass ? std::optional<int32_t>(value) : std::nullopt,
                                                 glm::ivec2(c.lo, c.hi), false, c.divide, c.preventHoles);
        EXPECT_EQ(cells.has_value(), c.result) << c.name;
        // Holds for the refused rows too: a wall that was tried counts as broken even if nothing
        // was cut.
        EXPECT_TRUE(wall.isBroken()) << c.name;
        EXPECT_EQ(drawsSpent(seed, o->random), c.chunk < 0 ? 0 : 2) << c.name;
        if (cells) {
            // A pillar is in the returned list although it stays wall; a corner stepped over is
            // not. The corner row returns 3 cells for a chunk of 4, the window row 12 for 11 cut
            // and 1 kept.
            EXPECT_EQ(cells->size(), c.cut.size() + c.kept.size()) << c.name;
        }
        for (int x = 0; x < 20; ++x) {
            const bool isCut = std::find(c.cut.begin(), c.cut.end(), x) != c.cut.end();
            EXPECT_EQ(g.exportMap(x, 3), isCut ? value : before(x, 3)) << c.name << " x=" << x;
        }
        eng::destroyImmediate(g.object());
    }
}

TEST_F(LevelWallsTest, WhichCellsMayBeCut) {
    auto& g = wallMap(6);
    g.exportMap(0, 3) = F::CELL_WALL_NORMAL;
    g.exportMap(3, 3) = F::CELL_WALL_INDIVIDUAL;
    g.exportMap(4, 3) = F::CELL_WALL_CORNER | F::CELL_ROOM_WALL;
    g.exportMap(5, 3) = F::CELL_WALL_NORMAL | F::CELL_ROOM_WALL;
    g.exportMap(6, 3) = F::CELL_GROUND_NORMAL;
    // A cell on the map's border, such as (0, 3), may be cut only with outside set. Coordinates
    // off the 20 x 7 map are refused even then: x = 20 is one past the last column.
    const struct {
        int x, y;
        bool outside, allowed;
    } cases[] = {
        {2, 3, false, true},  {3, 3, false, true},   {5, 3, false, true},  {4, 3, false, false}, {6, 3, false, false},
        {0, 3, false, false}, {0, 3, true, true},    {-1, 3, true, false}, {20, 3, true, false}, {2, 9, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(g.CanRemoveWallCell(g.exportMap, c.x, c.y, c.outside), c.allowed) << c.x << "," << c.y << " " << c.outside;
}

TEST_F(LevelWallsTest, RoomWallsAlreadyOpenCostOnlyTheirPick) {
    auto& g = bare(2, 2);
    // Equal bounds fix the count at two, but drawing it still uses up one random number.
    g.wallsToBreak = {2, 2};
    g.exportMap.Reset(9, 9);  // all empty: every wall answers broken
    g.roomsList.emplace_back(0, 0, 2, 2, 3, 1, eng::Handle<LevelGenerator>(g));
    auto o = options(4);
    g.SetOptions(o);
    g.BreakRoomWalls();
    EXPECT_EQ(drawsSpent(4, o->random), 3);  // the count, then two picks
    // An open wall is skipped before it is marked: walled in again, none answers broken.
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) g.exportMap(x, y) = F::CELL_WALL_NORMAL;
    // The draw count alone cannot show this, since RemoveCellsFromWall spends no draws on a broken
    // wall either. An unmarked wall answers from the map, so true here would mean a stored mark.
    for (const ExportedWall& w : g.roomsList[0].walls) EXPECT_FALSE(w.isBroken());
}

TEST_F(LevelWallsTest, CorridorWallsDrawOneChanceEach) {
    for (double chance : {0.0, 1.0}) {
        auto& g = bare();
        g.noRoomWallsBreakChance = chance;
        g.exportMap.Reset(20, 7);
        for (int y : {2, 4})
            for (int x = 2; x < 12; ++x) g.exportMap(x, y) = F::CELL_WALL_NORMAL;
        // Fills the list that BreakNoRoomWalls goes through, so it has to run first, once the map
        // is drawn.
        g.FindNoRoomWalls();
        ASSERT_EQ(g.noRoomWalls.size(), 2u);
        auto o = options(9);
        g.SetOptions(o);
        // A chance of 0 still draws once per wall, giving 2; at 1 both walls are cut, giving 2 x
        // (1 + 2) = 6. Skipping the draw at certainty would shift the later draws of the same
        // seed.
        g.BreakNoRoomWalls();
        // Each wall cut draws its chunk and offset beside its chance.
        EXPECT_EQ(drawsSpent(9, o->random), chance > 0 ? 6 : 2) << chance;
        eng::destroyImmediate(g.object());
    }
}

TEST_F(LevelWallsTest, LonePostsGoWithoutADrawAtCertainty) {
    const struct {
        double chance;
        int draws;
    } cases[] = {{1.0, 0}, {2.0, 0}, {0.0, 0}, {-1.0, 0}, {0.5, 3}};
    for (const auto& c : cases) {
        auto& g = bare();
        g.individualWallsBreakChance = c.chance;
        g.exportMap.Reset(10, 10);
        for (int i : {2, 5, 7}) g.exportMap(i, i) = F::CELL_WALL_INDIVIDUAL | F::CELL_ROOM_WALL;
        auto o = options(21);
        g.SetOptions(o);
        g.BreakIndividualWalls();
        // Only a chance between 0 and 1 costs a draw per post, hence 3 at 0.5. Which posts go then
        // depends on the seed and is not checked.
        EXPECT_EQ(drawsSpent(21, o->random), c.draws) << c.chance;
        for (int i : {2, 5, 7}) {
            if (c.chance >= 1) {
                // The whole cell value is replaced, so the room wall flag goes as well.
                EXPECT_EQ(g.exportMap(i, i), F::CELL_REMOVED_WALL);
            } else if (c.chance <= 0) {
                EXPECT_EQ(g.exportMap(i, i), F::CELL_WALL_INDIVIDUAL | F::CELL_ROOM_WALL);
            }
        }
        eng::destroyImmediate(g.object());
    }
}

TEST_F(LevelWallsTest, GlassVisitsASharedWallOnce) {
    auto& g = bare(2, 2);
    g.internalGlassWallChance = -1;  // inner walls only draw their chance
    g.exportMap.Reset(9, 9);         // empty: every outer window ends on its first cell
    const eng::Handle<LevelGenerator> h(g);
    g.roomsList.emplace_back(0, 0, 1, 2, 3, 1, h);
    g.roomsList.emplace_back(1, 0, 2, 2, 3, 1, h);  // its Left is the first room's Right
    auto o = options(13);
    g.SetOptions(o);
    g.MakeGlassAndWindows();
    // Two rooms have eight sides, but the shared one counts once: six outer walls at two draws
    // each and one inner chance make 13. Visiting the shared wall from both rooms would add a
    // draw.
    EXPECT_EQ(drawsSpent(13, o->random), 6 * 2 + 1);
}

TEST_F(LevelWallsTest, TracesWithTheDebugFlag) {
    auto& g = wallMap(8);
    g.debugFlag = true;
    // The same hole as in the "hole" row, x = 4 to 6. The lower limit 1 has to agree with the
    // default limits used by the call below, or the seed may give another chunk.
    const int32_t seed = seedFor(1, 8, 3, 2);
    g.SetOptions(options(seed));
    ExportedWall wall(2, 3, 10, 3, eng::Handle<LevelGenerator>(g), WallSide::Bottom);
    wall.setIsBroken(false);
    std::string text;
    g.RemoveCellsFromWall(wall, text);
    EXPECT_EQ(text,
              "wall to remove Bottom, chunkSize 3, startOffset 2, length 8, Bottom start-b[4,3], end[6,3] "
              "[4,3]>[5,3]>[6,3]>Removed 3 cells.\n");
    text.clear();
    // The first call left the wall marked as broken, so this one ends before drawing.
    g.RemoveCellsFromWall(wall, text);
    EXPECT_EQ(text, "wall to remove Bottom, wall already broken\n");
    // Row 5 was never filled, so the flags print as 32 zeros. This message goes to the log, not
    // into text.
    g.CanRemoveWallCell(g.exportMap, 2, 5, false);
    EXPECT_TRUE(log->contains("Can't remove cell (2, 5), Flags: 00000000000000000000000000000000"));
}
