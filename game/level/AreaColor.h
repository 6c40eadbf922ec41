#pragma once
// The tint of one area's floors, by area index: the colour the ambient lighting derives fog,
// backgrounds and ambient light from.
#include <map>
#include <string>

#include "engine/math/Color.h"

namespace game {

struct AreaColor {
    static constexpr const char* kFile = "level/records/area_colors.json";

    eng::Color color{0.3f, 0.4f, 1.0f, 1.0f};

    template <class V>
    void describe(V& v) {
        v("color", color);
    }

    // Every area's colour, keyed by the area index as text.
    static std::map<std::string, AreaColor> LoadAll();
};

} // namespace game
