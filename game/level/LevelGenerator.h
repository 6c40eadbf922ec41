#pragma once
// The floor generator: turns one floor's seed into a building floor. A coarse grid of rooms and
// maze corridors is exported to a fine cell map of ground, walls, glass and openings; wall blocks,
// glass panes, props and the two elevators are then placed from it and the navigation mesh is
// rebuilt. Every choice is drawn from the floor's seeded generator in one fixed order, so the same
// options always give the same floor.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/SeededRandom.h"
#include "engine/data/FieldReader.h"
#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "game/level/CellGrid.h"
#include "game/level/Elevator.h"
#include "game/level/EnvironmentElement.h"
#include "game/level/ExportedRoom.h"
#include "game/level/ExportedWall.h"
#include "game/level/GenerateOptions.h"
#include "game/level/LevelFlags.h"

namespace game {

class LevelGenerator : public eng::Component, public LevelFlags {
public:
    // How props are spread over the floor.
    struct EnviromentSpawnData {
        std::vector<eng::Handle<EnvironmentElement>> enviroment;
        int32_t roomAreaThresholdToSpawn = 20;
        int32_t roomSpawnAttemptsCount = 1;
        int32_t wallSegmentLength = 3;
        float chanceToSpawnNearWall = 0.5f;

        template <class V>
        void describe(V& v) {
            v("enviroment", enviroment);
            v("roomAreaThresholdToSpawn", roomAreaThresholdToSpawn);
            v("roomSpawnAttemptsCount", roomSpawnAttemptsCount);
            v("wallSegmentLength", wallSegmentLength);
            v("chanceToSpawnNearWall", chanceToSpawnNearWall);
        }
    };

    // A designer value the generator cannot run with: the field and why.
    struct SettingsError {
        std::string field;
        std::string message;
    };

    // Limits that keep a floor's grids bounded.
    static constexpr int32_t kMaxMapSide = 256;
    static constexpr int32_t kMaxGroundSpace = 64;
    static constexpr int32_t kMaxWallSpace = 16;
    static constexpr int32_t kRoomAttempts = 500;

    // ---- designer fields ----
    eng::Handle<eng::Object> wallsHolder, roomsHolder, buildingTransform, environmentHolder;
    eng::Handle<eng::Object> wallPrefab, roomPrefab, glassPrefab, glassInternalPrefab, entryPrefab;
    int32_t mapWidth = 0;
    int32_t mapHeight = 0;
    int32_t groundSpace = 0;
    int32_t wallSpace = 1;
    // Ranges: width and height minimum inclusive, maximum exclusive; walls to break both inclusive.
    glm::ivec2 roomNormalWidth{0, 0};
    glm::ivec2 roomNormalHeight{0, 0};
    glm::ivec2 wallsToBreak{0, 0};
    glm::ivec2 cellsRemoveLimits{0, 0};
    int32_t minDestructibleWallLength = 2;
    double noRoomWallsBreakChance = 0.5;
    double individualWallsBreakChance = 1;
    double internalGlassWallChance = 0.5;
    EnviromentSpawnData enviromentData;
    bool breakWalls = false;
    bool makeWindows = false;
    bool showBrokenWalls = false;
    bool showNoRoomsWalls = false;
    bool showRooms = false;
    bool randSeed = false;
    int32_t debugSeed = 0;
    bool debugFlag = false;
    int32_t etaphDebug = 0;

    // ---- run-time state ----
    LevelMap rawMap;
    LevelMap exportMap;
    CellGrid<eng::Handle<eng::Object>> blocksMap;
    std::vector<ExportedRoom> roomsList;
    std::vector<ExportedWall> noRoomWalls;
    eng::Handle<Elevator> entryElevator;
    eng::Handle<Elevator> exitElevator;
    int32_t startRoomDoorPos = 0;
    std::optional<int32_t> endRoomDoorPos;
    std::vector<glm::ivec2> coordinatesStack;
    std::vector<std::vector<glm::ivec2>> areaStack;
    std::vector<glm::ivec2> areaStackTemp;
    int32_t markedCells = 0;

    // Builds the whole floor. Without options the seed is debugSeed, or a fresh one when randSeed is
    // set. The options' generator stays in use: the caller keeps drawing from it. Settings the
    // generator cannot run with are refused before anything changes (std::invalid_argument).
    void StartGenerate(std::shared_ptr<GenerateOptions> options = nullptr);

    const LevelMap& ExportedMap() const { return exportMap; }
    const std::vector<ExportedRoom>& RoomsList() const { return roomsList; }
    const std::vector<ExportedWall>& NoRoomWalls() const { return noRoomWalls; }
    // The floor's seeded generator (the options of the last StartGenerate).
    eng::SeededRandom& random() const;
    const std::shared_ptr<GenerateOptions>& options() const { return options_; }
    // Gives the stages a floor's options without a full StartGenerate (to drive one stage alone).
    void SetOptions(std::shared_ptr<GenerateOptions> options) { options_ = std::move(options); }

