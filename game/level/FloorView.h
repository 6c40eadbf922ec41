#pragma once
// What a person needs to see of a generated floor, cell by cell: the kind of each fine-map cell,
// which room it lies in, the props' footprints and the elevators. The text map and the picture of
// the floor command are drawn from it.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/level/CellGrid.h"

namespace game {

class LevelGenerator;

enum class FloorCell : uint8_t { Floor, KeptFree, Wall, Corner, GlassV, GlassH, Opening, Prop, Entry, Exit };

struct FloorView {
    struct Prop {
        std::string key;
        glm::ivec2 corner{0};  // footprint corner: the footprint runs toward +x and -z
        glm::ivec2 size{1};
    };
    struct Room {
        glm::ivec2 min{0}, max{0};  // fine cells, max exclusive
    };

    CellGrid<FloorCell> cells;
    CellGrid<int32_t> room;  // index + 1 of the room a floor cell lies in, or 0
    CellGrid<int32_t> prop;  // index + 1 of the prop standing on a cell, or 0
    std::vector<Prop> props;
    std::vector<Room> rooms;
    std::vector<glm::ivec2> entryCells, exitCells;

    static FloorView Of(const LevelGenerator& generator);
};

} // namespace game
