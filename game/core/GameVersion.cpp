/*
 * Supplies the game's name as a literal that stays valid throughout the run.
 */
#include "game/core/GameVersion.h"

namespace game {
const char* gameName() { return "spy"; }
} // namespace game
