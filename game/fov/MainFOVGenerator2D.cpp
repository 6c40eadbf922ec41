/*
 * Casts the view cone in the xy plane by supplying the 2D versions of the base generator's fan,
 * ray and distance steps. PrepareFan stores the base direction that FanDirection then turns by the
 * angle from RayAngle, so it must run before directions are asked for.
 */
#include "game/fov/MainFOVGenerator2D.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/scene/Object.h"

namespace game {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

void MainFOVGenerator2D::CalculateFieldOfView() { RunCalculation(true); }

float MainFOVGenerator2D::FanTurn() const { return transform().eulerAngles().z; }

void MainFOVGenerator2D::PrepareFan() {
    const glm::vec3 right = ViewPoint().right();
    // A flipped cone mirrors x, so a right axis of (-1, 0, 0) gives a fan around (1, 0, 0).
    fanBase = Flip() ? glm::vec3(-right.x, right.y, 0.0f) : right;
}

// The 2D fan runs clockwise from the left edge: fan angle a is a turn of -a about the depth axis.
float MainFOVGenerator2D::RayAngle(int rayNum) const {
    if (rayNum == 0) return -halfAngle;
    if (rayNum >= dynamicRaysCount) return halfAngle;
    if (!fixAngleCorrection) return -halfAngle + static_cast<float>(rayNum) * dynamicAngle;
    // Only the first gap differs: with halfAngle 45, degreeRate 2 and dynamicAngle 10, rays 1 and
    // 2 lie at -43 and -33.
    return -halfAngle + degreeRate + static_cast<float>(rayNum - 1) * dynamicAngle;
}

glm::vec3 MainFOVGenerator2D::FanDirection(float angle) const {
    // With a base of (1, 0, 0), angle 90 gives (0, -1, 0).
    const float rad = -angle * kDegToRad;
    const float s = std::sin(rad), c = std::cos(rad);
    return {fanBase.x * c - fanBase.y * s, fanBase.x * s + fanBase.y * c, fanBase.z};
}

std::optional<ConeHit> MainFOVGenerator2D::Cast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, eng::LayerMask mask) const {
    return caster ? caster->Ray2D(origin, direction, maxDistance, mask)
                  : ConeRaycast2D(origin, direction, maxDistance, mask);
}

float MainFOVGenerator2D::PlaneDistance(const glm::vec3& a, const glm::vec3& b) const {
    return glm::length(glm::vec2(a.x - b.x, a.y - b.y));
}

float MainFOVGenerator2D::GlassReachBase(const glm::vec3& point) const {
    return glm::length(glm::vec3(point.x, point.y, 0.0f) - viewOrigin);
}

void MainFOVGenerator2D::RaiseHitEvent(int rayNum, const ConeHit& hit) {
    if (RaycastHitEvent2D.empty()) return;
    RaycastHitEvent2D.raise(rayNum, hit, false);
    // Listeners may have changed the scene, so lookups cached before the event are dropped.
    ForgetCachedLookups();
}

} // namespace game
