#pragma once
// Base stats of one kind of unit (designer data): health, recovery, speed, sight and reaction.
namespace game {

struct StatsUnitConfig {
    float maxHealth = 100;
    float healthRecuperation = 1;  // base units per second of game time
    float baseSpeed = 3;           // m/s
    float acceleration = 5;        // kept for designers; nothing reads it
    float lookRange = 7;           // cone length in metres before the guard's mode factor
    float reactionTime = 1;        // seconds a guard adds to its pause after a mode change

    template <class V>
    void describe(V& v) {
        v("maxHealth", maxHealth);
        v("healthRecuperation", healthRecuperation);
        v("baseSpeed", baseSpeed);
        v("acceleration", acceleration);
        v("lookRange", lookRange);
        v("reactionTime", reactionTime);
    }
};

} // namespace game
