/*
 * Casts rays for view cones and detectors and turns the physics store's hits into ConeHit values.
 * Every ray passes through Count before it is cast, so the shared statistics cover hits and misses
 * alike. ConeCaster holds the service pointers for a run of rays, and the free functions at the
 * end wrap it for one-off calls.
 */
#include "game/fov/ConeRay.h"

#include "engine/physics/Physics.h"

namespace game {

ConeCaster::ConeCaster() : physics(&eng::Physics::instance()), stats(&eng::Engine::get<ConeRayStats>()) {}

// The recorder gets the ray as the caller gave it, before the physics store has seen it.
void ConeCaster::Count(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, eng::LayerMask mask,
                       bool flat) const {
    ++stats->casts;
    if (stats->recorder) stats->recorder->push_back({origin, direction, maxDistance, mask, flat});
}

std::optional<ConeHit> ConeCaster::Ray(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       eng::LayerMask mask) const {
    Count(origin, direction, maxDistance, mask, false);
    // The store itself: the same query rules without building handles for every hit.
    const std::optional<eng::RayHit> hit = physics->world().raycast(origin, direction, maxDistance, mask);
    if (!hit) return std::nullopt;
    return HitOf(*hit);
}

void ConeCaster::Fan(const glm::vec3& origin, std::span<const glm::vec3> directions, float maxDistance,
                     eng::LayerMask mask, std::vector<std::optional<ConeHit>>& hits,
                     std::vector<eng::RayHit>& storeHits) const {
    // Rays are counted singly, so a fan of 30 adds 30 casts, the same as 30 calls to Ray.
    for (const glm::vec3& d : directions) Count(origin, d, maxDistance, mask, false);
    physics->world().raycastFan(origin, directions, maxDistance, mask, storeHits);
    // The caller's vector is reused. Each entry is then either reset or overwritten, so nothing is
    // left over from an earlier fan.
    hits.resize(directions.size());
    for (size_t i = 0; i < directions.size(); ++i) {
        // A miss keeps its place in the results, so hits[i] always belongs to directions[i].
        if (storeHits[i].collider == eng::kNoCollider)
            hits[i].reset();
        else
            hits[i].emplace(HitOf(storeHits[i]));
    }
}

ConeHit ConeCaster::HitOf(const eng::RayHit& hit) const {
    // The store knows colliders by id. If no collider is found for it, the hit keeps its point,
    // normal and distance but has a null object.
    eng::Collider* collider = physics->collider(hit.collider);
    return ConeHit{hit.point, hit.normal, hit.distance, collider ? &collider->object() : nullptr};
}

std::optional<ConeHit> ConeCaster::Ray2D(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                         eng::LayerMask mask) const {
    Count(origin, direction, maxDistance, mask, true);
    // The z parts of origin and direction are dropped before the cast, though Count has recorded
    // them in full.
    const std::optional<eng::RayHit2D> hit = physics->world().raycast2D(
        glm::vec2(origin.x, origin.y), glm::vec2(direction.x, direction.y), maxDistance, mask);
    if (!hit) return std::nullopt;
    eng::Collider* collider = physics->collider(hit->collider);
    return ConeHit{glm::vec3(hit->point, 0.0f), glm::vec3(hit->normal, 0.0f), hit->distance,
                   collider ? &collider->object() : nullptr};
}

std::optional<ConeHit> ConeRaycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                   eng::LayerMask mask) {
    // Looks the services up again on each call. Code that casts many rays does better to keep one
    // ConeCaster.
    return ConeCaster().Ray(origin, direction, maxDistance, mask);
}

void ConeFan(const glm::vec3& origin, std::span<const glm::vec3> directions, float maxDistance, eng::LayerMask mask,
             std::vector<std::optional<ConeHit>>& hits, std::vector<eng::RayHit>& storeHits) {
    ConeCaster().Fan(origin, directions, maxDistance, mask, hits, storeHits);
}

std::optional<ConeHit> ConeRaycast2D(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                     eng::LayerMask mask) {
    return ConeCaster().Ray2D(origin, direction, maxDistance, mask);
}

} // namespace game
