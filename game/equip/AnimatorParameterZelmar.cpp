/*
 * Hashes the name on the first call; later calls return the kept hash.
 */
#include "game/equip/AnimatorParameterZelmar.h"

#include "engine/anim/Animator.h"

namespace game {

int32_t AnimatorParameterZelmar::value() {
    if (!cachedValue) cachedValue = eng::Animator::stringToHash(name);
    return *cachedValue;
}

} // namespace game
