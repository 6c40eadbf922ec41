/*
 * Registers AudioHitScriptable with the engine's component registry.
 */
#include "game/services/audio/AudioHitScriptable.h"

#include "engine/data/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(game::AudioHitScriptable);
