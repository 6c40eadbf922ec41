/*
 * Each frame limits and eases a remembered world height, then places the object from it; without a
 * target nothing moves.
 */
#include "game/equip/FollowYTarget.h"

#include <algorithm>

#include "engine/core/Loop.h"
#include "engine/scene/Object.h"

namespace game {

float FollowYTarget::currentOffset() const { return transform().position().y - initPosition; }

void FollowYTarget::onEnable() {
    if (initialised) return;
    initialised = true;
    initPosition = transform().localPosition().y;
}

void FollowYTarget::update() {
    const eng::Transform* t = target.get();
    if (!t) return;
    const float y = t->position().y;
    realPosition = std::clamp(realPosition, y - amplitudeMax, y + amplitudeMax);
    realPosition += (y - realPosition) * std::clamp(eng::Time::deltaTime() * power, 0.0f, 1.0f);
    eng::Transform& self = transform();
    glm::vec3 p = self.position();
    // With the target at 10, realPosition 9 and multiply 2, the object stands at 8.
    p.y = y + multiply * (realPosition - y);
    self.setPosition(p);
    // Done after the world position is set, which could otherwise leave a sideways local offset.
    glm::vec3 local = self.localPosition();
    local.x = local.z = 0.0f;
    self.setLocalPosition(local);
}

} // namespace game
