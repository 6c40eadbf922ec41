/*
 * Alerts the guards in range first and then plays the ring as one tween sequence that ends by
 * destroying the object. Guards and the ring itself are held by handles, because a reaction may
 * destroy either during the loop.
 */
#include "game/level/AlarmTrigger.h"

#include <vector>

#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "game/level/RingTweens.h"
#include "game/units/BaseBehaviourState.h"
#include "game/units/ISpyField.h"
#include "game/units/Unit.h"

namespace game {

ENG_REGISTER_COMPONENT(AlarmTrigger);

glm::vec3 AlarmTrigger::AlarmPosition() const { return transform().position(); }

void AlarmTrigger::Push(ISpyField& field, float radius) {
    const glm::vec3 at = AlarmPosition();
    // A guard's reaction may change the list; the ring alerts those listed when it rang.
    std::vector<eng::Handle<Unit>> listed;
    for (Unit& unit : field.units()) listed.emplace_back(unit);
    const eng::Handle<AlarmTrigger> self(*this);
    for (const auto& handle : listed) {
        Unit* unit = handle.get();
        if (!unit || unit->isPlayer || !self) continue;
        const glm::vec3 d = unit->transform().position() - at;
        // Squared lengths avoid a root: with radius 5, a squared distance of 25 still hears the
        // alarm.
        if (glm::dot(d, d) > radius * radius) continue;
        if (auto state = unit->Bev()) state->OnAlarmCatch(*this);
    }
    if (!self) return;

    transform().setLocalScale(glm::vec3(0.0f));
    auto seq = eng::tween::sequence();
    if (canvas)
        seq.append(eng::tween::to(eng::alphaOf(canvas), 1.0f, showTime));
    else
        seq.interval(showTime);
    // Joined right after the first step, so the growth runs together with the fade-in. The
    // fade-out follows, making 2 seconds in all for a showTime of 1, with or without a canvas.
    seq.join(eng::tween::to(RingTweens::ScaleOf(object()), glm::vec3(radius), showTime).setEase(eng::Ease::OutBack));
    if (canvas)
        seq.append(eng::tween::to(eng::alphaOf(canvas), 0.0f, showTime));
    else
        seq.interval(showTime);
    RingTweens::DestroyAtEnd(seq, object());
}

} // namespace game
