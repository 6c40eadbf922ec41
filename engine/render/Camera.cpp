/*
 * Converts points between world, view, viewport and screen space, builds rays through pixels and
 * tests boxes against the view frustum. Screen conversions go through viewport coordinates, and
 * those go through view space, which depends only on the object's position and rotation. Enabled
 * cameras sit in a registry sorted by a number taken at construction; onEnable and onDisable keep
 * it current, while main() and allCameras() walk it.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Object.h"
#include "engine/ui/Screen.h"

namespace eng {

namespace {

// Enabled cameras in creation order, and the counter that gives each camera its place.
class CameraRegistry : public Subsystem {
public:
    static CameraRegistry& instance() { return Engine::get<CameraRegistry>(); }
    uint64_t nextOrdinal() { return ++lastOrdinal_; }
    void add(Camera& c, uint64_t ordinal) {
        // Inserting by ordinal instead of appending keeps creation order when a camera is enabled
        // again: with 1 and 3 live, 2 goes between them.
        auto at = std::lower_bound(live_.begin(), live_.end(), ordinal,
                                   [](const Entry& e, uint64_t o) { return e.ordinal < o; });
        live_.insert(at, Entry{ordinal, Handle<Camera>(c)});
    }
    void remove(uint64_t ordinal) {
        std::erase_if(live_, [ordinal](const Entry& e) { return e.ordinal == ordinal; });
    }
    template <class F>
    void forEach(F&& f) const {
        // The callback returns false to end the walk early. It must not add or remove entries,
        // because the vector is walked directly.
        for (const Entry& e : live_)
            if (Camera* c = e.camera.get(); c && c->isActiveAndEnabled())
                if (!f(*c)) return;
    }

private:
    struct Entry {
        uint64_t ordinal;
        Handle<Camera> camera;
    };
    std::vector<Entry> live_;
    uint64_t lastOrdinal_ = 0;
};

// A depth this close to the camera plane would divide by zero; it projects far off screen instead.
constexpr float kMinDepth = 1e-7f;

float safeDepth(float z) {
    // Keeps the sign, so a point just behind the camera stays behind; a depth of exactly zero
    // counts as in front.
    if (std::fabs(z) >= kMinDepth) return z;
    return z < 0.0f ? -kMinDepth : kMinDepth;
}

} // namespace

// The ordinal is taken once here, so switching a camera off and on does not change its place.
Camera::Camera() : ordinal_(CameraRegistry::instance().nextOrdinal()) {}

void Camera::onEnable() { CameraRegistry::instance().add(*this, ordinal_); }

void Camera::onDisable() {
    if (auto* registry = Engine::find<CameraRegistry>()) registry->remove(ordinal_);
}

Camera* Camera::main() {
    Camera* found = nullptr;
    CameraRegistry::instance().forEach([&](Camera& c) {
        if (!c.object().compareTag(kMainCameraTag)) return true;
        found = &c;
        return false;
    });
    return found;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    CameraRegistry::instance().forEach([&](Camera& c) {
        out.push_back(&c);
        return true;
    });
    return out;
}

float Camera::aspect() const {
    // Dividing as floats matters: 1920 by 1080 gives about 1.78, where integer division would give
    // 1.
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

glm::vec3 Camera::worldToView(glm::vec3 world) const {
    const Transform& t = transform();
    // Takes off the position first, then the rotation, the exact reverse of viewToWorld.
    return glm::inverse(t.rotation()) * (world - t.position());
}

glm::vec3 Camera::viewToWorld(glm::vec3 view) const {
    const Transform& t = transform();
    return t.position() + t.rotation() * view;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    const glm::mat4 rotation = glm::mat4_cast(glm::inverse(t.rotation()));
    // The right-hand factor applies first, so points are translated before they are rotated, as in
    // worldToView.
    return rotation * glm::translate(glm::mat4(1.0f), -t.position());
}

glm::vec3 Camera::worldToViewportPoint(glm::vec3 world) const {
    const glm::vec3 v = worldToView(world);
    float halfWidth, halfHeight;
    if (orthographic) {
        halfHeight = orthographicSize;
        halfWidth = orthographicSize * aspect();
        // With a size of 5, a view height of 5 gives 0.5 + 0.5 = 1, the top edge.
        return {0.5f + 0.5f * v.x / halfWidth, 0.5f + 0.5f * v.y / halfHeight, v.z};
    }
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Only the divisor is clamped; the returned z is the true depth. Behind the camera the half
    // extents turn negative and mirror x and y, so callers must check the sign of z.
    const float z = safeDepth(v.z);
    halfHeight = z * tanHalf;
    halfWidth = halfHeight * aspect();
    return {0.5f + 0.5f * v.x / halfWidth, 0.5f + 0.5f * v.y / halfHeight, v.z};
}

glm::vec3 Camera::viewportToWorldPoint(glm::vec3 viewport) const {
    const float nx = (viewport.x - 0.5f) * 2.0f;
    const float ny = (viewport.y - 0.5f) * 2.0f;
    const float z = viewport.z;
    if (orthographic) return viewToWorld({nx * orthographicSize * aspect(), ny * orthographicSize, z});
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // The offset grows with depth: at a 90 degree field of view tanHalf is 1, so the top edge at
    // depth 10 lies 10 units up.
    return viewToWorld({nx * tanHalf * aspect() * z, ny * tanHalf * z, z});
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 world) const {
    const glm::vec3 vp = worldToViewportPoint(world);
    return {vp.x * static_cast<float>(Screen::width()), vp.y * static_cast<float>(Screen::height()), vp.z};
}

glm::vec3 Camera::screenToWorldPoint(glm::vec3 screen) const {
    return viewportToWorldPoint(
        {screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height()), screen.z});
}

CameraRay Camera::screenPointToRay(glm::vec2 screen) const {
    const glm::vec3 nearPoint = screenToWorldPoint({screen.x, screen.y, nearClipPlane});
    if (orthographic) return {nearPoint, transform().forward()};
    // Perspective rays fan out, so the direction comes from a second point one unit deeper under
    // the same pixel.
    const glm::vec3 farPoint = screenToWorldPoint({screen.x, screen.y, nearClipPlane + 1.0f});
    return {nearPoint, normalized(farPoint - nearPoint)};
}

std::array<FrustumPlane, 6> Camera::frustumPlanes() const {
    std::array<FrustumPlane, 6> view;
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect();
        // Normals point inward: the left plane accepts x + w >= 0, that is x from -w upwards.
        view = {FrustumPlane{{1, 0, 0}, w}, FrustumPlane{{-1, 0, 0}, w}, FrustumPlane{{0, 1, 0}, h},
                FrustumPlane{{0, -1, 0}, h}, FrustumPlane{}, FrustumPlane{}};
    } else {
        const float ty = std::tan(glm::radians(fieldOfView) * 0.5f), tx = ty * aspect();
        // The side planes pass through the camera, hence distance 0. At 90 degrees ty is 1, and
        // the bottom plane accepts y >= -z.
        view = {FrustumPlane{glm::normalize(glm::vec3(1, 0, tx)), 0}, FrustumPlane{glm::normalize(glm::vec3(-1, 0, tx)), 0},
                FrustumPlane{glm::normalize(glm::vec3(0, 1, ty)), 0}, FrustumPlane{glm::normalize(glm::vec3(0, -1, ty)), 0},
                FrustumPlane{}, FrustumPlane{}};
    }
    view[4] = FrustumPlane{{0, 0, 1}, -nearClipPlane};
    view[5] = FrustumPlane{{0, 0, -1}, farClipPlane};

    const Transform& t = transform();
    const glm::quat r = t.rotation();
    const glm::vec3 origin = t.position();
    std::array<FrustumPlane, 6> world;
    for (size_t i = 0; i < view.size(); ++i) {
        const glm::vec3 n = r * view[i].normal;
        // For a unit normal, -distance * normal lies on the plane; moving that point to world
        // space lets the distance be derived afresh.
        const glm::vec3 onPlane = origin + r * (-view[i].distance * view[i].normal);
        world[i] = FrustumPlane{n, -glm::dot(n, onPlane)};
    }
    return world;
}

bool Camera::frustumIntersects(const Bounds& bounds) const {
    for (const FrustumPlane& p : frustumPlanes()) {
        // The furthest the box extends along the normal from its centre. If even that leaves the
        // sum negative, the whole box is outside this plane.
        const float reach = glm::dot(bounds.extents, glm::abs(p.normal));
        if (glm::dot(p.normal, bounds.center) + p.distance + reach < 0.0f) return false;
    }
    return true;
}

} // namespace eng
