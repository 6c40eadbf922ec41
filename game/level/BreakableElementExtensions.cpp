/*
 * Turns shot hits and blast spheres into break attempts on props. Each entry point starts a
 * coroutine without a life token and hands the same task back to the caller.
 */
#include "game/level/BreakableElementExtensions.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Tasks.h"
#include "game/level/BreakableElement.h"

namespace game::BreakableElementExtensions {

namespace {

// The handle is resolved only after the delay, so a collider destroyed meanwhile yields null and
// is skipped.
BreakableElement* BreakableOf(const eng::Handle<eng::Collider>& collider) {
    auto* c = collider.get();
    return c ? c->object().getComponent<BreakableElement>() : nullptr;
}

// The hits are taken by value because the coroutine outlives the call that started it.
eng::Task<void> ByHits(glm::vec3 dir, std::vector<eng::RaycastHit> hits, float delay) {
    if (delay > 0.0f) co_await eng::waitGame(delay);
    for (const auto& hit : hits)
        if (auto* element = BreakableOf(hit.collider)) element->TryToBreak(kShotChance, dir);
}

eng::Task<void> InSphere(glm::vec3 center, float radius, bool breakAlways, float delay) {
    if (delay > 0.0f) co_await eng::waitGame(delay);
    // The query runs after the delay and finds the props as they stand then. breakAlways raises
    // the chance from 0.33 to 0.66; the draw still decides.
    for (const auto& collider : eng::Physics::overlapSphere(center, radius, eng::kAllLayers))
        if (auto* element = BreakableOf(collider))
            element->TryToBreak(breakAlways ? kSphereAlwaysChance : kSphereChance, std::nullopt);
}

} // namespace

eng::Task<void> PushBreakByRaycastResult(glm::vec3 dir, std::vector<eng::RaycastHit> raycastHits, float delay) {
    auto task = ByHits(dir, std::move(raycastHits), delay);
    eng::spawn(task);
    return task;
}

eng::Task<void> PushBreakSphere(glm::vec3 center, float radius, bool breakAlways, float delay) {
    auto task = InSphere(center, radius, breakAlways, delay);
    eng::spawn(task);
    return task;
}

} // namespace game::BreakableElementExtensions
