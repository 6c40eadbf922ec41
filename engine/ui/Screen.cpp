/*
 * Writes the shared screen size; setSize(0, 50) stores 1 by 50.
 */
#include "engine/ui/Screen.h"

#include <algorithm>

namespace eng {

void Screen::setSize(int width, int height) {
    Screen& s = instance();
    s.width_ = std::max(width, 1);
    s.height_ = std::max(height, 1);
}

} // namespace eng
