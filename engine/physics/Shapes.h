#pragma once
// Collision shapes in world space, as the physics store holds them. 3D shapes live in x-y-z; the 2D
// shapes (Box2D, Circle) live in the x-y plane and are seen only by 2D queries.
#include <cstdint>
#include <variant>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

// Rotated box: centre, orientation and half extents along its own axes.
struct Box {
    glm::vec3 center{0.0f};
    glm::quat rotation = glm::identity<glm::quat>();
    glm::vec3 halfExtents{0.5f};
};

struct Sphere {
    glm::vec3 center{0.0f};
    float radius = 0.5f;
};

// The points within `radius` of the segment a-b.
struct Capsule {
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    float radius = 0.5f;
};

// Box in the x-y plane turned by `angle` degrees about z (+x toward +y).
struct Box2D {
    glm::vec2 center{0.0f};
    float angle = 0.0f;
    glm::vec2 halfExtents{0.5f};
};

struct Circle {
    glm::vec2 center{0.0f};
    float radius = 0.5f;
};

using Shape = std::variant<Box, Sphere, Capsule, Box2D, Circle>;

inline bool is2D(const Shape& s) { return std::holds_alternative<Box2D>(s) || std::holds_alternative<Circle>(s); }

// Layer masks: bit n selects layer n. The default mask takes every layer but 2.
using LayerMask = int32_t;
inline constexpr LayerMask kAllLayers = -1;
inline constexpr LayerMask kDefaultRaycastLayers = -5;
inline constexpr bool inMask(LayerMask mask, int layer) {
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mask) >> layer) & 1u) != 0;
}

} // namespace eng
