// Whole floors from the default designer data: the same seed gives the same floor, and every floor
// keeps the promises the mission field and the guards rely on.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <tuple>

#include "LevelFixtures.h"
#include "engine/core/Random.h"
#include "engine/math/Rotation.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "game/level/EnvironmentSpawner.h"
#include "game/level/LevelLayers.h"

using namespace game;
using leveltest::drawsSpent;
using F = LevelFlags;

namespace {

// A prop reduced to whole numbers and its key, so that two floors can be compared with == and no
// tolerance.
struct PlacedProp {
    std::string key;
    glm::ivec2 corner, size;
    int yaw;
    friend bool operator==(const PlacedProp&, const PlacedProp&) = default;
};

std::vector<PlacedProp> propsOf(const LevelGenerator& g) {
    std::vector<PlacedProp> out;
    for (const auto* e : g.environmentHolder->getComponentsInChildren<EnvironmentElement>(true)) {
        const float yaw = eng::eulerAngles(e->transform().rotation()).y;
        glm::ivec2 unused, size;
        // Footprint is called at 0, 0 only for the size after the turn; its corner result is
        // dropped, because the real corner is the point the element recorded when it was placed.
        EnvironmentSpawner::Footprint(e->gridSize, yaw, 0, 0, unused, size);
        // Rounding comes before the modulo, so a yaw of 359.9999 becomes 360 and then 0, equal to
        // an unturned prop.
        out.push_back({e->key, glm::ivec2(e->debug_CheckedCordsPoint->x, e->debug_CheckedCordsPoint->z), size,
                       static_cast<int>(std::lround(yaw)) % 360});
    }
    return out;
}

// What two runs must share to count as the same floor. The draw count is part of it, so a run that
// gives the same map from a different number of random draws still compares unequal.
struct Snapshot {
    LevelMap raw, fine;
    std::vector<std::array<int, 4>> rooms;
    std::vector<std::pair<glm::ivec2, glm::ivec2>> walls;
    std::vector<PlacedProp> props;
    std::vector<glm::vec3> elevators;
    int draws = 0;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot snapshot(const LevelGenerator& g) {
    // The braces follow the member order; rooms, walls and elevators start empty and are filled
    // below. The draw count comes from replaying the seed until the next values match.
    Snapshot s{g.rawMap, g.exportMap, {}, {}, propsOf(g), {}, drawsSpent(g.options()->seed, g.options()->random)};
    for (const auto& r : g.RoomsList()) s.rooms.push_back({r.rawX1, r.rawY1, r.rawX2, r.rawY2});
    for (const auto& w : g.NoRoomWalls()) s.walls.push_back(w.points());
    for (const auto& e : {g.entryElevator, g.exitElevator})
        if (e) s.elevators.push_back(e->transform().position());
    return s;
}

// The first broken promise of a floor, or empty.
std::string brokenPromise(const LevelGenerator& g, bool final) {
    const LevelMap& m = g.ExportedMap();
    const int W = m.Width(), H = m.Height();
    std::ostringstream out;

    // Elevators stand where the entry points say.
    const auto entry = g.GetEntryPoint(true);
    // Checked first because the code below dereferences both the entry point and the elevator.
    if (!entry || !g.entryElevator) return "no entry elevator";
    if (g.entryElevator->transform().position() != *entry || g.entryElevator->key != "enter") return "entry elevator misplaced";
    // True when a final floor has an exit point or another floor has none. Past this line a floor
    // that is not final surely has one, so it can be dereferenced below.
    if (final != !g.GetEntryPoint(false)) return "exit point on the wrong floor kind";
    if (final && g.exitElevator) return "exit elevator on a final floor";
    if (!final) {
        if (!g.exitElevator || g.exitElevator->key != "exit") return "no exit elevator";
        if (g.exitElevator->transform().position() != *g.GetEntryPoint(false)) return "exit elevator misplaced";
        if (std::fabs(eng::eulerAngles(g.exitElevator->transform().rotation()).y - 180.0f) > 1e-3f) return "exit not turned";
    }

    // Every floor cell is reachable from the entry through cells that are neither wall nor glass.
    auto blocked = [&](int x, int y) { return (m(x, y) & (F::WALL_MASK | F::CELL_GLASS_V | F::CELL_GLASS_H)) != 0; };
    CellGrid<uint8_t> seen(W, H);
    // World x and z serve directly as cell indices, which needs one unit per cell and the walls
    // holder at the origin.
    std::vector<glm::ivec2> todo{{static_cast<int>(entry->x), static_cast<int>(entry->z)}};
    if (blocked(todo[0].x, todo[0].y)) return "entry cell blocked";
    seen(todo[0].x, todo[0].y) = 1;
    // A flood fill with a stack. A cell is marked when it is pushed, not when it is popped, so it
    // enters the stack only once.
    while (!todo.empty()) {
        const glm::ivec2 c = todo.back();
        todo.pop_back();
        for (glm::ivec2 d : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
            const glm::ivec2 n = c + d;
            if (!m.Contains(n.x, n.y) || seen(n.x, n.y) || blocked(n.x, n.y)) continue;
            seen(n.x, n.y) = 1;
            todo.push_back(n);
        }
    }
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y)
            if ((m(x, y) & F::CELL_GROUND_NORMAL) && !seen(x, y)) {
                out << "floor cell " << x << "," << y << " unreachable";
                return out.str();
            }

