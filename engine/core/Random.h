#pragma once
// The engine's shared random source (xorshift128, seeded by initState), and the maker of "fresh"
// generators for code that asks for a new unseeded one: those are seeded from a process-wide seed
// sequence, itself seedable, so a run never depends on the clock.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SeededRandom.h"

namespace eng {

class Random : public Subsystem {
public:
    Random();
    static Random& instance() { return Engine::get<Random>(); }

    void initState(int32_t seed);
    // [0, 1], both ends included.
    float value();
    // [a, b], both ends included.
    float range(float a, float b);
    // [a, b): b excluded; a == b gives a after one draw; a > b gives (b, a].
    int32_t range(int32_t a, int32_t b);
    // A point on the unit sphere (two draws), and one inside it (three draws).
    glm::vec3 insideUnitSphere();
    glm::vec3 onUnitSphere();

    // A new generator seeded from the next value of the seed sequence.
    SeededRandom fresh();
    void seedFreshSequence(int32_t seed) { freshSeeds_ = SeededRandom(seed); }

private:
    uint32_t nextBits();

    uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
    SeededRandom freshSeeds_{0};
};

} // namespace eng
