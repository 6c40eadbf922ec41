#pragma once
// A camera's projection frozen for one frame, onto a target of any pixel size with its origin at
// the top-left: the same mapping as the camera's world-to-viewport, without its per-point set-up.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {
class Camera;
}

namespace eng::window {

class Projection {
public:
    Projection(const Camera& camera, int width, int height);

    // Window pixels in x and y, depth along the view in z; false when the point lies behind the
    // near plane.
    bool project(glm::vec3 world, glm::vec3& out) const;
    // A point in view space to window pixels, with the rasterizer's depth key in z (1/z in
    // perspective, -z orthographic: larger is nearer, linear across the screen). The point must lie
    // at or past the near plane.
    glm::vec3 toScreen(glm::vec3 view) const;
    float nearPlane() const { return near_; }
    glm::vec3 cameraPosition() const { return position_; }
    // From a point toward the viewer: along the view axis for an orthographic camera.
    glm::vec3 towardCamera(glm::vec3 point) const {
        return orthographic_ ? glm::inverse(inverseRotation_) * glm::vec3(0, 0, -1) : position_ - point;
    }
    glm::vec3 toView(glm::vec3 world) const { return inverseRotation_ * (world - position_); }

private:
    glm::vec3 position_;
    glm::quat inverseRotation_;
    bool orthographic_;
    float halfHeightFactor_;  // tan(fov / 2), or the orthographic half height
    float aspect_;
    float near_;
    float width_;
    float height_;
};

} // namespace eng::window
