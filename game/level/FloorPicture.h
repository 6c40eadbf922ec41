#pragma once
// A picture of a generated floor for people: cells, rooms, glass, openings, props and the two
// elevators (and the navigation mesh when asked), with a legend, +z up.
#include <string>

#include "game/level/FloorView.h"
#include "game/level/PictureCanvas.h"

namespace game {

class LevelGenerator;

struct FloorPicture {
    struct Options {
        int cellPixels = 16;
        bool drawNavMesh = false;
    };

    static PictureCanvas Draw(const LevelGenerator& generator, const FloorView& view, const Options& options);
    static bool Write(const LevelGenerator& generator, const FloorView& view, const std::string& path,
                      const Options& options);
};

} // namespace game
