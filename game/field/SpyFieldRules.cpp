/*
 * Works out a floor's numbers from its arguments alone; the only thing it changes is the random
 * generator handed to MapHeight.
 */
#include "game/field/SpyFieldRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numeric.h"

namespace game::SpyFieldRules {

int32_t FloorSeed(int32_t basicSeed, int32_t contractSeed, int32_t contractIndex, int32_t previosAllFloors,
                  int32_t floor) {
    const auto u = [](int32_t v) { return static_cast<uint32_t>(v); };
    // Summed unsigned, because signed overflow is undefined in C++. With seeds 100 and 9, index 2,
    // 3 earlier floors and floor 1 it gives 100 + 2 x 10 + 3 + 1 = 124.
    const uint32_t seed = u(basicSeed) + u(contractIndex) * (u(contractSeed) + 1u) + u(previosAllFloors) + u(floor);
    return static_cast<int32_t>(seed);
}

int32_t MapHeight(float floorSize, bool isFinalFloor, eng::SeededRandom& random) {
    int32_t h = eng::truncToInt32(floorSize);
    if (isFinalFloor) h += random.next(-3, 4);  // both ends: 8 gives 5 to 11
    return std::max(5, h);
}

int32_t UnitsCount(int32_t count, float sizeMod) {
    if (count <= 0) return 0;
    // Three guards at a sizeMod of 1.5 make 4.5, which rounds to 4; at 0.1 the floor of 1 applies.
    return std::max(1, eng::roundToInt32(sizeMod * static_cast<float>(count)));
}

glm::vec2 EnemyLevelRange(float floorLevelGrow, float floorLevelEndPow, float unitLevelBase, float sizeMod, int32_t floor) {
    // With a growth of 2, sizeMod 1 and floor 3 the base is 6, so the range starts at 4.2. A power
    // of 1 and a unitLevelBase of 3 end it at 6 + 3 = 9.
    const float base = floorLevelGrow * sizeMod * static_cast<float>(floor);
    const float top = eng::roundHalfEven(std::pow(base, floorLevelEndPow)) + std::max(2.0f, unitLevelBase * sizeMod);
    return {base * 0.7f, top};
}

} // namespace game::SpyFieldRules