    // Every wall cell has its block.
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y)
            if ((m(x, y) & F::WALL_MASK) && !g.blocksMap(x, y)) return "wall cell without a block";

    // Props stand clear of walls, glass, openings, and the cells kept free near doors and corners.
    CellGrid<uint8_t> keptFree(W, H);
    // Marks a square from its corner at the lowest x and highest z, going down in z, which is the
    // same corner convention the props use. Cells outside the map are skipped, since a square near
    // a door reaches over the edge.
    auto keep = [&](int x0, int z0, int size) {
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j)
                if (keptFree.Contains(x0 + i, z0 - j)) keptFree(x0 + i, z0 - j) = 1;
    };
    // With a ground of 3 and a wall of 1 the side is 5. Half of it in whole numbers is 2, so the
    // square covers two cells on each side of the entry point in both axes.
    const int d = g.groundSpace + 2 * g.wallSpace;
    for (bool start : {true, false})
        if (auto p = g.GetEntryPoint(start)) keep(static_cast<int>(p->x) - d / 2, static_cast<int>(p->z) + d / 2, d);
    // The start is one step left and one step up in z, so the 3 x 3 square is centred on the
    // corner cell.
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y)
            if (m(x, y) & EnvironmentSpawner::cornersCellMask) keep(x - 1, y + 1, 3);
    CellGrid<uint8_t> taken(W, H);
    for (const PlacedProp& p : propsOf(g))
        for (int i = 0; i < p.size.x; ++i)
            for (int j = 0; j < p.size.y; ++j) {
                const int x = p.corner.x + i, z = p.corner.y - j;
                // Stricter than Contains: the outermost rows and columns count as outside, so a
                // prop may not touch the border.
                if (!LevelGenerator::IsInsideMap(m, x, z)) return p.key + " outside";
                if (m(x, z) & (F::WALL_MASK | F::CELL_GLASS_V | F::CELL_GLASS_H | F::CELL_REMOVED_WALL))
                    return p.key + " on a wall, glass or opening";
                if (keptFree(x, z)) return p.key + " on a kept-free cell";
                // The post-increment returns the old count: the first prop on a cell reads 0 and
                // passes, a second reads 1 and fails.
                if (taken(x, z)++) return p.key + " on another prop";
            }

    // Rooms: inside the grid, apart, and exactly the room cells of the coarse grid.
    CellGrid<uint8_t> roomCell(g.mapWidth, g.mapHeight);
    for (const ExportedRoom& r : g.RoomsList())
        for (int x = r.rawX1; x < r.rawX2; ++x)
            for (int y = r.rawY1; y < r.rawY2; ++y) {
                if (!roomCell.Contains(x, y)) return "room outside the grid";
                if (roomCell(x, y)++) return "rooms overlap";
            }
    for (int x = 0; x < g.mapWidth; ++x)
        for (int y = 0; y < g.mapHeight; ++y) {
            // Opening an elevator door sets its coarse cell to 0, which wipes the room flag
            // although the room record still covers the cell. Such cells are left out of the
            // comparison.
            const bool door = g.rawMap(x, y) == 0;
            if (!door && roomCell(x, y) != ((g.rawMap(x, y) & F::CELL_ROOM_NORMAL) ? 1 : 0)) return "room cells differ";
        }
    return {};
}

} // namespace

