#pragma once
// A shape prepared for exact tests: boxes carry their world axes (and, when unrotated, their exact
// world bounds), capsules their segment, every shape its world bounds. 2D shapes become 3D prims of
// zero depth at z = 0, which 2D rays (z = 0, no z motion) meet exactly as the plane shapes.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/physics/Shapes.h"

namespace eng::phys {

enum class PrimKind : uint8_t { Box, Sphere, Capsule };

struct Prim {
    PrimKind kind = PrimKind::Sphere;
    bool axisAligned = false;  // box with identity rotation: slabs run on lo/hi directly
    bool flat = false;         // from a 2D shape
    glm::vec3 c{0.0f};         // box or sphere centre; capsule end a
    glm::vec3 e{0.0f};         // box half extents; capsule end b
    glm::vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // box axes in world space
    float r = 0.0f;            // sphere or capsule radius
    glm::vec3 lo{0.0f}, hi{0.0f};  // world bounds (exact box faces when axisAligned)
};

Prim makePrim(const Shape& shape);

} // namespace eng::phys
