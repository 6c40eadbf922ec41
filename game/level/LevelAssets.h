#pragma once
// The floor's designer data: the generator with its holders, the wall, glass and room-box blocks,
// the elevator and the props, all templates under data/level/. Loading is strict: a value the
// generator cannot run with is refused with the file, the record and the field.
#include "game/level/LevelGenerator.h"

namespace game::LevelAssets {

inline constexpr const char* kFolder = "level";
inline constexpr const char* kFloorTemplate = "Floor";
inline constexpr const char* kControllers = "level/records/controllers.json";

// Loads the floor's animation controllers and every template file of data/level/.
void Load();
// A live floor: a copy of the floor template, with a navigation surface on the floor's layers
// unless told otherwise (then RebuildNav finds none and does nothing).
LevelGenerator& CreateFloor(bool withNavigation = true);

} // namespace game::LevelAssets