class LevelFloorTest : public leveltest::LevelTest {};

// The run with another seed between the two equal ones shows that nothing left over in the
// generator shapes the next floor, and that the comparison can tell floors apart.
TEST_F(LevelFloorTest, OneSeedGivesOneFloor) {
    LevelGenerator& g = defaultFloor();
    for (bool final : {false, true}) {
        g.StartGenerate(options(2024, final, 3));
        const Snapshot first = snapshot(g);
        // Guards against a comparison that passes only because both floors are empty.
        ASSERT_GT(first.props.size(), 5u);
        ASSERT_GT(first.rooms.size(), 2u);
        EXPECT_EQ(first.elevators.size(), final ? 1u : 2u);

        g.StartGenerate(options(99, final, 3));
        EXPECT_FALSE(snapshot(g) == first);

        auto again = options(2024, final, 3);
        g.StartGenerate(again);
        EXPECT_TRUE(snapshot(g) == first) << final;
        // What the mission field draws next is the same too.
        eng::SeededRandom copy = again->random;
        // Advanced by the draws of the first run, this generator must stand where the repeated run
        // left its own. The check is made on a copy, so the options keep their state.
        eng::SeededRandom reference(2024);
        for (int i = 0; i < first.draws; ++i) reference.next();
        EXPECT_EQ(copy.next(), reference.next());
    }
    // A second floor object built from the same seed matches the first.
    LevelGenerator& other = LevelAssets::CreateFloor(false);
    other.StartGenerate(options(2024, true, 3));
    // The loop ended with the final floor of seed 2024, so that is what g still holds here.
    EXPECT_TRUE(snapshot(other) == snapshot(g));
}

// One generator builds all the floors in turn, so state carried over from an earlier floor would
// show up as well as a bad seed.
TEST_F(LevelFloorTest, PromisesHoldOverAThousandSeeds) {
    LevelGenerator& g = defaultFloor();
    for (int32_t seed = 0; seed < 1000; ++seed) {
        // The final flag, the height and the floor number repeat every 7, 9 and 5 seeds. These
        // share no factor, so the pattern repeats only after 315 seeds, and a thousand seeds meet
        // every combination at least three times. Heights run from 5 to 13.
        const bool final = seed % 7 == 3;
        g.mapHeight = 5 + seed % 9;  // the mission field's heights
        g.StartGenerate(options(seed * 7919 + 11, final, seed % 5));
        const std::string broken = brokenPromise(g, final);
        ASSERT_TRUE(broken.empty()) << "seed " << seed * 7919 + 11 << " height " << g.mapHeight << ": " << broken;
    }
}

