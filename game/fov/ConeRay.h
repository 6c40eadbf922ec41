#pragma once
// One ray hit as view cones and detectors use it: where the ray stopped, how far it went, and the
// collider's object (valid for the frame of the cast only).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shapes.h"

namespace eng {
class Object;
class Physics;
}

namespace game {

struct ConeHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    eng::Object* object = nullptr;
};

// A ray as cast, for measuring the share of a frame spent in casting.
struct RecordedRay {
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
    eng::LayerMask mask;
    bool flat;
};

// How many rays the cones and detectors cast; a recorder, when set, receives each one.
struct ConeRayStats : eng::Subsystem {
    uint64_t casts = 0;
    std::vector<RecordedRay>* recorder = nullptr;
};

// Casts with the physics service and the counters looked up once, for the many rays of one
// calculation. Each query still brings the physics store in step with the transforms first.
class ConeCaster {
public:
    ConeCaster();
    std::optional<ConeHit> Ray(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                               eng::LayerMask mask) const;
    std::optional<ConeHit> Ray2D(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                 eng::LayerMask mask) const;
    // The closest hit of each 3D ray from one origin, as Ray gives them one by one; the store is
    // brought in step once for all of them. storeHits is the caller's, kept from fan to fan.
    void Fan(const glm::vec3& origin, std::span<const glm::vec3> directions, float maxDistance, eng::LayerMask mask,
             std::vector<std::optional<ConeHit>>& hits, std::vector<eng::RayHit>& storeHits) const;

private:
    void Count(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, eng::LayerMask mask,
               bool flat) const;
    ConeHit HitOf(const eng::RayHit& hit) const;

    eng::Physics* physics;
    ConeRayStats* stats;
};

// Closest hit of a 3D ray (direction normalised here; a zero direction hits nothing).
std::optional<ConeHit> ConeRaycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                   eng::LayerMask mask);
// The closest hit of each 3D ray from one origin, as ConeRaycast gives them one by one.
void ConeFan(const glm::vec3& origin, std::span<const glm::vec3> directions, float maxDistance, eng::LayerMask mask,
             std::vector<std::optional<ConeHit>>& hits, std::vector<eng::RayHit>& storeHits);
// Closest hit of a ray in the x-y plane against the 2D colliders; the point has depth 0 and the
// distance counts x and y only.
std::optional<ConeHit> ConeRaycast2D(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                     eng::LayerMask mask);

} // namespace game
