// Prop spawning: footprints by turn, the cells kept free, and the draws each placement costs.
#include <gtest/gtest.h>

#include "LevelFixtures.h"
#include "engine/math/Rotation.h"
#include "game/level/EnvironmentSpawner.h"

using namespace game;
using leveltest::drawsSpent;
using F = LevelFlags;

class LevelEnvironmentTest : public leveltest::LevelTest {
protected:
    // A floor of open ground, 21 x 21 cells, with a walled ring.
    LevelGenerator& openFloor() {
        auto& g = bare(5, 5);
        g.exportMap.Reset(21, 21);
        for (int x = 0; x < 21; ++x)
            for (int y = 0; y < 21; ++y)
                g.exportMap(x, y) = (x == 0 || y == 0 || x == 20 || y == 20) ? F::CELL_WALL_NORMAL : F::CELL_GROUND_NORMAL;
        g.environmentHolder = eng::Handle<eng::Object>(eng::createObject("Environment"));
        g.startRoomDoorPos = 2;
        g.endRoomDoorPos.reset();
        return g;
    }
    EnvironmentElement& prop(const char* key, glm::ivec2 size,
                             EnvironmentElement::PositionType where = EnvironmentElement::PositionType::Any) {
        auto& t = eng::Scene::instance().createTemplate(key);
        auto& e = t.addComponent<EnvironmentElement>();
        e.key = key;
        e.gridSize = size;
        e.positionType = where;
        return e;
    }
    static int spawned(const LevelGenerator& g, const std::string& key = {}) {
        int n = 0;
        for (const auto* e : g.environmentHolder->getComponentsInChildren<EnvironmentElement>(true))
            n += key.empty() || e->key == key;
        return n;
    }
};

TEST_F(LevelEnvironmentTest, FootprintsTurnWithTheProp) {
    const struct {
        glm::ivec2 grid;
        float yaw;
        glm::ivec2 corner, size;
    } cases[] = {
        {{2, 1}, 0.0f, {5, 5}, {2, 1}},    {{2, 1}, 90.0f, {5, 5}, {1, 2}},      {{2, 1}, 180.0f, {4, 5}, {2, 1}},
        {{2, 1}, 270.0f, {5, 6}, {1, 2}},  {{2, 3}, 90.0f, {3, 5}, {3, 2}},      {{2, 3}, 180.0f, {4, 7}, {2, 3}},
        {{2, 3}, 270.0f, {5, 6}, {3, 2}},  {{2, 1}, 90.00005f, {5, 5}, {1, 2}},  {{2, 1}, 45.0f, {5, 5}, {2, 1}},
    };
    for (const auto& c : cases) {
        glm::ivec2 corner, size;
        EnvironmentSpawner::Footprint(c.grid, c.yaw, 5, 5, corner, size);
        EXPECT_EQ(corner, c.corner) << c.grid.x << "x" << c.grid.y << " at " << c.yaw;
        EXPECT_EQ(size, c.size) << c.grid.x << "x" << c.grid.y << " at " << c.yaw;
    }
    // The turns a room-centre prop looks along.
    const struct {
        glm::vec3 direction;
        float yaw;
    } turns[] = {{{0, 0, 1}, 0.0f}, {{0, 0, -1}, 180.0f}, {{-1, 0, 0}, 270.0f}, {{1, 0, 0}, 90.0f}};
    for (const auto& t : turns) EXPECT_NEAR(eng::eulerAngles(eng::lookRotation(t.direction)).y, t.yaw, 1e-4f);
}

TEST_F(LevelEnvironmentTest, APropTakesItsFootprintOnlyWhereItIsFree) {
    auto& g = openFloor();
    g.SetOptions(options(1));
    g.transform().setPosition({100.0f, 0.0f, 50.0f});
    EnvironmentSpawner spawner(g);
    const auto& wide = prop("closet", {2, 1});

    // Turned 90 degrees: two cells along z ending at the spot, one along x.
    EnvironmentElement* placed = spawner.Spawn(&wide, {6, 0.5f, 9}, eng::euler(0, 90, 0));
    ASSERT_TRUE(placed);
    EXPECT_TRUE(g.exportMap(6, 9) & F::CELL_SPAWNED_GO);
    EXPECT_TRUE(g.exportMap(6, 8) & F::CELL_SPAWNED_GO);
    EXPECT_FALSE(g.exportMap(7, 9) & F::CELL_SPAWNED_GO);
    EXPECT_EQ(placed->debug_CheckedCordsPoint, glm::vec3(6, 0.5f, 9));
    EXPECT_EQ(placed->transform().position(), glm::vec3(106.0f, 0.5f, 59.0f));
    EXPECT_EQ(&placed->object().parent()->transform(), &g.environmentHolder->transform());

    EXPECT_FALSE(spawner.Spawn(&wide, {5, 0, 9}, eng::identityRotation()));  // onto the first one
    EXPECT_FALSE(spawner.Spawn(&wide, {19, 0, 5}, eng::identityRotation()));  // onto the outer ring
    g.exportMap(10, 10) = F::CELL_GLASS_V;
    EXPECT_FALSE(spawner.Spawn(&wide, {9, 0, 10}, eng::identityRotation()));
    g.exportMap(12, 12) = F::CELL_REMOVED_WALL;
    EXPECT_FALSE(spawner.Spawn(&wide, {12, 0, 12}, eng::identityRotation()));
    EXPECT_FALSE(spawner.Spawn(nullptr, {3, 0, 3}, eng::identityRotation()));
    EXPECT_EQ(spawned(g), 1);
}

