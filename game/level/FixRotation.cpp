/*
 * Runs in late update and overwrites the object's rotation, local or world as isLocal says, with
 * the fixed Euler angles.
 */
#include "game/level/FixRotation.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Transform.h"

namespace game {

ENG_REGISTER_COMPONENT(FixRotation);

void FixRotation::lateUpdate() {
    if (isLocal)
        transform().setLocalRotation(eng::euler(rotation));
    else
        transform().setRotation(eng::euler(rotation));
}

} // namespace game