// Checks the panes both ways: each pane lies only on glass or wall cells, and each glass cell lies
// under some pane.
TEST_F(LevelFloorTest, BlocksAndPanesStandOnTheirLayersAndCoverTheirCells) {
    LevelGenerator& g = defaultFloor();
    for (int32_t seed = 1; seed <= 30; ++seed) {
        g.StartGenerate(options(seed));
        const LevelMap& m = g.ExportedMap();
        CellGrid<uint8_t> covered(m.Width(), m.Height());
        int panes = 0;
        for (const auto& child : g.wallsHolder->children()) {
            const auto* box = child->getComponent<eng::BoxCollider>();
            ASSERT_TRUE(box);
            const auto shape = std::get<eng::Box>(box->worldShape());
            if (child->layer() == LevelLayers::kWalls) {
                // Cells are centred on whole coordinates, so rounding the block's centre gives its
                // cell.
                const glm::ivec2 c(std::lround(shape.center.x), std::lround(shape.center.z));
                EXPECT_TRUE(m(c.x, c.y) & F::WALL_MASK);
                EXPECT_NEAR(shape.center.y, 1.25f, 1e-5f);
                continue;
            }
            ASSERT_EQ(child->layer(), LevelLayers::kGlass);
            ++panes;
            // The pane's box, axis-aligned after its quarter turn.
            const glm::mat3 r = glm::mat3_cast(shape.rotation);
            // Sums the turned half sizes by absolute value, which gives the half sizes along the
            // world axes. A quarter turn about y swaps x and z: halves of (2, 1, 0.1) become (0.1,
            // 1, 2).
            glm::vec3 ext(0.0f);
            for (int col = 0; col < 3; ++col) ext += glm::abs(r[col]) * shape.halfExtents[col];
            const bool alongX = ext.x > ext.z;
            const int yaw = static_cast<int>(std::lround(eng::eulerAngles(shape.rotation).y)) % 360;
            // A cell reaches half a unit to each side of its centre, so the first cell is the low
            // edge plus 0.5 and the last is the high edge minus 0.5. A pane centred at 5 with half
            // length 1.5 spans 3.5 to 6.5 and covers cells 4 to 6. Across its thickness, centre 7
            // and half 0.05 give 7.45 and 6.55, which both round to 7.
            const int x0 = static_cast<int>(std::lround(shape.center.x - ext.x + 0.5f));
            const int x1 = static_cast<int>(std::lround(shape.center.x + ext.x - 0.5f));
            const int z0 = static_cast<int>(std::lround(shape.center.z - ext.z + 0.5f));
            const int z1 = static_cast<int>(std::lround(shape.center.z + ext.z - 0.5f));
            // A pane is one cell thick in the map. Its yaw depends on where it lies: panes on the
            // low edge, row 0 or column 0, are turned half a circle from the others of the same
            // direction.
            if (alongX) {
                ASSERT_EQ(z0, z1);
                EXPECT_EQ(yaw, z0 == 0 ? 180 : 0);
            } else {
                ASSERT_EQ(x0, x1);
                EXPECT_EQ(yaw, x0 == 0 ? 270 : 90);
            }
            for (int x = x0; x <= x1; ++x)
                for (int z = z0; z <= z1; ++z) {
                    // Glass, or a pillar or corner left standing inside the run.
                    EXPECT_TRUE(m(x, z) & (F::CELL_GLASS_V | F::CELL_GLASS_H | F::WALL_MASK)) << x << "," << z;
                    covered(x, z) = 1;
                }
        }
        // Without a pane the checks inside the loop above would pass without testing anything.
        EXPECT_GT(panes, 0) << seed;
        for (int x = 0; x < m.Width(); ++x)
            for (int z = 0; z < m.Height(); ++z)
                if (m(x, z) & (F::CELL_GLASS_V | F::CELL_GLASS_H)) {
                    EXPECT_TRUE(covered(x, z)) << seed << ": " << x << "," << z;
                }
        for (const auto* e : g.environmentHolder->getComponentsInChildren<EnvironmentElement>(true))
            EXPECT_EQ(e->object().layer(), LevelLayers::kProps);
    }
}

