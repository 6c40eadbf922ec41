// The floor's designer data: what the default set holds, and the values loading refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "LevelFixtures.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "engine/data/DataError.h"
#include "engine/physics/Collider.h"
#include "game/level/LevelLayers.h"

using namespace game;

// Loads real and altered copies of the floor's data, and checks the settings the generator tests
// at run time. Refusals take one path: expectRefused clears the engine and the temporary folder,
// loadChanged copies the data, edits one JSON file and loads it, and the caught DataError is
// compared by file, record and field. Tests of run-time settings instead take a generator from the
// fixture and change its fields directly. The engine and the data path are shared, so a case has
// to reset them before loading again.
class LevelDataTest : public leveltest::LevelTest {
protected:
    // data/level/ copied into the temporary folder, one file changed, then loaded.
    void loadChanged(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
        namespace fs = std::filesystem;
        // The recursive copy creates its target folder but not that folder's parent.
        fs::create_directories(dir / "data");
        // Without an overwrite option this throws on files that already exist, so a second load in
        // one test needs an emptied folder.
        fs::copy(fs::path(SPY_DATA_DIR) / "level", dir / "data" / "level", fs::copy_options::recursive);
        nlohmann::json j = nlohmann::json::parse(std::ifstream(dir / "data" / "level" / file));
        change(j);
        // The stream is a temporary: it closes and flushes at the end of this statement, before
        // Load reads the file.
        std::ofstream(dir / "data" / "level" / file) << j.dump(1);
        eng::Paths::setDataPath((dir / "data").string());
        LevelAssets::Load();
    }
    // Relies on the generator being the first component of the first template. The result refers
    // into the caller's document, so writing through it changes what loadChanged saves. A missing
    // key is inserted as null by operator[] instead of failing.
    static nlohmann::json& generatorFields(nlohmann::json& floor) { return floor["templates"][0]["components"][0]["fields"]; }

    // Loads with one file changed and expects a refusal naming the file, part of the record and the
    // field; with no field, expects the load to pass.
    void expectRefused(const std::string& changed, const std::function<void(nlohmann::json&)>& change,
                       const std::string& file, const std::string& record, const std::string& field) {
        // The cases loop inside one test, where the fixture is set up only once, so each case
        // first drops what the previous load left behind.
        eng::Engine::reset();
        std::filesystem::remove_all(dir);
        if (field.empty()) {
            EXPECT_NO_THROW(loadChanged(changed, change));
            return;
        }
        // Only DataError is caught; an exception of another type leaves the helper and fails the
        // whole test.
        try {
            loadChanged(changed, change);
            ADD_FAILURE() << "accepted";
        } catch (const eng::DataError& e) {
            EXPECT_EQ(e.file(), "level/" + file) << e.what();
            EXPECT_EQ(e.field(), field) << e.what();
            // Matched as a substring, so a case can give just a component name while the error
            // carries a longer path.
            EXPECT_NE(e.record().find(record), std::string::npos) << e.what();
        }
    }
};

TEST_F(LevelDataTest, DefaultFloorLoadsWithItsLayersAndGoalCarriers) {
    LevelGenerator& g = defaultFloor();
    EXPECT_EQ(g.mapWidth, 7);
    EXPECT_FALSE(g.FindSettingsError());
    ASSERT_TRUE(g.wallsHolder && g.environmentHolder && g.buildingTransform && g.roomsHolder);
    EXPECT_TRUE(g.wallsHolder->isChildOf(g.object()));  // the copy's own holders

    const struct {
        const eng::Object* prefab;
        int layer;
    } blocks[] = {{g.wallPrefab.get(), LevelLayers::kWalls},
                  {g.glassPrefab.get(), LevelLayers::kGlass},
                  {g.glassInternalPrefab.get(), LevelLayers::kGlass},
                  {g.buildingTransform.get(), LevelLayers::kGround}};
    for (const auto& b : blocks) {
        ASSERT_TRUE(b.prefab);
        EXPECT_EQ(b.prefab->layer(), b.layer) << b.prefab->name();
        EXPECT_TRUE(b.prefab->getComponent<eng::BoxCollider>()) << b.prefab->name();
    }
    ASSERT_TRUE(g.entryPrefab);
    EXPECT_TRUE(g.entryPrefab->getComponentInChildren<Elevator>(true));

    std::set<std::string> keys;
    for (const auto& t : g.enviromentData.enviroment) {
        ASSERT_TRUE(t);
        keys.insert(t->key);
        EXPECT_EQ(t->object().layer(), LevelLayers::kProps) << t->key;
        // The collider stays inside the footprint, which runs from the corner cell toward +x and -z.
        const auto* box = t->getComponent<eng::BoxCollider>();
        ASSERT_TRUE(box) << t->key;
        // A cell is one unit wide and the corner cell is centred on the prop's origin, so a
        // gridSize of 2 by 3 allows x from -0.5 to 1.5 and z from -2.5 to 0.5.
        const glm::vec3 lo = box->center() - box->size() * 0.5f, hi = box->center() + box->size() * 0.5f;
        EXPECT_GE(lo.x, -0.5f) << t->key;
        EXPECT_LE(hi.x, static_cast<float>(t->gridSize.x) - 0.5f) << t->key;
        EXPECT_LE(hi.z, 0.5f) << t->key;
        EXPECT_GE(lo.z, 0.5f - static_cast<float>(t->gridSize.y)) << t->key;
    }
    for (const char* goal : {"safe", "closet", "vending", "computer", "cooler"}) EXPECT_TRUE(keys.count(goal)) << goal;
}

