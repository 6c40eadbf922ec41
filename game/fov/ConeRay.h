#pragma once
// One ray hit as view cones and detectors use it: where the ray stopped, how far it went, and the
// collider's object (valid for the frame of the cast only).
#include <optional>

#include <glm/vec3.hpp>

#include "engine/physics/Shapes.h"

namespace eng {
class Object;
}

namespace game {

struct ConeHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    eng::Object* object = nullptr;
};

// Closest hit of a 3D ray (direction normalised here; a zero direction hits nothing).
std::optional<ConeHit> ConeRaycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                   eng::LayerMask mask);
// Closest hit of a ray in the x-y plane against the 2D colliders; the point has depth 0 and the
// distance counts x and y only.
std::optional<ConeHit> ConeRaycast2D(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                     eng::LayerMask mask);

} // namespace game
