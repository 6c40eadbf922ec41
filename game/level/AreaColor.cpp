/*
 * Reads the floor tints of the areas from one JSON record file.
 */
#include "game/level/AreaColor.h"

#include "engine/data/Assets.h"

namespace game {

std::map<std::string, AreaColor> AreaColor::LoadAll() { return eng::Assets::readRecords<AreaColor>(kFile); }

} // namespace game