TEST_F(LevelDataTest, ValuesTheGeneratorCannotRunWithAreRefusedOnLoad) {
    // The first three cases pin the hole's lower limit to the shortest breakable wall. With the
    // default data that is 3, so 4 is refused and 3 passes; once walls up to 3 stay uncut it rises
    // to 4, and the same limit of 4 passes.
    const struct {
        const char* name;
        const char* file;
        std::function<void(nlohmann::json&)> change;
        const char* field;  // empty: accepted
    } cases[] = {
        {"hole lower limit above the shortest breakable wall", "floor.json",
         [](nlohmann::json& j) { generatorFields(j)["cellsRemoveLimits"] = {4, 6}; }, "cellsRemoveLimits"},
        {"hole lower limit at the shortest breakable wall", "floor.json",
         [](nlohmann::json& j) { generatorFields(j)["cellsRemoveLimits"] = {3, 6}; }, ""},
        {"longer uncut walls raise the shortest breakable one", "floor.json",
         [](nlohmann::json& j) {
             generatorFields(j)["cellsRemoveLimits"] = {4, 6};
             generatorFields(j)["minDestructibleWallLength"] = 3;
         },
         ""},
        {"windows need walls of three", "floor.json",
         [](nlohmann::json& j) {
             // With strips of 2 and only lengths up to 1 left uncut, a wall of 2 becomes
             // breakable, one cell short of what a window needs.
             generatorFields(j)["groundSpace"] = 2;
             generatorFields(j)["minDestructibleWallLength"] = 1;
         },
         "minDestructibleWallLength"},
        {"empty rooms", "floor.json", [](nlohmann::json& j) { generatorFields(j)["roomNormalWidth"] = {0, 3}; },
         "roomNormalWidth"},
        {"reversed range", "floor.json", [](nlohmann::json& j) { generatorFields(j)["roomNormalHeight"] = {4, 3}; },
         "roomNormalHeight"},
        {"five walls of four", "floor.json", [](nlohmann::json& j) { generatorFields(j)["wallsToBreak"] = {1, 5}; },
         "wallsToBreak"},
        {"one column", "floor.json", [](nlohmann::json& j) { generatorFields(j)["mapWidth"] = 1; }, "mapWidth"},
        {"no walls", "floor.json", [](nlohmann::json& j) { generatorFields(j)["wallSpace"] = 0; }, "wallSpace"},
        {"a prop without a footprint", "props.json",
         [](nlohmann::json& j) { j["templates"][0]["components"][0]["fields"]["gridSize"] = {0, 1}; }, "gridSize"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first letter of the file picks the expected record, which works only while
        // floor.json and props.json are the files in the table.
        expectRefused(c.file, c.change, c.file, *c.file == 'f' ? "LevelGenerator" : "EnvironmentElement", c.field);
    }
}

TEST_F(LevelDataTest, ReferencesChancesAndShapesTheFloorCannotBeBuiltWithAreRefusedOnLoad) {
    using J = nlohmann::json;
    auto erase = [](const char* field) { return [field](J& j) { generatorFields(j).erase(field); }; };
    // The value is captured by copy because the closure runs long after this call has returned.
    auto set = [](const char* field, J value) { return [field, value](J& j) { generatorFields(j)[field] = value; }; };
    // The edited file and the blamed one are separate columns, because a fault can surface where
    // the template is referenced: an elevator without its component is reported in floor.json,
    // against entryPrefab.
    const struct {
        const char* name;
        const char* changed;
        std::function<void(J&)> change;
        const char* file;    // that the refusal names
        const char* record;  // part of the record it names
        const char* field;   // empty: accepted
    } cases[] = {
        {"a generator listed without fields", "floor.json",
         [](J& j) { j["templates"][0]["components"][0].erase("fields"); }, "floor.json", "LevelGenerator", "mapWidth"},
        {"no wall template", "floor.json", erase("wallPrefab"), "floor.json", "LevelGenerator", "wallPrefab"},
        {"no elevator template", "floor.json", erase("entryPrefab"), "floor.json", "LevelGenerator", "entryPrefab"},
        {"no props holder", "floor.json", erase("environmentHolder"), "floor.json", "LevelGenerator", "environmentHolder"},
        {"no floor plate", "floor.json", erase("buildingTransform"), "floor.json", "LevelGenerator", "buildingTransform"},
        {"no walls holder", "floor.json", erase("wallsHolder"), "floor.json", "LevelGenerator", "wallsHolder"},
        {"no glass with windows", "floor.json", erase("glassPrefab"), "floor.json", "LevelGenerator", "glassPrefab"},
        {"no glass and no windows", "floor.json",
         [](J& j) {
             // Glass is required only while windows are made, so both edits together pass where
             // the first alone is refused.
             generatorFields(j).erase("glassPrefab");
             generatorFields(j)["makeWindows"] = false;
         },
         "floor.json", "", ""},
        {"no inner glass: the outer pane serves", "floor.json", erase("glassInternalPrefab"), "floor.json", "", ""},
        {"no room boxes, shown", "floor.json",
         [](J& j) {
             generatorFields(j).erase("roomPrefab");
             generatorFields(j)["showRooms"] = true;
         },
         "floor.json", "LevelGenerator", "roomPrefab"},
        {"an empty prop reference", "floor.json",
         [](J& j) { generatorFields(j)["enviromentData"]["enviroment"][1] = nullptr; }, "floor.json", "LevelGenerator",
         "enviromentData.enviroment[1]"},
        {"a chance above 1", "floor.json", set("noRoomWallsBreakChance", 1.5), "floor.json", "LevelGenerator",
         "noRoomWallsBreakChance"},
        {"a chance below 0", "floor.json", set("internalGlassWallChance", -0.1), "floor.json", "LevelGenerator",
         "internalGlassWallChance"},
        {"chances of 0 and 1", "floor.json",
         [](J& j) {
             // Both ends of the range are legal, unlike the 1.5 and -0.1 above. They are written
             // as integers, so loading must also take whole numbers as chances.
             generatorFields(j)["individualWallsBreakChance"] = 0;
             generatorFields(j)["noRoomWallsBreakChance"] = 1;
         },
         "floor.json", "", ""},
        {"a prop chance above 1", "floor.json",
         [](J& j) { generatorFields(j)["enviromentData"]["chanceToSpawnNearWall"] = 2; }, "floor.json", "LevelGenerator",
         "enviromentData.chanceToSpawnNearWall"},
        {"walls two cells thick", "floor.json", set("wallSpace", 2), "floor.json", "LevelGenerator", "wallSpace"},
        {"a negative collider size", "blocks.json",
         [](J& j) { j["templates"][0]["components"][0]["fields"]["size"] = {1, -1, 1}; }, "blocks.json", "BoxCollider",
         "size"},
        {"a zero scale", "blocks.json", [](J& j) { j["templates"][0]["scale"] = {1, 0, 1}; }, "blocks.json", "WallBlock",
         "scale"},
        {"an elevator without its component", "elevator.json", [](J& j) { j["templates"][0].erase("components"); },
         "floor.json", "LevelGenerator", "entryPrefab"},
        {"an elevator without its spawn point", "elevator.json",
         [](J& j) {
             // The spawn point may sit deeper, in the cabin that carries the player.
             const auto drop = [](J& node, const auto& self) -> void {
                 // A leaf ends the recursion; reading its children through operator[] would add a
                 // null entry to the saved file.
                 if (!node.contains("children")) return;
                 auto& children = node["children"];
                 // Runs backwards because erase shifts the later elements, which have been visited
                 // by then, so no child is skipped.
                 for (size_t i = children.size(); i-- > 0;)
                     if (children[i]["name"] == "SpawnPoint") children.erase(i);
                     else self(children[i], self);
             };
             drop(j["templates"][0], drop);
         },
         // The elevator's own reference to it is refused first.
         "elevator.json", "Elevator/Elevator/Elevator", "spawnPoint"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(c.changed, c.change, c.file, c.record, c.field);
    }
}

TEST_F(LevelDataTest, ADataFileReplacedByAFolderIsNamed) {
    namespace fs = std::filesystem;
    // Set up by hand, since loadChanged would parse and rewrite the very file that becomes a
    // folder here.
    fs::create_directories(dir / "data");
    fs::copy(fs::path(SPY_DATA_DIR) / "level", dir / "data" / "level", fs::copy_options::recursive);
    fs::remove(dir / "data" / "level" / "props.json");
    fs::create_directories(dir / "data" / "level" / "props.json");
    eng::Paths::setDataPath((dir / "data").string());
    try {
        LevelAssets::Load();
        ADD_FAILURE() << "accepted";
    } catch (const eng::DataError& e) {
        EXPECT_EQ(e.file(), "level/props.json") << e.what();
    }
}

TEST_F(LevelDataTest, RunTimeSettingsAreCheckedBeforeAnythingChanges) {
    LevelGenerator& g = defaultFloor();
    g.StartGenerate(options(8));
    const LevelMap before = g.exportMap;
    const size_t blocks = g.wallsHolder->childCount();
    g.mapHeight = 0;
    // Seed 9 differs from the first run, so a call that stored its options or rebuilt the map
    // before checking would show in the comparisons below.
    EXPECT_THROW(g.StartGenerate(options(9)), std::invalid_argument);
    EXPECT_TRUE(log->contains("mapHeight"));
    EXPECT_EQ(g.exportMap, before);
    EXPECT_EQ(g.wallsHolder->childCount(), blocks);
    EXPECT_EQ(g.options()->seed, 8);

    // Rooms taller than a short floor simply never fit.
    g.mapHeight = 5;
    // The range reaches 9 on a map 5 high and is still no error; it only limits which rooms can be
    // placed.
    g.roomNormalHeight = {4, 9};
    EXPECT_NO_THROW(g.StartGenerate(options(9)));
    for (const ExportedRoom& r : g.roomsList) EXPECT_LE(r.rawY2, 5);
}

TEST_F(LevelDataTest, WithoutOptionsTheDebugSeedOrAFreshOneIsUsed) {
    LevelGenerator& g = defaultFloor();
    g.debugSeed = 1234;
    g.StartGenerate();
    EXPECT_EQ(g.options()->seed, 1234);
    EXPECT_FALSE(g.options()->isFinalFloor);
    EXPECT_TRUE(log->contains("StartGenerate seed: 1234, floor: 0 "));

    // Seeding, drawing once and seeding again rewinds the sequence, so the generator's own draw
    // must give the number held in fresh. This holds only while that draw is the first one
    // StartGenerate takes from the sequence.
    eng::Random::instance().seedFreshSequence(5);
    const int32_t fresh = eng::Random::instance().fresh().next();
    eng::Random::instance().seedFreshSequence(5);
    g.randSeed = true;
    g.StartGenerate();
    EXPECT_EQ(g.options()->seed, fresh);
    // The drawn seed is written back, so the same floor can be built again with randSeed off.
    EXPECT_EQ(g.debugSeed, fresh);

    // randSeed is still on, so this also shows that options passed in win over it.
    g.StartGenerate(options(3, true, 4));
    EXPECT_TRUE(log->contains("StartGenerate seed: 3, floor: 4 (Final)"));
}

TEST_F(LevelDataTest, ShortestBreakableWallFromTheGeometry) {
    // Corridor walls are strips (ground long) and junction blocks (wall wide) in a row; a thick
    // strip also shows runs of its thickness across it.
    const struct {
        // The answer is the shortest run longer than uncut. With ground 3 and wall 1 the runs
        // include 3, 4, 5 (1 + 3 + 1) and 7 (3 + 1 + 3), so uncut 4 gives 5, and uncut 5 gives 7
        // because no run is 6 long. A thickness of one cell is not counted, hence 3 even for uncut
        // -4. INT32_MAX means that no wall is long enough.
        int ground, wall, uncut, shortest;
    } cases[] = {{3, 1, 2, 3},  {3, 1, 3, 4},  {3, 1, 4, 5},           {3, 1, 5, 7},
                 {3, 1, -4, 3}, {2, 2, 1, 2},  {2, 2, 2, 4},           {5, 3, 1, 3},
                 {3, 1, 100000, INT32_MAX}};
    for (const auto& c : cases) {
        auto& g = bare();
        g.groundSpace = c.ground;
        g.wallSpace = c.wall;
        g.minDestructibleWallLength = c.uncut;
        EXPECT_EQ(g.ShortestBreakableWall(), c.shortest) << c.ground << " " << c.wall << " " << c.uncut;
    }
}
