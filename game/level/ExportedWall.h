#pragma once
// A straight run of fine-map cells from (x1, y1) to (x2, y2): a side of a room or a corridor wall.
// It reads the generator's fine map to answer whether it is broken until that is set.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/scene/Handle.h"

namespace game {

class LevelGenerator;

// The side of a room a wall lies on; NoSide for corridor walls.
enum class WallSide : int32_t { Top = 0, Bottom = 1, Left = 2, Right = 3, NoSide = 4 };
const char* toString(WallSide side);

class ExportedWall {
public:
    ExportedWall() = default;
    ExportedWall(int32_t x1_, int32_t y1_, int32_t x2_, int32_t y2_, eng::Handle<LevelGenerator> generator,
                 WallSide side)
        : x1(x1_), y1(y1_), x2(x2_), y2(y2_), levelGenerator(std::move(generator)), side_(side) {}

    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    eng::Handle<LevelGenerator> levelGenerator;

    bool isVertical() const { return x1 == x2; }
    int32_t length() const { return isVertical() ? y2 - y1 : x2 - x1; }
    std::pair<glm::ivec2, glm::ivec2> points() const { return {{x1, y1}, {x2, y2}}; }

    // The stored side; a corridor wall answers Top when horizontal, and Right on the map's last
    // column or Left elsewhere when vertical.
    WallSide type() const;
    void setType(WallSide side) { side_ = side; }

    // Once set, the value set; before, whether a cell of the run is empty or cut open.
    bool isBroken() const;
    void setIsBroken(bool broken) { broken_ = broken; }

    // On the map's outer edge.
    bool isOutsideWall() const;

    friend bool operator==(const ExportedWall& a, const ExportedWall& b) {
        return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
    }

private:
    WallSide side_ = WallSide::NoSide;
    std::optional<bool> broken_;
};

} // namespace game

template <>
struct std::hash<game::ExportedWall> {
    size_t operator()(const game::ExportedWall& w) const noexcept {
        size_t h = std::hash<int32_t>{}(w.x1);
        for (int32_t v : {w.y1, w.x2, w.y2}) h = h * 31 + std::hash<int32_t>{}(v);
        return h;
    }
};
