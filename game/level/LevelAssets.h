#pragma once
// The floor's designer data: the generator with its holders, the wall, glass and room-box blocks,
// the elevator and the props, all templates under data/level/. Loading is strict: a value the
// generator cannot run with is refused with the file, the record and the field.
#include "game/level/LevelGenerator.h"

namespace game::LevelAssets {

inline constexpr const char* kFolder = "level";
inline constexpr const char* kFloorTemplate = "Floor";

// Loads every template file of data/level/ into the engine's assets.
void Load();
// A live floor: a copy of the floor template, with a navigation surface on the floor's layers
// unless told otherwise (then RebuildNav finds none and does nothing).
LevelGenerator& CreateFloor(bool withNavigation = true);

} // namespace game::LevelAssets
