// The visuals of one shot: the tracer, a bullet-hole decal on the first surface that takes one.
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/units/AnimatedLineRenderer.h"
#include "game/units/CombatMediator.h"
#include "game/units/DecalShotEffect.h"
#include "game/units/IBreakableElement.h"
#include "game/units/ISpyField.h"
#include "game/units/Unit.h"
#include "game/units/UnitsSetupConfig.h"

namespace game {

namespace {
// Below this the shot has no direction: no ray, no tracer.
constexpr float kMinShotDistance = 1e-5f;
constexpr float kShotBreakDelay = 0.05f;
} // namespace

// Purely visual for the target: no health changes here. It scatters the aim point, casts a ray
// along the result, places at most one decal, reports the hits to the field as breakable
// candidates and draws the tracer.
void CombatMediator::SpawnRangeAttackEffects(eng::Transform& target, bool isMiss,
                                             std::optional<glm::vec3> targetCustomPosition) {
    Unit* u = unit();
    if (!u || !u->setup || !u->setup->bulletTracerPrefab) return;
    const float h = target.localScale().y;
    // The same height is added at both ends, so before scatter a shot between units on level
    // ground runs flat.
    const glm::vec3 from = u->transform().position() + h * eng::kUp;
    glm::vec3 aim = targetCustomPosition.value_or(target.position()) + h * eng::kUp;
    const float dist = glm::length(aim - from);
    // Written as a negated comparison so that a NaN distance is rejected too.
    if (!(dist >= kMinShotDistance)) return;
    // At distance 5 the scatter radius is 0.5 for a hit and 1.2 for a miss. Distances beyond 10
    // count as 10, giving 1.0 and 2.4.
    const float spread = std::clamp(dist, 3.0f, 10.0f) * (isMiss ? 1.2f : 0.5f) / 5.0f;
    const glm::vec3 r = eng::Random::instance().insideUnitSphere();
    aim += spread * glm::vec3(r.x, 0.5f * r.y, r.z);
    // Divided by the distance before scatter, so the length is only near 1; the ray call
    // normalises it.
    const glm::vec3 dir = (aim - from) / dist;
    std::vector<eng::RaycastHit> hits =
        eng::Physics::raycastAll(from, eng::normalized(dir), dist + (isMiss ? 6.0f : 2.0f), eng::kAllLayers);

    ISpyField* f = u->field();
    std::optional<glm::vec3> decalPoint;
    eng::Object* decalTemplate = f ? f->decalShotPrefab() : nullptr;
    const DecalShotEffect* decalKind = decalTemplate ? decalTemplate->getComponent<DecalShotEffect>() : nullptr;
    if (decalKind) {
        for (size_t i = 0; i < hits.size(); ++i) {
            eng::Collider* c = hits[i].collider.get();
            if (!c || !eng::inMask(decalKind->affectMask, c->object().layer())) continue;
            // Breakable objects take no decal, and the loop goes on to the next hit.
            if (c->object().getComponentInParent<IBreakableElement>()) continue;
            if (DecalShotEffect* decal = f->CreateShotDecal()) decal->Show(hits[i].point, hits[i].normal);
            decalPoint = hits[i].point;
            // Drops the hits after the decal's surface, so the break call below doesn't receive
            // them.
            hits.resize(i + 1);
            break;
        }
    }
    if (f) f->PushBreakByRaycastResult(dir, hits, kShotBreakDelay);
    // A miss ends at the decal, or flies past the aim point if there is none: a distance of 10 is
    // drawn as 16.
    const glm::vec3 end = isMiss ? decalPoint.value_or(from + 1.6f * (aim - from)) : aim;
    auto& tracer = eng::instantiate(*u->setup->bulletTracerPrefab, u->transform().position(), eng::identityRotation(),
                                    nullptr);
    if (auto* line = tracer.getComponent<AnimatedLineRenderer>())
        line->Set(from + dir, end, 0.1f, u->setup->lineColor, f ? f->cinematic() : nullptr);
    if (auto* particles = tracer.getComponentInChildren<eng::ParticleSystem>()) particles->play();
}

} // namespace game