TEST_F(LevelFloorTest, EveryRoomCanBeWalkedToFromTheEntry) {
    LevelGenerator& g = defaultFloor(true);
    auto& mesh = eng::Engine::get<eng::NavMesh>();
    for (int32_t seed : {5, 6}) {
        g.StartGenerate(options(seed));
        ASSERT_FALSE(mesh.empty());
        // The entry point lies in the row of the outer wall, so the search starts one cell further
        // in.
        const auto from = mesh.samplePosition(*g.GetEntryPoint(true) + glm::vec3(0, 0, 1.0f), 1.0f);
        ASSERT_TRUE(from) << seed;
        for (const ExportedRoom& r : g.RoomsList()) {
            // A room's centre need not be on the mesh itself, so the nearest point within 3 units
            // is taken.
            const auto to = mesh.samplePosition(glm::vec3(r.center()), 3.0f);
            ASSERT_TRUE(to) << seed;
            eng::NavPath path;
            ASSERT_TRUE(mesh.calculatePath(from->position, to->position, path));
            // A true result from calculatePath is not taken as enough; the path also has to be
            // complete.
            EXPECT_EQ(path.status(), eng::NavPathStatus::Complete) << seed << " room " << r.rawX1 << "," << r.rawY1;
        }
        // Beyond the outer walls there is nothing to walk on.
        EXPECT_FALSE(mesh.samplePosition(glm::vec3(-3.0f, 0.0f, 10.0f), 1.0f));
    }
}

// Builds the same seed without and with the debug drawing. The snapshot holds the draw count too,
// so debug drawing that used the floor's own random numbers would fail here.
TEST_F(LevelFloorTest, DebugDrawingShowsOpeningsAndRoomsWithoutChangingTheFloor) {
    LevelGenerator& g = defaultFloor();
    g.StartGenerate(options(31));
    const Snapshot plain = snapshot(g);
    const size_t blocks = g.wallsHolder->childCount();

    // Seeds the shared generator, which is separate from the floor's, so the draws for the colours
    // can be replayed at the end.
    eng::Random::instance().initState(1);
    g.showBrokenWalls = true;
    g.showRooms = true;
    g.showNoRoomsWalls = true;
    g.StartGenerate(options(31));
    EXPECT_TRUE(snapshot(g) == plain);

    int removed = 0;
    for (int x = 0; x < g.exportMap.Width(); ++x)
        for (int y = 0; y < g.exportMap.Height(); ++y)
            if ((g.exportMap(x, y) & F::CELL_REMOVED_WALL) && !(g.exportMap(x, y) & F::WALL_MASK)) {
                ++removed;
                ASSERT_TRUE(g.blocksMap(x, y)) << x << "," << y;
                // A trigger does not hold anything back, so the marker leaves the opening
                // passable.
                EXPECT_TRUE(g.blocksMap(x, y)->getComponent<eng::BoxCollider>()->isTrigger());
            }
    ASSERT_GT(removed, 0);
    EXPECT_EQ(g.wallsHolder->childCount(), blocks + static_cast<size_t>(removed));

    ASSERT_EQ(g.roomsHolder->childCount(), g.RoomsList().size());
    for (size_t i = 0; i < g.RoomsList().size(); ++i) {
        const eng::Object& box = g.roomsHolder->child(i);
        EXPECT_EQ(box.name(), "room " + std::to_string(i));
        EXPECT_EQ(box.transform().localScale(), glm::vec3(g.RoomsList()[i].size()));
        EXPECT_EQ(box.transform().position(), glm::vec3(g.RoomsList()[i].center()) + glm::vec3(0, -0.25f, 0));
    }
    // Three shared draws per room for its colour.
    eng::Random reference;
    // Equal next values mean that the debug drawing took exactly these draws from the shared
    // generator, and that the floor stages took none.
    reference.initState(1);
    for (size_t i = 0; i < 3 * g.RoomsList().size(); ++i) reference.range(1, 255);
    EXPECT_EQ(eng::Random::instance().value(), reference.value());
}
