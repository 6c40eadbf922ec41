#pragma once
// Small navigation-mesh worlds: floor plates with their top at y = 0 and unit wall boxes on them.
#include <glm/gtc/quaternion.hpp>

#include "engine/nav/NavGeometry.h"

namespace spytest {

// A floor plate covering [x0, x1] x [z0, z1], 0.2 thick, top at y = 0.
inline eng::NavBox navFloor(float x0, float z0, float x1, float z1) {
    return eng::NavBox{{(x0 + x1) * 0.5f, -0.1f, (z0 + z1) * 0.5f}, glm::identity<glm::quat>(), {(x1 - x0) * 0.5f, 0.1f, (z1 - z0) * 0.5f}};
}

// A 1 x 2 x 1 wall box standing on the floor in the cell [x, x + 1] x [z, z + 1].
inline eng::NavBox navWall(float x, float z) {
    return eng::NavBox{{x + 0.5f, 1.0f, z + 0.5f}, glm::identity<glm::quat>(), {0.5f, 1.0f, 0.5f}};
}

} // namespace spytest
