#pragma once
// Furnishes a generated floor with props: in room centres, along room walls and along corridor
// walls, on fine-map cells that are free, drawing every choice from the floor's seeded generator.
// It keeps the cells around the elevator doors, corners and openings free and marks each placed
// prop's footprint as taken.
#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "game/level/EnvironmentElement.h"
#include "game/level/ExportedWall.h"
#include "game/level/LevelFlags.h"

namespace game {

class LevelGenerator;

class EnvironmentSpawner {
public:
    // A cell with any of these cannot take a prop.
    static constexpr int32_t filledCellMask = LevelFlags::CELL_WALL_NORMAL | LevelFlags::CELL_WALL_CORNER |
                                              LevelFlags::CELL_WALL_INDIVIDUAL | LevelFlags::CELL_GLASS_V |
                                              LevelFlags::CELL_GLASS_H | LevelFlags::CELL_SPAWNED_GO |
                                              LevelFlags::CELL_REMOVED_WALL;
    // Cells whose neighbourhood stays free: corners and openings.
    static constexpr int32_t cornersCellMask = LevelFlags::CELL_WALL_CORNER | LevelFlags::CELL_REMOVED_WALL;
    static_assert(filledCellMask == 553856 && cornersCellMask == 524544);

    using Templates = std::vector<eng::Handle<EnvironmentElement>>;

    explicit EnvironmentSpawner(LevelGenerator& generator) : levelGenerator(generator) {}

    LevelGenerator& levelGenerator;

    void StartGenerate();

    // Places a copy of the template with its footprint corner at (x, z) turned by rotation, when the
    // footprint is free; the placed prop, or nullptr.
    EnvironmentElement* Spawn(const EnvironmentElement* prefab, glm::vec3 position, glm::quat rotation);
    bool CanSpawn(int32_t x, int32_t y, int32_t z, glm::ivec2 size) const;
    void MarkAsSpawned(int32_t x, int32_t y, int32_t z, glm::ivec2 size, bool checkOutside);

    // The footprint of a size (x along x, y along z) turned by yaw: corner and size.
    static void Footprint(glm::ivec2 gridSize, float yaw, int32_t x, int32_t z, glm::ivec2& corner, glm::ivec2& size);

private:
    void MarkEntriesFilled();
    void MarkCornersFilled();
    void SpawnAtRooms(const Templates& templates);
    void SpawnNearRoomsWalls(const Templates& templates);
    void SpawnNearNoRoomsWalls(const Templates& templates);
    void SpawnNearTheWall(const ExportedWall& wall, const Templates& templates);
};

} // namespace game
