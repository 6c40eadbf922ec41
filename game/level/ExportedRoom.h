#pragma once
// A generated room: its coarse rectangle (x2 and y2 exclusive) and its four walls, with its
// measures in fine-map cells. Guards take its centre as a world position.
#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "game/level/ExportedWall.h"

namespace game {

class LevelGenerator;

class ExportedRoom {
public:
    using WallSide = game::WallSide;

    ExportedRoom() = default;
    ExportedRoom(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t groundSpace_, int32_t wallSpace_,
                 eng::Handle<LevelGenerator> generator);

    int32_t rawX1 = 0, rawY1 = 0, rawX2 = 0, rawY2 = 0;
    int32_t groundSpace = 0;
    int32_t wallSpace = 0;
    eng::Handle<LevelGenerator> levelGenerator;
    // Top, Bottom, Left, Right.
    std::array<ExportedWall, 4> walls;

    int32_t left() const { return rawX1 * pitch(); }
    int32_t bottom() const { return rawY1 * pitch(); }
    int32_t right() const { return rawX2 * pitch(); }
    int32_t top() const { return rawY2 * pitch(); }
    int32_t width() const { return pitch() * (rawX2 - rawX1); }
    int32_t height() const { return pitch() * (rawY2 - rawY1); }
    int32_t area() const { return pitch() * pitch() * (rawX2 - rawX1) * (rawY2 - rawY1); }
    glm::ivec3 center() const {
        return {pitch() * (rawX1 + rawX2) / 2, 0, pitch() * (rawY1 + rawY2) / 2};
    }
    glm::ivec3 size() const { return {pitch() * (rawX2 - rawX1), 1, pitch() * (rawY2 - rawY1)}; }

private:
    int32_t pitch() const { return groundSpace + wallSpace; }
};

} // namespace game
