/*
 * Fills free cells of the generator's fine map with props, in passes that share one grid and one
 * random stream. Areas around entries, corners and openings are flagged first; then room centres,
 * room walls and corridor walls are served, so an earlier pass takes cells from a later one. The
 * passes draw a template, a spot and a turn and hand them to Spawn, which tests the turned
 * footprint, creates the copy and flags its cells. Adding, dropping or reordering draws changes
 * the layout a seed gives.
 */
#include "game/level/EnvironmentSpawner.h"

#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Numeric.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Scene.h"
#include "game/core/UtilsHelper.h"
#include "game/level/LevelGenerator.h"

namespace game {

namespace {

using Templates = EnvironmentSpawner::Templates;

// Returns the whole input when no template passes, so the filter is a preference: a set without
// near-wall props still furnishes walls. That fallback can include handles that yield null, so
// callers check after drawing.
Templates select(const Templates& all, bool (EnvironmentElement::*a)() const,
                 bool (EnvironmentElement::*b)() const = nullptr) {
    Templates out;
    for (const auto& t : all)
        if (const EnvironmentElement* e = t.get(); e && (e->*a)() && (!b || (e->*b)())) out.push_back(t);
    return out.empty() ? all : out;
}

// The height a template stands at.
float ownHeight(const EnvironmentElement& prefab) { return prefab.transform().localPosition().y; }

} // namespace

void EnvironmentSpawner::StartGenerate() {
    const Templates& all = levelGenerator.enviromentData.enviroment;
    MarkEntriesFilled();
    MarkCornersFilled();
    SpawnAtRooms(all);
    SpawnNearRoomsWalls(all);
    SpawnNearNoRoomsWalls(all);
}

void EnvironmentSpawner::MarkEntriesFilled() {
    // The square spans a ground stretch with a wall on both sides. With groundSpace 3 and
    // wallSpace 1, d is 5, and an entry at (10, 20) reserves x 8 to 12, z 22 to 18.
    const int32_t d = levelGenerator.groundSpace + 2 * levelGenerator.wallSpace;
    for (bool start : {true, false}) {
        const auto point = levelGenerator.GetEntryPoint(start);
        if (!point) continue;
        const int32_t x = eng::truncToInt32(point->x), z = eng::truncToInt32(point->z);
        MarkAsSpawned(x + (-d / 2), 0, z + d / 2, {d, d}, true);
    }
}

// Reserves the 3 by 3 block around each match, clipped at the map's edge. Flagging while scanning
// does not spread, because the flag written is not in cornersCellMask.
void EnvironmentSpawner::MarkCornersFilled() {
    LevelMap& map = levelGenerator.exportMap;
    for (int32_t x = 0; x < map.Width(); ++x)
        for (int32_t y = 0; y < map.Height(); ++y)
            if (map(x, y) & cornersCellMask) MarkAsSpawned(x - 1, 0, y + 1, {3, 3}, true);
}

void EnvironmentSpawner::SpawnAtRooms(const Templates& templates) {
    const Templates candidates =
        select(templates, &EnvironmentElement::isAvailableInRoom, &EnvironmentElement::isAvailableInRoomCenter);
    // Axis directions keep the yaw at quarter turns, the only turns Footprint handles.
    static const std::array<glm::vec3, 4> kDirections{
        {{0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, -1.0f}, {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}}};
    eng::SeededRandom& r = levelGenerator.random();
    const auto& data = levelGenerator.enviromentData;
    for (const ExportedRoom& room : levelGenerator.roomsList)
        for (int32_t attempt = 0; attempt < data.roomSpawnAttemptsCount; ++attempt) {
            if (room.area() < data.roomAreaThresholdToSpawn) continue;
            const EnvironmentElement* prefab = UtilsHelper::Random(candidates, r).get();
            if (!prefab) continue;
            const int32_t hx = room.size().x / 2, hz = room.size().z / 2;
            // Offsets reach up to half the room, so a spot can land on a taken cell; Spawn then
            // refuses it and the attempt is spent.
            const int32_t dx = r.next(-hx, hx);
            const int32_t dz = r.next(-hz, hz);
            const glm::vec3 direction = kDirections[static_cast<size_t>(r.next(0, 4))];
            const glm::ivec3 c = room.center();
            Spawn(prefab,
                  {static_cast<float>(c.x + dx), static_cast<float>(c.y) + ownHeight(*prefab),
                   static_cast<float>(c.z + dz)},
                  eng::lookRotation(direction));
        }
}

void EnvironmentSpawner::SpawnNearRoomsWalls(const Templates& templates) {
    const Templates candidates = select(templates, &EnvironmentElement::isAvailableInRoom);
    for (const ExportedRoom& room : levelGenerator.roomsList)
        for (const ExportedWall& wall : room.walls) SpawnNearTheWall(wall, candidates);
}

void EnvironmentSpawner::SpawnNearNoRoomsWalls(const Templates& templates) {
    const Templates candidates = select(templates, &EnvironmentElement::isAvailableInHall);
    eng::Log::info("Spawn near corridor walls: " + std::to_string(candidates.size()) + " props, " +
                   std::to_string(levelGenerator.noRoomWalls.size()) + " walls");
    for (const ExportedWall& wall : levelGenerator.noRoomWalls) SpawnNearTheWall(wall, candidates);
}

void EnvironmentSpawner::SpawnNearTheWall(const ExportedWall& wall, const Templates& templates) {
    const Templates near = select(templates, &EnvironmentElement::isAvailableNearWall);
    eng::SeededRandom& r = levelGenerator.random();
    const int32_t segment = levelGenerator.enviromentData.wallSegmentLength;
    // A longer wall gets more tries: length 10 with segment 4 gives 10 / 4 + 1 = 3. A segment of 0
    // means one try and avoids the division.
    const int32_t tries = segment == 0 ? 1 : wall.length() / segment + 1;
    const double chance = levelGenerator.enviromentData.chanceToSpawnNearWall;
    for (int32_t t = 0; t < tries; ++t) {
        if (r.nextDouble() > chance) continue;
        const EnvironmentElement* prefab = UtilsHelper::Random(near, r).get();
        const int32_t a = r.next(wall.x1, wall.x2);
        const int32_t b = r.next(wall.y1, wall.y2);
        glm::ivec2 spot;
        float yaw = 0.0f;
        // Each case steps one cell off the wall and picks a yaw to match: Top keeps yaw 0, whose
        // footprint grows toward -z, and Right uses 90, which grows toward -x. The default is
        // Right, since type() does not return NoSide.
        switch (wall.type()) {
        case WallSide::Top:
            spot = {a, b - 1};
            break;
        case WallSide::Bottom:
            spot = {a + 1, b + 1};
            yaw = 180.0f;
            break;
        case WallSide::Left:
            spot = {a + 1, b};
            yaw = -90.0f;
            break;
        default:
            spot = {a - 1, b};
            yaw = 90.0f;
            break;
        }
        // Checked after the position draws, so a null template consumes the same random numbers
        // here as a live one.
        if (!prefab) continue;
        Spawn(prefab, {static_cast<float>(spot.x), ownHeight(*prefab), static_cast<float>(spot.y)},
              eng::euler(0.0f, yaw, 0.0f));
    }
}

// The given cell is the pivot; the corner moves so that it stays at the lowest x and highest z.
// Size 3 by 2 at (10, 20): yaw 0 covers x 10 to 12, z 20 to 19; yaw 90 gives corner (9, 20), size
// 2 by 3; yaw 180 gives corner (8, 21). A yaw other than 90, 180 or 270 counts as unturned.
void EnvironmentSpawner::Footprint(glm::ivec2 gridSize, float yaw, int32_t x, int32_t z, glm::ivec2& corner,
                                   glm::ivec2& size) {
    const int32_t w = gridSize.x, h = gridSize.y;
    if (eng::approximately(yaw, 90.0f)) {
        size = {h, w};
        corner = {x - (h - 1), z};
    } else if (eng::approximately(yaw, 180.0f)) {
        size = {w, h};
        corner = {x - (w - 1), z + (h - 1)};
    } else if (eng::approximately(yaw, 270.0f)) {
        size = {h, w};
        corner = {x, z + (w - 1)};
    } else {
        size = {w, h};
        corner = {x, z};
    }
}

EnvironmentElement* EnvironmentSpawner::Spawn(const EnvironmentElement* prefab, glm::vec3 position,
                                              glm::quat rotation) {
    if (!prefab) return nullptr;
    const float yaw = eng::eulerAngles(rotation).y;
    glm::ivec2 corner, size;
    // The footprint is tested in map cells; the generator's world position is added only for the
    // copy.
    Footprint(prefab->gridSize, yaw, eng::truncToInt32(position.x), eng::truncToInt32(position.z), corner, size);
    if (!CanSpawn(corner.x, 0, corner.y, size)) return nullptr;
    eng::Object* holder = levelGenerator.environmentHolder.get();
    EnvironmentElement& prop =
        eng::instantiate(*prefab, position + levelGenerator.transform().position(), rotation, holder);
    prop.debug_CheckedCordsPoint = glm::vec3(static_cast<float>(corner.x), position.y, static_cast<float>(corner.y));
    MarkAsSpawned(corner.x, 0, corner.y, size, false);
    return &prop;
}

// Cells outside the map count as taken, so a footprint that passes lies wholly inside.
// MarkAsSpawned walks the same cells, z downward.
bool EnvironmentSpawner::CanSpawn(int32_t x, int32_t, int32_t z, glm::ivec2 size) const {
    const LevelMap& map = levelGenerator.exportMap;
    for (int32_t i = 0; i < size.x; ++i)
        for (int32_t j = 0; j < size.y; ++j) {
            const int32_t cx = x + i, cz = z - j;
            if (!LevelGenerator::IsInsideMap(map, cx, cz)) return false;
            if (map(cx, cz) & filledCellMask) return false;
        }
    return true;
}

void EnvironmentSpawner::MarkAsSpawned(int32_t x, int32_t, int32_t z, glm::ivec2 size, bool checkOutside) {
    LevelMap& map = levelGenerator.exportMap;
    for (int32_t i = 0; i < size.x; ++i)
        for (int32_t j = 0; j < size.y; ++j) {
            const int32_t cx = x + i, cz = z - j;
            if (checkOutside && !LevelGenerator::IsInsideMap(map, cx, cz)) continue;
            // Only placed footprints reach here unchecked, and those lie inside.
            if (map.Contains(cx, cz)) map(cx, cz) |= LevelFlags::CELL_SPAWNED_GO;
        }
}

} // namespace game
