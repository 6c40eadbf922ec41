/*
 * Sets attack speed and variant before firing the trigger, so that both are in place when the
 * animator reacts. Without an animator, calls do nothing.
 */
#include "game/equip/EquipmentAvatar.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

namespace game {

void EquipmentAvatar::Attack(float time, bool special) {
    eng::Animator* a = animator.get();
    if (!a) return;
    if (time > 0.0f) a->setFloat(animAttackSpeed.value(), 1.0f / time);
    const int n = special ? animAttacksSpecialCount : animAttacksCount;
    if (n > 1) {
        int r = eng::Random::instance().range(0, n);
        const int current = a->getInteger(animRandom.value());
        // With n = 3 and current 2, drawing 2 again gives (2 + 1) % 3 = 0.
        if (r == current) r = (current + 1) % n;
        a->setInteger(animRandom.value(), r);
    }
    a->setTrigger(special ? animAttackSpecial.value() : animAttack.value());
}

void EquipmentAvatar::StopAttack() {
    if (eng::Animator* a = animator.get()) a->setTrigger(animStopAttack.value());
}

} // namespace game
