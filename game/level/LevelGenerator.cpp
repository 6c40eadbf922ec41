/*
 * Runs one floor from the settings check to the navigation rebuild, and answers where its doors,
 * spawn point and bounds lie. StartGenerate refuses bad settings first, then stores the options,
 * empties the previous floor and calls the stages in a fixed order. The stages pass data through
 * shared members: rawMap holds the coarse grid, exportMap the fine cells made from it, and
 * blocksMap the objects placed on those cells. Seeded draws go through random(), so adding,
 * dropping or reordering one changes what later stages get from the same seed. The position
 * queries rebuild world coordinates from the walls holder and the cell sizes, so they describe the
 * last generated floor only while those fields stay unchanged.
 */
#include "game/level/LevelGenerator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Numeric.h"
#include "engine/core/Random.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "game/level/EnvironmentSpawner.h"

namespace game {

ENG_REGISTER_COMPONENT(LevelGenerator);

// The generator belongs to the options and is shared with the caller, so a stage run alone needs
// SetOptions first, or this throws.
eng::SeededRandom& LevelGenerator::random() const {
    if (!options_) throw std::logic_error("LevelGenerator: no floor has been generated");
    return options_->random;
}

void LevelGenerator::StartGenerate(std::shared_ptr<GenerateOptions> options) {
    // Checked before any member is touched, so a refused call leaves the previous floor standing.
    if (auto error = FindSettingsError()) {
        const std::string text = "LevelGenerator: cannot generate, " + error->field + ": " + error->message;
        eng::Log::error(text);
        throw std::invalid_argument(text);
    }
    // 1. Options.
    if (!options) {
        // The fresh seed is written back to debugSeed, so the same floor can be built again by
        // switching randSeed off.
        if (randSeed) debugSeed = eng::Random::instance().fresh().next();
        options = std::make_shared<GenerateOptions>(debugSeed);
    }
    eng::Log::info(eng::format("StartGenerate seed: {0}, floor: {1} ", options->seed, options->floor) +
                   (options->isFinalFloor ? "(Final)" : ""));
    // Must come before the stages, since random() reads options_.
    options_ = std::move(options);

    // 2-5. A clean slate.
    ClearHolders();
    markedCells = 0;
    const int32_t pitch = groundSpace + wallSpace;
    // One leading wall strip, then ground plus wall for each coarse cell: mapWidth 10, groundSpace
    // 4 and wallSpace 1 give 1 + 10 * 5 = 51 columns.
    exportMap.Reset(wallSpace + mapWidth * pitch, wallSpace + mapHeight * pitch);
    blocksMap.Reset(exportMap.Width(), exportMap.Height());
    rawMap.Reset(mapWidth, mapHeight);
    PlaceBuilding();
    roomsList.clear();
    coordinatesStack.clear();
    areaStack.clear();
    areaStackTemp.clear();

    // 6-10. Coarse grid, then the fine map.
    CreateRooms();
    // With debugFlag set and etaphDebug 2, paths and connections run, while doors, openings, glass
    // and props are left out. The export and the wall blocks do not depend on the stop.
    if (StageRuns(0)) GeneratePathWay();
    if (StageRuns(1)) CreateConnection();
    if (StageRuns(3)) CutStartEndDoors(*options_);
    ExportMap();

    // 11. Openings and glass.
    if (StageRuns(4)) {
        // Needed even when breakWalls is off, because MakeGlassAndWindows also reads noRoomWalls.
        FindNoRoomWalls();
        if (breakWalls) {
            BreakRoomWalls();
            BreakNoRoomWalls();
        }
        BreakIndividualWalls();
        if (makeWindows && StageRuns(5)) MakeGlassAndWindows();
    }

    // 12. Blocks and debug drawing.
    SpawnWalls();
    // Has to follow SpawnWalls: it tints blocks already recorded in blocksMap.
    if (showNoRoomsWalls) DrawNoRoomsWalls();
    if (showRooms) SpawnRooms();

    // 13. Props and elevators.
    if (StageRuns(6)) {
        EnvironmentSpawner spawner(*this);
        spawner.StartGenerate();
        SpawnElevators();
    }

    // 14.
    RebuildNav();
}

// The fraction is dropped, so 12.9 becomes 12. The range is not checked until the next
// StartGenerate.
void LevelGenerator::SetMapHeight(float value) { mapHeight = eng::truncToInt32(value); }
void LevelGenerator::SetMapWidth(float value) { mapWidth = eng::truncToInt32(value); }
void LevelGenerator::SetGroundSpace(float value) { groundSpace = eng::truncToInt32(value); }

namespace {
glm::vec3 holderPosition(const eng::Handle<eng::Object>& holder) {
    const eng::Object* o = holder.get();
    return o ? o->transform().position() : glm::vec3(0.0f);
}
} // namespace

// With groundSpace 4, wallSpace 1 and door column 3, the x offset is 4 + 3 * 5 - 1 = 18. The z is
// the holder's own, which is map row 0, the row of the entry door.
glm::vec3 LevelGenerator::GetPlayerSpawnPosition() const {
    const glm::vec3 h = holderPosition(wallsHolder);
    const int32_t pitch = groundSpace + wallSpace;
    return {h.x + static_cast<float>(groundSpace + startRoomDoorPos * pitch - wallSpace), 0.0f, h.z};
}

// Blocks are centred on whole coordinates, which the integer halving relies on. For 51 columns,
// wallSpace 1 and a holder at 0, minX is 1 and maxX 50: the centre is 25 and the half width 24.5,
// covering cells 1 to 49 edge to edge.
eng::Bounds LevelGenerator::GetLevelBounds() const {
    const glm::vec3 h = holderPosition(wallsHolder);
    const int32_t hx = eng::truncToInt32(h.x);
    const int32_t hz = eng::truncToInt32(h.z);
    const int32_t minX = hx + wallSpace, maxX = hx + exportMap.Width() - wallSpace;
    const int32_t minZ = hz + wallSpace, maxZ = hz + exportMap.Height() - wallSpace;
    eng::Bounds b;
    b.center = {static_cast<float>((minX + maxX) / 2), 0.0f, static_cast<float>((minZ + maxZ) / 2)};
    b.extents = {static_cast<float>(maxX - minX) * 0.5f, 2.5f, static_cast<float>(maxZ - minZ) * 0.5f};
    return b;
}

std::optional<glm::vec3> LevelGenerator::GetEntryPoint(bool start) const {
    const std::optional<int32_t> door = start ? std::optional<int32_t>(startRoomDoorPos) : endRoomDoorPos;
    if (!door) return std::nullopt;
    const glm::vec3 h = holderPosition(wallsHolder);
    const int32_t pitch = groundSpace + wallSpace;
    return glm::vec3(h.x + static_cast<float>(groundSpace + *door * pitch - wallSpace), 0.0f,
                     h.z + static_cast<float>(start ? 0 : exportMap.Height() - 1));
}

// Example with groundSpace 4, wallSpace 1 and limit 5: one strip gives 4, 5 or 6 cells for 0, 1 or
// 2 junction blocks, and two strips give at least 9, so the result is 6.
int32_t LevelGenerator::ShortestBreakableWall() const {
    // Corridor walls are whole strips (groundSpace long) and junction blocks (wallSpace wide) in a
    // row, alternating; a thick strip also shows wallSpace-long runs across it. Room sides are
    // whole numbers of pitches, which the same sums cover.
    const int64_t g = groundSpace, w = wallSpace, limit = minDestructibleWallLength;
    int64_t best = INT64_MAX;
    if (w >= 2 && w > limit) best = w;
    // A run holds at most one strip per coarse cell along the map's side.
    const int64_t maxStrips = std::clamp<int64_t>(limit + 1, 1, kMaxMapSide);
    // A strip is at least one cell long, so limit + 1 strips already exceed the limit and more
    // could not give a shorter wall.
    for (int64_t strips = 1; strips <= maxStrips; ++strips)
        for (int64_t blocks = std::max<int64_t>(0, strips - 1); blocks <= strips + 1; ++blocks) {
            const int64_t length = strips * g + blocks * w;
            if (length > limit) best = std::min(best, length);
        }
    // When no length exceeds the limit the result is INT32_MAX, which lets the checks against it
    // pass.
    return static_cast<int32_t>(std::min<int64_t>(best, INT32_MAX));
}

// Reports the first failure only. The map and cell sizes are checked before ShortestBreakableWall
// is used, so its sums work on bounded values.
std::optional<LevelGenerator::SettingsError> LevelGenerator::FindSettingsError() const {
    auto range = [](int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; };
    auto span = [](int32_t lo, int32_t hi) { return std::to_string(lo) + " to " + std::to_string(hi); };
    if (!range(mapWidth, 2, kMaxMapSide)) return SettingsError{"mapWidth", "must be " + span(2, kMaxMapSide)};
    if (!range(mapHeight, 1, kMaxMapSide)) return SettingsError{"mapHeight", "must be " + span(1, kMaxMapSide)};
    if (!range(groundSpace, 1, kMaxGroundSpace))
        return SettingsError{"groundSpace", "must be " + span(1, kMaxGroundSpace)};
    if (!range(wallSpace, 1, kMaxWallSpace)) return SettingsError{"wallSpace", "must be " + span(1, kMaxWallSpace)};
    for (auto [name, r] : {std::pair{"roomNormalWidth", roomNormalWidth}, std::pair{"roomNormalHeight", roomNormalHeight}}) {
        if (r.x < 1) return SettingsError{name, "the smallest room must be at least 1 cell"};
        if (r.x > r.y) return SettingsError{name, "the minimum is above the maximum"};
    }
    if (wallsToBreak.x < 0 || wallsToBreak.x > wallsToBreak.y || wallsToBreak.y > 4)
        return SettingsError{"wallsToBreak", "must be a range within 0 to 4 (a room has four walls)"};
    if (breakWalls && cellsRemoveLimits.x > ShortestBreakableWall())
        return SettingsError{"cellsRemoveLimits",
                             "the lower limit " + std::to_string(cellsRemoveLimits.x) +
                                 " is above the shortest breakable wall (" + std::to_string(ShortestBreakableWall()) +
                                 " cells, walls of minDestructibleWallLength " +
                                 std::to_string(minDestructibleWallLength) + " or less are never cut)"};
    // The 3 matches the lower limit that MakeGlassAndWindows asks for in outer walls; change the
    // two together.
    if (makeWindows && ShortestBreakableWall() < 3)
        return SettingsError{"minDestructibleWallLength",
                             "windows need every wall longer than it to be at least 3 cells; the shortest is " +
                                 std::to_string(ShortestBreakableWall())};
    return std::nullopt;
}

// Destroys every child of the three holders, so nothing permanent may be parented there. Immediate
// destruction keeps old objects from lingering beside the new floor.
void LevelGenerator::ClearHolders() {
    for (const auto* holder : {&wallsHolder, &roomsHolder, &environmentHolder}) {
        if (eng::Object* o = holder->get()) eng::destroyChildrenImmediate(*o);
    }
    entryElevator = nullptr;
    exitElevator = nullptr;
}

// Reads the bounds, so exportMap must already have its new size. For 51 columns and wallSpace 1
// the x scale is 49 + 2.2 = 51.2, just past the outer walls.
void LevelGenerator::PlaceBuilding() {
    eng::Object* plate = buildingTransform.get();
    if (!plate) return;
    const eng::Bounds b = GetLevelBounds();
    const float margin = static_cast<float>(wallSpace) + 1.2f;
    plate->transform().setPosition(b.center);
    plate->transform().setLocalScale({2.0f * b.extents.x + margin, 1.0f, 2.0f * b.extents.z + margin});
}

} // namespace game