TEST_F(LevelEnvironmentTest, DoorsCornersAndOpeningsKeepTheirSurroundingsFree) {
    auto& g = openFloor();
    g.endRoomDoorPos = 3;
    g.exportMap(10, 10) = F::CELL_WALL_CORNER | F::CELL_ROOM_WALL;
    g.exportMap(4, 15) = F::CELL_REMOVED_WALL;
    g.SetOptions(options(2));
    EnvironmentSpawner(g).StartGenerate();  // no props: only the marking
    auto freeKept = [&](int x, int y) { return (g.exportMap(x, y) & F::CELL_SPAWNED_GO) != 0; };
    // The entry at x = 3 + 2 * 4 - 1 = 10 on row 0, the exit at x = 14 on row 20: 5 x 5 blocks, inside only.
    for (int x = 8; x <= 12; ++x)
        for (int y = 1; y <= 2; ++y) EXPECT_TRUE(freeKept(x, y)) << x << "," << y;
    EXPECT_FALSE(freeKept(10, 3));
    EXPECT_FALSE(freeKept(10, 0));  // the ring is outside
    for (int x = 12; x <= 16; ++x) EXPECT_TRUE(freeKept(x, 18)) << x;
    for (int x = 9; x <= 11; ++x)
        for (int y = 9; y <= 11; ++y) {
            EXPECT_TRUE(freeKept(x, y));
            EXPECT_TRUE(freeKept(x - 6, y + 5));  // around the opening at (4, 15)
        }
    EXPECT_FALSE(freeKept(12, 10));
    EXPECT_FALSE(freeKept(8, 10));
}

TEST_F(LevelEnvironmentTest, ASmallRoomGetsNoCentrePropAndCostsNoDraws) {
    using P = EnvironmentElement::PositionType;
    int draws[2], tables[2], plants[2];
    for (int small : {0, 1}) {
        auto& g = openFloor();
        g.roomsList.emplace_back(1, 1, 3, 3, 3, 1, eng::Handle<LevelGenerator>(g));  // area 64
        g.enviromentData.enviroment = {eng::Handle<EnvironmentElement>(prop("table", {1, 1}, P::InCenterRoom)),
                                       eng::Handle<EnvironmentElement>(prop("plant", {1, 1}, P::NearWall))};
        g.enviromentData.roomAreaThresholdToSpawn = small ? 65 : 64;
        g.enviromentData.chanceToSpawnNearWall = 2;  // every wall try costs the same draws
        auto o = options(6);
        g.SetOptions(o);
        EnvironmentSpawner(g).StartGenerate();
        draws[small] = drawsSpent(6, o->random);
        tables[small] = spawned(g, "table");
        plants[small] = spawned(g, "plant");
        eng::destroyImmediate(*g.environmentHolder);
        eng::destroyImmediate(g.object());
    }
    EXPECT_EQ(draws[0] - draws[1], 4);  // the pick, the two offsets and the turn
    EXPECT_EQ(tables[0], 1);            // the centre (8, 8) +- 4 is free ground
    EXPECT_EQ(tables[1], 0);
    EXPECT_GT(plants[1], 0);  // its walls still got props
}

TEST_F(LevelEnvironmentTest, AnEmptyPropListPlacesNothingAndStillDrawsEachPick) {
    int draws[2];
    for (int empty : {0, 1}) {
        auto& g = openFloor();
        g.roomsList.emplace_back(1, 1, 3, 3, 3, 1, eng::Handle<LevelGenerator>(g));
        g.enviromentData.chanceToSpawnNearWall = 2;  // every wall try picks
        if (!empty) g.enviromentData.enviroment = {eng::Handle<EnvironmentElement>(prop("plant", {1, 1}))};
        auto o = options(7);
        g.SetOptions(o);
        EXPECT_NO_THROW(EnvironmentSpawner(g).StartGenerate());
        draws[empty] = drawsSpent(7, o->random);
        if (empty) {
            EXPECT_EQ(spawned(g), 0);
        }
        eng::destroyImmediate(*g.environmentHolder);
        eng::destroyImmediate(g.object());
    }
    // With nothing to place, the centre attempt ends after its pick (3 draws fewer); wall tries
    // draw their chance, pick and spot all the same.
    EXPECT_EQ(draws[0] - draws[1], 3);
}
