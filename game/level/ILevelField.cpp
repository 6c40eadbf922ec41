/*
 * Default breaking for mission fields: both methods forward to BreakableElementExtensions and
 * discard its result, since the interface returns nothing.
 */
#include "game/level/ILevelField.h"

#include "game/level/BreakableElementExtensions.h"

namespace game {

void ILevelField::PushBreakByRaycastResult(glm::vec3 dir, std::vector<eng::RaycastHit> hits, float delay) {
    (void)BreakableElementExtensions::PushBreakByRaycastResult(dir, std::move(hits), delay);
}

void ILevelField::PushBreakSphere(glm::vec3 center, float radius, bool breakAlways, float delay) {
    (void)BreakableElementExtensions::PushBreakSphere(center, radius, breakAlways, delay);
}

} // namespace game
