/*
 * Enters the floor prop's component type in the engine's component registry.
 */
#include "game/level/EnvironmentElement.h"

#include "engine/data/ComponentRegistry.h"

namespace game {

ENG_REGISTER_COMPONENT(EnvironmentElement);

} // namespace game
