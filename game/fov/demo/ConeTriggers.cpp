#include "game/fov/demo/ConeTriggers.h"

#include <algorithm>

#include "engine/core/Loop.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "game/fov/MainFOVGeneratorBase.h"

namespace game {

void ScanerTrigger::onTriggerEnter(eng::Collider& other) {
    MainFOVGeneratorBase* gen = other.getComponent<MainFOVGeneratorBase>();
    if (!gen) return;
    enterObject = gen;
    startAngle = gen->FieldAngle();
    isEnter = true;
}

void ScanerTrigger::onTriggerExit(eng::Collider& other) {
    if (other.getComponent<MainFOVGeneratorBase>() == enterObject.get()) isEnter = false;
}

void ScanerTrigger::update() {
    MainFOVGeneratorBase* gen = enterObject.get();
    if (!gen) return;
    const float dt = eng::Time::deltaTime();
    if (isEnter)
        gen->SetFieldAngle(gen->FieldAngle() + kGrowPerSecond * dt);
    else if (gen->FieldAngle() > startAngle)
        gen->SetFieldAngle(gen->FieldAngle() - kShrinkPerSecond * dt);
}

namespace {
// The guards of the scenes carry their cone on the third child.
MainFOVGeneratorBase* ConeOnThirdChild(eng::Collider& collider) {
    const eng::Object& o = collider.object();
    return o.childCount() > 2 ? o.child(2).getComponent<MainFOVGeneratorBase>() : nullptr;
}
} // namespace

void SeeDistanceTrigger::onTriggerEnter(eng::Collider& other) {
    MainFOVGeneratorBase* gen = ConeOnThirdChild(other);
    if (!gen) return;
    enterObject = gen;
    startDistance = gen->ViewingDistance();
    isEnter = true;
}

void SeeDistanceTrigger::onTriggerExit(eng::Collider& other) {
    if (ConeOnThirdChild(other) == enterObject.get()) isEnter = false;
}

void SeeDistanceTrigger::update() {
    MainFOVGeneratorBase* gen = enterObject.get();
    if (!gen) return;
    const float dt = eng::Time::deltaTime();
    if (isEnter)
        gen->SetViewingDistance(std::min(gen->ViewingDistance() + kGrowPerSecond * dt, 100.0f));
    else if (gen->ViewingDistance() > startDistance)
        gen->SetViewingDistance(std::max(gen->ViewingDistance() - kShrinkPerSecond * dt, startDistance));
}

} // namespace game
