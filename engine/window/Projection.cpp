/*
 * Copies the camera's position, rotation and lens once, then maps points with plain arithmetic. A
 * world point goes through toView and is divided by the visible half extents at its depth, so a
 * camera that moves or changes later needs a new Projection.
 */
#include "engine/window/Projection.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace eng::window {

Projection::Projection(const Camera& camera, int width, int height)
    : position_(camera.transform().position()),
      inverseRotation_(glm::inverse(camera.transform().rotation())),
      orthographic_(camera.orthographic),
      halfHeightFactor_(camera.orthographic ? camera.orthographicSize
                                            : std::tan(glm::radians(camera.fieldOfView) * 0.5f)),
      aspect_(camera.aspect()),
      near_(camera.nearClipPlane),
      width_(static_cast<float>(width)),
      height_(static_cast<float>(height)) {}

bool Projection::project(glm::vec3 world, glm::vec3& out) const {
    const glm::vec3 v = toView(world);
    float halfHeight = halfHeightFactor_;
    if (!orthographic_) {
        // Keeps the perspective divisor away from zero and from points behind the viewer.
        if (v.z < near_) return false;
        // The visible half height grows with depth: at a 60 degree field of view, depth 10 gives
        // about 5.77.
        halfHeight = v.z * halfHeightFactor_;
    }
    const float halfWidth = halfHeight * aspect_;
    const float vx = 0.5f + 0.5f * v.x / halfWidth;
    const float vy = 0.5f + 0.5f * v.y / halfHeight;
    out = {vx * width_, (1.0f - vy) * height_, v.z};
    return std::isfinite(out.x) && std::isfinite(out.y);
}

glm::vec3 Projection::toScreen(glm::vec3 v) const {
    const float halfHeight = orthographic_ ? halfHeightFactor_ : v.z * halfHeightFactor_;
    const float halfWidth = halfHeight * aspect_;
    const float vx = 0.5f + 0.5f * v.x / halfWidth;
    const float vy = 0.5f + 0.5f * v.y / halfHeight;
    // In perspective, depth 2 gives key 0.5 and depth 4 gives 0.25.
    return {vx * width_, (1.0f - vy) * height_, orthographic_ ? -v.z : 1.0f / v.z};
}

} // namespace eng::window
