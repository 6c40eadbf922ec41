#pragma once
// The numbers of a floor build: its seed, its map height, the guards of a spawn set and the
// enemies' level range. Pure, so the floor's shape can be checked without building it.
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/SeededRandom.h"

namespace game::SpyFieldRules {

// basicSeed + index x (contractSeed + 1) + floors of earlier stages + floor, wrapping as 32-bit.
int32_t FloorSeed(int32_t basicSeed, int32_t contractSeed, int32_t contractIndex, int32_t previosAllFloors,
                  int32_t floor);
// trunc(floorSize), on the final floor plus a draw in [-3, 3] (the generator's first draw); at least 5.
int32_t MapHeight(float floorSize, bool isFinalFloor, eng::SeededRandom& random);
// Guards of a set of that count: none for count <= 0, else at least 1 of sizeMod x count, halves to even.
int32_t UnitsCount(int32_t count, float sizeMod);
// The enemies' level remap range on floor f.
glm::vec2 EnemyLevelRange(float floorLevelGrow, float floorLevelEndPow, float unitLevelBase, float sizeMod, int32_t floor);

} // namespace game::SpyFieldRules
