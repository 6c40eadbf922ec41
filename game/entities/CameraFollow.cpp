/*
 * Steers the camera in lateUpdate toward the target's position plus a stored offset and an
 * optional look-ahead. The offset is a vector computed in start or SetTarget, so turning the
 * camera afterwards leaves it unchanged until SetTarget runs again. Follow finds a follower in the
 * scene and hands over to SetTarget.
 */
#include "game/entities/CameraFollow.h"

#include <algorithm>

#include "engine/core/Loop.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace game {

ENG_REGISTER_COMPONENT(CameraFollow);

glm::vec3 CameraFollow::offsetFor(float distance) const { return -transform().forward() * distance; }

void CameraFollow::start() {
    // SetTarget may run before start, and recomputing here would then discard the distance it was
    // given.
    if (!offsetSet_) followOffset_ = offsetFor(offsetDistance);
}

void CameraFollow::SetTarget(eng::Transform* newTarget, std::optional<float> distance) {
    target = newTarget ? eng::Handle<eng::Transform>(*newTarget) : nullptr;
    targetInterface_ = nullptr;
    if (newTarget)
        for (size_t i = 0; i < newTarget->object().componentCount(); ++i) {
            eng::Component& c = newTarget->object().component(i);
            if (auto* follow = dynamic_cast<ICameraFollowTarget*>(&c); follow && !c.destroyed()) {
                targetInterface_ = eng::Handle<ICameraFollowTarget>(follow, c.lifeToken());
                break;
            }
        }
    // A zero distance would put the camera inside its target.
    followOffset_ = offsetFor(distance && *distance > 0.0f ? *distance : offsetDistance);
    offsetSet_ = true;
}

void CameraFollow::Follow(eng::Transform* target, std::optional<float> distance) {
    auto* follow = eng::findObjectOfType<CameraFollow>(false);
    if (!follow) follow = eng::findObjectOfType<CameraFollow>(true);
    if (follow) follow->SetTarget(target, distance);
}

void CameraFollow::lateUpdate() {
    const eng::Transform* t = target.get();
    if (!t) return;
    glm::vec3 wanted = t->position();
    // The floor applies to the target's height before the offset: with a limit of 2, a target at y
    // 0 and an offset y of 5, the camera heads for 7.
    if (useTargetYLimits && wanted.y < targetYLimit) wanted.y = targetYLimit;
    wanted += followOffset_;
    if (directionOffset > 0.0f) {
        const glm::vec3 ahead = targetInterface_ ? targetInterface_->GetDirection() : t->forward();
        wanted += directionOffset * ahead;
    }
    if (useLimits) {
        // Low end first, so limits set the wrong way round still give a defined answer.
        if (wanted.x < xPositionLimit.x) wanted.x = xPositionLimit.x;
        else if (wanted.x > xPositionLimit.y) wanted.x = xPositionLimit.y;
    }
    // Share of the remaining gap closed this frame: speed 5 over 0.02 s gives 0.1. A 0.3 s frame
    // would give 1.5 and overshoot, hence the clamp.
    const float k = std::clamp(moveSpeed * eng::Time::deltaTime(), 0.0f, 1.0f);
    transform().setPosition(eng::lerp(transform().position(), wanted, k));
}

} // namespace game
