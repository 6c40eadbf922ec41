/*
 * Meets a line from the screen with the plane through the rectangle's Transform position,
 * perpendicular to its forward axis. The world point found there is the basis for the local point,
 * which in turn is the basis for the containment test. An empty result passes up that chain, so a
 * missed plane ends as false in the containment test. The placement is brought up to date first,
 * and the later conversion to local space relies on that.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace eng::RectTransformUtility {

namespace {
constexpr float kParallel = 1e-6f;
} // namespace

std::optional<glm::vec3> screenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                                            const Camera* camera) {
    rect.updatePlacement();
    const Transform& t = rect.transform();
    const glm::vec3 normal = t.forward();
    const glm::vec3 onPlane = t.position();
    glm::vec3 origin, direction;
    if (camera) {
        const CameraRay ray = camera->screenPointToRay(screen);
        origin = ray.origin;
        direction = ray.direction;
    } else {
        origin = glm::vec3(screen, 0.0f);
        direction = glm::vec3(0.0f, 0.0f, 1.0f);
    }
    const float facing = glm::dot(direction, normal);
    // A line almost parallel to the plane would make the division below give a huge or infinite
    // distance.
    if (std::fabs(facing) < kParallel) return std::nullopt;
    // With the origin at z 0, the direction along +z and a plane at z 5 facing +z, this is 5 / 1 =
    // 5.
    const float distance = glm::dot(onPlane - origin, normal) / facing;
    // A camera sees only what lies ahead of it; an overlay takes the whole line into the screen.
    if (camera && distance < 0.0f) return std::nullopt;
    return origin + direction * distance;
}

std::optional<glm::vec2> screenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                                            const Camera* camera) {
    const auto world = screenPointToWorldPointInRectangle(rect, screen, camera);
    if (!world) return std::nullopt;
    return glm::vec2(rect.transform().inverseTransformPoint(*world));
}

bool rectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen, const Camera* camera) {
    const auto local = screenPointToLocalPointInRectangle(rect, screen, camera);
    return local && rect.rect().contains(*local);
}

glm::vec2 worldToScreenPoint(const Camera* camera, glm::vec3 world) {
    if (!camera) return glm::vec2(world);
    return glm::vec2(camera->worldToScreenPoint(world));
}

} // namespace eng::RectTransformUtility
