#pragma once
// A guard mode's factors: cone length (of the unit's look range), cone angle and speed (of its base
// speed).
namespace game {

struct AIStateStats {
    float lookDistance = 1;
    float lookAngle = 0;
    float attentionTime = 0;  // kept for designers; nothing reads it
    float moveSpeed = 1;
};

} // namespace game
