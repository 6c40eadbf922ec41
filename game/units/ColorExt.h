#pragma once
// Colour helpers.
#include "engine/math/Color.h"

namespace game::ColorExt {

// c with alpha a.
inline eng::Color WithA(eng::Color c, float a) {
    c.a = a;
    return c;
}

} // namespace game::ColorExt
