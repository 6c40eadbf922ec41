/*
 * Hashes prefix plus name once; the optional lets even a 0 hash count as cached.
 */
#include "game/entities/AnimatorParameter.h"

#include "engine/anim/Animator.h"

namespace game {

int32_t AnimatorParameter::value() {
    if (!cachedValue) cachedValue = eng::Animator::stringToHash(namePrefix + name);
    return *cachedValue;
}

} // namespace game
