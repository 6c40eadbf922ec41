/*
 * Keeps both rates in [0, 1] and makes the detection rate mirror the translucent rate until a
 * designer redefines it.
 */
#include "game/fov/TranslucentObject.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"

namespace game {

ENG_REGISTER_COMPONENT(TranslucentObject);

void TranslucentObject::SetTranslucentRate(float value) {
    translucentRate = std::clamp(value, 0.0f, 1.0f);
    ChangeDetectionRateToTransparentValue();
}

void TranslucentObject::SetDetectionRate(float value) {
    if (redefineDetectionRate) detectionRate = std::clamp(value, 0.0f, 1.0f);
}

// Switching on keeps the current rate as a starting value; switching off replaces a custom rate
// with the translucent one.
void TranslucentObject::SetRedefineDetectionRate(bool value) {
    redefineDetectionRate = value;
    ChangeDetectionRateToTransparentValue();
}

void TranslucentObject::ChangeDetectionRateToTransparentValue() {
    if (!redefineDetectionRate) detectionRate = translucentRate;
}

} // namespace game
