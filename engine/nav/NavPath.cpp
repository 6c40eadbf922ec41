/*
 * Copies a path's corners into a caller's buffer, cut to fit, and resets a path to the no-route
 * state.
 */
#include "engine/nav/NavPath.h"

#include <algorithm>

namespace eng {

int NavPath::getCorners(std::span<glm::vec3> out) const {
    const size_t n = std::min(out.size(), corners_.size());
    std::copy_n(corners_.begin(), n, out.begin());
    return static_cast<int>(corners_.size());
}

void NavPath::clear() {
    status_ = NavPathStatus::Invalid;
    corners_.clear();
}

} // namespace eng
