#pragma once
// Between screen pixels and UI rectangles: a screen point onto a rectangle's plane (straight into
// the screen for an overlay, along the camera's ray otherwise) and a world point onto the screen.
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {

class Camera;
class RectTransform;

namespace RectTransformUtility {

// Where the screen point meets the rectangle's plane, in world space; none when the camera's ray
// runs parallel to the plane or away from it.
std::optional<glm::vec3> screenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                                            const Camera* camera);
// The same point in the rectangle's local space (the pivot at the origin).
std::optional<glm::vec2> screenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                                            const Camera* camera);
bool rectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen, const Camera* camera);
// Screen pixels of a world point: through the camera, or the point's x and y without one.
glm::vec2 worldToScreenPoint(const Camera* camera, glm::vec3 world);

} // namespace RectTransformUtility
} // namespace eng
