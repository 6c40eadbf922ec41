#pragma once
// Camera component that follows one target after every per-frame update: it keeps a fixed offset
// back along its own view axis, looks ahead along the target's direction, and eases toward the
// wanted position. It never turns the camera.
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "game/entities/ICameraFollowTarget.h"

namespace game {

class CameraFollow : public eng::Component {
public:
    eng::Handle<eng::Transform> target;
    float moveSpeed = 5.0f;
    float offsetDistance = 10.0f;
    float directionOffset = 0.0f;
    bool useLimits = false;
    glm::vec2 xPositionLimit{0.0f};
    bool useTargetYLimits = false;
    float targetYLimit = 0.0f;

    template <class V>
    void describe(V& v) {
        eng::Component::describe(v);
        v("target", target);
        v("moveSpeed", moveSpeed);
        v("offsetDistance", offsetDistance);
        v("directionOffset", directionOffset);
        v("useLimits", useLimits);
        v("xPositionLimit", xPositionLimit);
        v("useTargetYLimits", useTargetYLimits);
        v("targetYLimit", targetYLimit);
    }

    // Follows target from distance back along the view axis; none or a distance of 0 or less
    // takes offsetDistance.
    void SetTarget(eng::Transform* target, std::optional<float> distance = std::nullopt);
    // SetTarget on the scene's camera follower (an active one first); nothing when there is none.
    static void Follow(eng::Transform* target, std::optional<float> distance = std::nullopt);

    glm::vec3 followOffset() const { return followOffset_; }

    void start() override;
    void lateUpdate() override;

private:
    glm::vec3 offsetFor(float distance) const;

    glm::vec3 followOffset_{0.0f};
    eng::Handle<ICameraFollowTarget> targetInterface_;
    bool offsetSet_ = false;  // SetTarget ran: the start keeps the offset it chose
};

} // namespace game
