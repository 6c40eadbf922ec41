#include "support/EngineTest.h"
#include "support/Maze.h"

#include <cmath>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSources.h"

using namespace eng;
using spytest::Maze;

class NavMazeTest : public spytest::EngineTest {};

// Every passage of the maze is one cell wide, so every path runs through one-cell corridors.
TEST_F(NavMazeTest, PathsJoinCellsWithoutCuttingThroughWallsOrGlass) {
    const Maze maze;
    PhysicsWorld world;
    maze.addTo(world);
    const auto panes = maze.glassPanes(20, 5);
    for (const auto& p : panes) world.add({p, Maze::kGlassLayer});
    for (const auto& c : maze.capsules(20, 6)) world.add({c, Maze::kUnitLayer});

    const auto in = gatherNavInput(world, 1 << Maze::kFloorLayer, (1 << Maze::kWallLayer) | (1 << Maze::kGlassLayer));
    ASSERT_EQ(in.walkable.size(), 1u);
    ASSERT_EQ(in.obstacles.size(), maze.wallCells().size() + panes.size()) << "units are no obstacles";
    auto& nav = Engine::get<NavMesh>();
    ASSERT_TRUE(nav.build(in));

    spytest::FixtureRandom rng(3);
    const auto& open = maze.openCells();
    NavPath path;
    int complete = 0;
    for (int i = 0; i < 200; ++i) {
        const glm::ivec2 a = open[rng.below(int(open.size()))], b = open[rng.below(int(open.size()))];
        ASSERT_TRUE(nav.calculatePath(Maze::cellCenter(a, 0), Maze::cellCenter(b, 0), path));
        complete += path.status() == NavPathStatus::Complete;
        const auto& c = path.corners();
        for (size_t k = 1; k < c.size(); ++k)
            for (int s = 0; s <= 20; ++s) {
                const glm::vec3 p = glm::mix(c[k - 1], c[k], s / 20.0f);
                ASSERT_FALSE(maze.wall(int(std::floor(p.x)), int(std::floor(p.z))))
                    << "through a wall at " << p.x << "," << p.z;
                for (const auto& pane : panes) {
                    const glm::vec2 q(p.x, p.z), lo(pane.center.x - pane.halfExtents.x, pane.center.z - pane.halfExtents.z);
                    const glm::vec2 hi(pane.center.x + pane.halfExtents.x, pane.center.z + pane.halfExtents.z);
                    ASSERT_GT(glm::distance(q, glm::clamp(q, lo, hi)), 0.2f) << "through glass at " << p.x << "," << p.z;
                }
            }
    }
    // The maze has loops, so a few panes cut off little; most paths still arrive.
    EXPECT_GT(complete, 150);
}

// Tiles built side by side on the workers make the same mesh, byte for byte and tile by tile, as
// tiles built one after another, for a full build and for a rebuild of the tiles a wall reaches.
TEST_F(NavMazeTest, ParallelBuildMatchesTheSerialBuildTileByTile) {
    const Maze maze;
    PhysicsWorld world;
    maze.addTo(world);
    const auto full = gatherNavInput(world, 1 << Maze::kFloorLayer, 1 << Maze::kWallLayer);
    auto opened = full;
    opened.obstacles.erase(opened.obstacles.begin() + std::ptrdiff_t(opened.obstacles.size() / 2));

    auto meshFrom = [&](int workers) {
        NavMesh nav;
        nav.setBuildWorkers(workers);
        EXPECT_EQ(nav.buildWorkers(), workers);
        EXPECT_TRUE(nav.build(full));
        std::vector<std::vector<unsigned char>> tiles;
        const auto grid = nav.tileGrid();
        auto snapshot = [&] {
            for (int tz = 0; tz < grid.y; ++tz)
                for (int tx = 0; tx < grid.x; ++tx) tiles.push_back(nav.tileData(tx, tz));
        };
        snapshot();
        EXPECT_GT(nav.rebuild(opened), 0);
        snapshot();
        EXPECT_GT(nav.rebuild(full), 0);
        snapshot();
        return tiles;
    };
    const auto serial = meshFrom(1);
    size_t filled = 0;
    for (const auto& t : serial) filled += !t.empty();
    ASSERT_GT(filled, serial.size() / 2);
    for (int workers : {2, 4, 7}) {
        const auto parallel = meshFrom(workers);
        ASSERT_EQ(parallel.size(), serial.size());
        for (size_t i = 0; i < serial.size(); ++i) EXPECT_EQ(parallel[i], serial[i]) << workers << " workers, tile " << i;
    }
}
