// What a floor's designer data must hold beyond its numbers: the holders and templates that the
// generator and the placement build with, chances that are chances, and walls one cell thick. A
// missing wall template, for one, would build a floor whose navigation runs through the walls.
#include <optional>
#include <string>

#include "engine/data/DataChecks.h"
#include "game/level/Elevator.h"
#include "game/level/LevelGenerator.h"

namespace game {

namespace {

using eng::DataProblem;

constexpr const char* kSpawnPointChild = "SpawnPoint";

bool HasChild(const eng::Object& o, const std::string& name) {
    for (const auto& child : o.children())
        if (child->name() == name || HasChild(*child, name)) return true;
    return false;
}

std::optional<DataProblem> CheckReferences(const LevelGenerator& g) {
    const struct {
        const char* field;
        bool set;
        bool needed;
        const char* why;
    } references[] = {
        {"wallsHolder", static_cast<bool>(g.wallsHolder), true, "the wall blocks and panes are placed under it"},
        {"buildingTransform", static_cast<bool>(g.buildingTransform), true, "it is the floor plate units walk on"},
        {"environmentHolder", static_cast<bool>(g.environmentHolder), true, "the props and elevators are placed under it"},
        {"wallPrefab", static_cast<bool>(g.wallPrefab), true, "without it the floor has no walls"},
        {"entryPrefab", static_cast<bool>(g.entryPrefab), true, "both elevators are made from it"},
        {"glassPrefab", static_cast<bool>(g.glassPrefab), g.makeWindows, "windows are made from it"},
        {"roomsHolder", static_cast<bool>(g.roomsHolder), g.showRooms, "the room boxes are placed under it"},
        {"roomPrefab", static_cast<bool>(g.roomPrefab), g.showRooms, "the room boxes are made from it"},
    };
    for (const auto& r : references)
        if (r.needed && !r.set) return DataProblem{r.field, std::string("a template reference is required: ") + r.why};
    const auto& props = g.enviromentData.enviroment;
    for (size_t i = 0; i < props.size(); ++i)
        if (!props[i])
            return DataProblem{"enviromentData.enviroment[" + std::to_string(i) + "]", "a prop template reference is required"};
    return std::nullopt;
}

std::optional<DataProblem> CheckElevator(const eng::Object& elevator) {
    if (!elevator.getComponentInChildren<Elevator>(true))
        return DataProblem{"entryPrefab", "the elevator template '" + elevator.name() + "' has no Elevator component"};
    if (!HasChild(elevator, kSpawnPointChild))
        return DataProblem{"entryPrefab", "the elevator template '" + elevator.name() + "' has no child '" +
                                              kSpawnPointChild + "' where the arriving player is put"};
    return std::nullopt;
}

std::optional<DataProblem> CheckValues(const LevelGenerator& g) {
    const struct {
        const char* field;
        double chance;
    } chances[] = {{"noRoomWallsBreakChance", g.noRoomWallsBreakChance},
                   {"individualWallsBreakChance", g.individualWallsBreakChance},
                   {"internalGlassWallChance", g.internalGlassWallChance},
                   {"enviromentData.chanceToSpawnNearWall", g.enviromentData.chanceToSpawnNearWall}};
    for (const auto& c : chances)
        if (!(c.chance >= 0.0 && c.chance <= 1.0)) return DataProblem{c.field, "a chance must be from 0 to 1"};
    // The hole cutting and glazing of walls take one row of cells for a wall: thicker walls would be
    // cut through on one row only and leave the rest standing.
    if (g.wallSpace != 1) return DataProblem{"wallSpace", "must be 1: walls are cut and glazed one cell thick"};
    return std::nullopt;
}

std::optional<DataProblem> CheckFloor(const LevelGenerator& g) {
    // Also for a generator listed without fields, which its field reading never checked.
    if (auto error = g.FindSettingsError()) return DataProblem{error->field, error->message};
    if (auto problem = CheckReferences(g)) return problem;
    if (auto problem = CheckElevator(*g.entryPrefab)) return problem;
    return CheckValues(g);
}

} // namespace

ENG_REGISTER_DATA_CHECK(LevelGenerator, &CheckFloor);

} // namespace game
