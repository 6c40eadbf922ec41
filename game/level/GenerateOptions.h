#pragma once
// One floor's generation input: its seed, number and final flag, and the seeded generator made from
// the seed, from which the floor generator and then the mission field draw in a fixed order.
#include <cstdint>

#include "engine/core/SeededRandom.h"

namespace game {

class GenerateOptions {
public:
    explicit GenerateOptions(int32_t seed_) : random(seed_), seed(seed_) {}

    int32_t floor = 0;
    bool isFinalFloor = false;
    eng::SeededRandom random;
    int32_t seed;
};

} // namespace game
