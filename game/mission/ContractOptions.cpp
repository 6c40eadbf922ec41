/*
 * Turns a contract's position on the difficulty scale into curve values, and its quality into
 * stars. The curves are read at hardnessOptions, so that field must be set before ApplyHardness
 * runs.
 */
#include "game/mission/ContractOptions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numeric.h"
#include "game/mission/ContractOptionsSetup.h"

namespace game {

namespace {
// NaN counts as 0.
float clamp01(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }
} // namespace

float ContractOptionsSetup::Evaluate(glm::vec3 curve, float v) {
    // The curve (1, 2, 4) gives 1.5 at 0.25 and 3 at 0.75. A NaN fails this test and ends up at
    // the middle value.
    if (v < 0.5f) return curve.x + (curve.y - curve.x) * clamp01(2 * v);
    return curve.y + (curve.z - curve.y) * clamp01(2 * (v - 0.5f));
}

// Rounding up gives even a small quality above 0 one star; 0.41 makes 2.05 and so 3 stars.
int32_t ContractOptions::rankIndex() const { return eng::truncToInt32(std::ceil(static_cast<double>(quality) * 5)); }

void ContractOptions::ApplyHardness(const ContractOptionsSetup& setup) {
    maxStages = ContractOptionsSetup::Evaluate(setup.maxStages, hardnessOptions);
    maxFloorPerStage = ContractOptionsSetup::Evaluate(setup.maxFloorPerStage, hardnessOptions);
    floorLevelGrow = ContractOptionsSetup::Evaluate(setup.floorLevelGrow, hardnessOptions);
    floorLevelEndPow = ContractOptionsSetup::Evaluate(setup.floorLevelEndPow, hardnessOptions);
    unitLevelBase = ContractOptionsSetup::Evaluate(setup.unitLevelBase, hardnessOptions);
}

const AreasConfig::AreaInfo* ContractOptions::GetArea(const AreasConfig& areas) const {
    return areas.GetAreaByNum(areaIndex);
}

} // namespace game
