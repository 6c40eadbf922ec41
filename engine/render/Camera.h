#pragma once
// A camera on a scene object: perspective or orthographic projection onto the virtual screen,
// looking along its object's forward (+z). It maps world points to screen pixels and back, gives
// its view frustum for visibility, and knows the scene's main camera.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace eng {

// A half-line from a point; direction has unit length.
struct CameraRay {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 at(float distance) const { return origin + direction * distance; }
};

// A plane with its normal pointing into the frustum: a point p is inside when
// dot(normal, p) + distance >= 0.
struct FrustumPlane {
    glm::vec3 normal{0.0f, 0.0f, 1.0f};
    float distance = 0.0f;
};

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera();

    // Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    bool orthographic = false;
    // Half the view height in world units (orthographic).
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};

    template <class V>
    void describe(V& v) {
        v("fieldOfView", fieldOfView);
        v("orthographic", orthographic);
        v("orthographicSize", orthographicSize);
        v("nearClipPlane", nearClipPlane);
        v("farClipPlane", farClipPlane);
        v("backgroundColor", backgroundColor);
    }

    // The first enabled camera on an active object tagged "MainCamera", in creation order.
    static Camera* main();
    // Every enabled camera on an active object, in creation order.
    static std::vector<Camera*> allCameras();

    // Screen width over height.
    float aspect() const;

    // Screen pixels (origin bottom-left) and the depth along the view axis in z.
    glm::vec3 worldToScreenPoint(glm::vec3 world) const;
    // The point at depth z in front of the camera that shows at screen pixel (x, y).
    glm::vec3 screenToWorldPoint(glm::vec3 screen) const;
    // Viewport coordinates run from (0, 0) at the bottom-left to (1, 1) at the top-right.
    glm::vec3 worldToViewportPoint(glm::vec3 world) const;
    glm::vec3 viewportToWorldPoint(glm::vec3 viewport) const;
    // The ray from the near plane through a screen pixel.
    CameraRay screenPointToRay(glm::vec2 screen) const;

    // World to camera space: x right, y up, z along the view; camera scale is ignored.
    glm::mat4 worldToCameraMatrix() const;
    // Left, right, bottom, top, near, far.
    std::array<FrustumPlane, 6> frustumPlanes() const;
    // Whether any part of the box lies inside the frustum (faces count as inside).
    bool frustumIntersects(const Bounds& bounds) const;

    void onEnable() override;
    void onDisable() override;

private:
    glm::vec3 viewToWorld(glm::vec3 view) const;
    glm::vec3 worldToView(glm::vec3 world) const;

    uint64_t ordinal_;
};

} // namespace eng