    // Rebuilds the navigation mesh of the surface on this object or above.
    void RebuildNav();

    // Inside the outermost ring of cells.
    static bool IsInsideMap(const LevelMap& map, int32_t x, int32_t y) {
        return x > 0 && x < map.Width() - 1 && y > 0 && y < map.Height() - 1;
    }
    void SetMapHeight(float value);
    void SetMapWidth(float value);
    void SetGroundSpace(float value);
    glm::vec3 GetPlayerSpawnPosition() const;
    // The floor inside the outer walls.
    eng::Bounds GetLevelBounds() const;
    // The door point of the entry (start) or exit elevator; none for the exit of a final floor.
    std::optional<glm::vec3> GetEntryPoint(bool start) const;

    // The first designer value the generator cannot run with, if any.
    std::optional<SettingsError> FindSettingsError() const;
    // The shortest wall longer than minDestructibleWallLength that the geometry can produce.
    int32_t ShortestBreakableWall() const;

    // ---- stages, in the order StartGenerate runs them ----
    void CreateRooms();
    void WriteOnArray(int32_t x, int32_t y, int32_t width, int32_t height);
    void GeneratePathWay();
    void CreateConnection();
    void UnifyArea(const std::vector<glm::ivec2>& area);
    void CutStartEndDoors(const GenerateOptions& options);
    void ExportMap();
    // The value of a junction block from the walls and floors found on its four sides (N, E, S,
    // W) and whether its coarse cell lies on a room's edge.
    static int32_t JunctionValue(const bool (&wall)[4], const bool (&ground)[4], bool roomEdge);
    void FindNoRoomWalls();
    void BreakRoomWalls();
    void BreakNoRoomWalls();
    void BreakIndividualWalls();
    void MakeGlassAndWindows();
    void SpawnWalls();
    void DrawNoRoomsWalls();
    void SpawnRooms();
    void SpawnElevators();

    // Cuts one hole into one wall; the cells listed for it (pillars included), or none.
    std::optional<std::vector<glm::ivec2>> RemoveCellsFromWall(ExportedWall& wall, std::string& debugText,
                                                               std::optional<int32_t> setValue = std::nullopt,
                                                               std::optional<glm::ivec2> customLimits = std::nullopt,
                                                               bool allowOutsideWalls = false,
                                                               bool allowDivideHoles = false,
                                                               bool preventHolesInclude = false);
    bool CanRemoveWallCell(const LevelMap& map, int32_t x, int32_t y, bool allowOutsideWalls) const;
    eng::Object* InstatiateWall(const eng::Object& prefab, int32_t x, int32_t y, float worldX, float worldZ,
                                float worldY);

    template <class V>
    void describe(V& v) {
        Component::describe(v);
        v("wallsHolder", wallsHolder);
        v("roomsHolder", roomsHolder);
        v("buildingTransform", buildingTransform);
        v("environmentHolder", environmentHolder);
        v("wallPrefab", wallPrefab);
        v("roomPrefab", roomPrefab);
        v("glassPrefab", glassPrefab);
        v("glassInternalPrefab", glassInternalPrefab);
        v("entryPrefab", entryPrefab);
        v("mapWidth", mapWidth);
        v("mapHeight", mapHeight);
        v("groundSpace", groundSpace);
        v("wallSpace", wallSpace);
        v("roomNormalWidth", roomNormalWidth);
        v("roomNormalHeight", roomNormalHeight);
        v("wallsToBreak", wallsToBreak);
        v("cellsRemoveLimits", cellsRemoveLimits);
        v("minDestructibleWallLength", minDestructibleWallLength);
        v("noRoomWallsBreakChance", noRoomWallsBreakChance);
        v("individualWallsBreakChance", individualWallsBreakChance);
        v("internalGlassWallChance", internalGlassWallChance);
        v("enviromentData", enviromentData);
        v("breakWalls", breakWalls);
        v("makeWindows", makeWindows);
        v("showBrokenWalls", showBrokenWalls);
        v("showNoRoomsWalls", showNoRoomsWalls);
        v("showRooms", showRooms);
        v("randSeed", randSeed);
        v("debugSeed", debugSeed);
        v("debugFlag", debugFlag);
        v("etaphDebug", etaphDebug);
        // Designer data is refused on load when the generator could not run with it.
        if constexpr (std::is_same_v<V, eng::FieldReader>) {
            if (auto error = FindSettingsError()) v.fail(error->field, error->message);
        }
    }

private:
    // With the debug stop, whether the stage guarded by limit n runs.
    bool StageRuns(int32_t n) const { return !debugFlag || etaphDebug > n; }
    void ClearHolders();
    void PlaceBuilding();
    bool Overlaps(int32_t x, int32_t y, int32_t width, int32_t height) const;
    bool FindPathStart(int32_t& scanFrom);

    std::shared_ptr<GenerateOptions> options_;
};

} // namespace game
