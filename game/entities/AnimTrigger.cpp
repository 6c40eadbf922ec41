/*
 * Fires an animator trigger, setting the clip speed first when asked; without an animator it does
 * nothing.
 */
#include "game/entities/AnimTrigger.h"

#include <utility>

namespace game {

AnimTrigger::AnimTrigger(std::string key, eng::Handle<eng::Animator> animator, std::string speedKey)
    : parameterKey(std::move(key)), animator(std::move(animator)) {
    if (!speedKey.empty()) parameterSpeedKey.emplace(std::move(speedKey));
}

void AnimTrigger::Trigger(float time) {
    eng::Animator* a = animator.get();
    if (!a) return;
    // A time of 2 gives speed 0.5; zero or less keeps the previous speed.
    if (time > 0.0f && parameterSpeedKey) a->setFloat(parameterSpeedKey->value(), 1.0f / time);
    a->setTrigger(parameterKey.value());
}

} // namespace game
