#pragma once
// A generated floor as text, one character per cell, top row (largest z) first, with a legend.
#include <string>

#include "game/level/FloorView.h"

namespace game {

struct FloorMapText {
    // The map: one line per fine row.
    static std::string Map(const FloorView& view);
    // What each character means, the props' letters included.
    static std::string Legend(const FloorView& view);
    // The letter a prop key is drawn with on this floor.
    static char PropLetter(const FloorView& view, const std::string& key);
};

} // namespace game
