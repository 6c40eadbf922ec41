/*
 * Enlarges a cone while its collider is inside a trigger and brings it back after it leaves. The
 * base class tracks the generator, its value on entry and whether it is still inside; the derived
 * triggers decide where the generator is found and whether its angle or its distance changes.
 */
#include "game/fov/demo/ConeTriggers.h"

#include <algorithm>

#include "engine/core/Loop.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "game/fov/MainFOVGeneratorBase.h"

namespace game {

void ConeChangeTrigger::onTriggerEnter(eng::Collider& other) {
    MainFOVGeneratorBase* gen = GeneratorOf(other);
    if (!gen) return;
    enterObject = gen;
    startValue = Value(*gen);
    isEnter = true;
}

void ConeChangeTrigger::onTriggerExit(eng::Collider& other) {
    // Another collider leaving doesn't end the growth. The handle is kept after the exit because
    // update still needs it to shrink the cone.
    if (GeneratorOf(other) == enterObject.get()) isEnter = false;
}

void ConeChangeTrigger::update() {
    MainFOVGeneratorBase* gen = enterObject.get();
    if (!gen) return;
    const float dt = eng::Time::deltaTime();
    if (isEnter)
        Grow(*gen, dt);
    else if (Value(*gen) > startValue)
        Shrink(*gen, dt, startValue);
}

// ---- wider ----

MainFOVGeneratorBase* ScanerTrigger::GeneratorOf(eng::Collider& collider) const {
    return collider.getComponent<MainFOVGeneratorBase>();
}
float ScanerTrigger::Value(const MainFOVGeneratorBase& gen) const { return gen.FieldAngle(); }
void ScanerTrigger::Grow(MainFOVGeneratorBase& gen, float dt) const {
    gen.SetFieldAngle(gen.FieldAngle() + kGrowPerSecond * dt);
}
// The starting value goes unused here: update stops calling once the angle is no longer above it,
// so the last step can end slightly below.
void ScanerTrigger::Shrink(MainFOVGeneratorBase& gen, float dt, float) const {
    gen.SetFieldAngle(gen.FieldAngle() - kShrinkPerSecond * dt);
}

// ---- longer ----

MainFOVGeneratorBase* SeeDistanceTrigger::GeneratorOf(eng::Collider& collider) const {
    // The guards of the scenes carry their cone on the third child.
    const eng::Object& o = collider.object();
    // With fewer than three children the result is null, and onTriggerEnter ignores the collider.
    return o.childCount() > 2 ? o.child(2).getComponent<MainFOVGeneratorBase>() : nullptr;
}
float SeeDistanceTrigger::Value(const MainFOVGeneratorBase& gen) const { return gen.ViewingDistance(); }
void SeeDistanceTrigger::Grow(MainFOVGeneratorBase& gen, float dt) const {
    gen.SetViewingDistance(std::min(gen.ViewingDistance() + kGrowPerSecond * dt, 100.0f));
}
void SeeDistanceTrigger::Shrink(MainFOVGeneratorBase& gen, float dt, float startValue) const {
    // The floor makes the last step land exactly on the starting distance: from 10.05, a step of
    // 0.2 gives 10, not 9.85.
    gen.SetViewingDistance(std::max(gen.ViewingDistance() - kShrinkPerSecond * dt, startValue));
}

} // namespace game
