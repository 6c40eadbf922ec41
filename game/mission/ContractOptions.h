#pragma once
// A contract's generated parameters as saved with it: quality and hardness, the difficulty within
// the area's range, the stage and floor curves, and the area.
#include <cstdint>
#include <tuple>

#include "engine/io/nrbf/Describe.h"
#include "game/mission/AreasConfig.h"

namespace game {

class ContractOptionsSetup;

struct ContractOptions {
    // The stars of the quality, 0 to 5.
    int32_t rankIndex() const;
    // The five curve values at hardnessOptions.
    void ApplyHardness(const ContractOptionsSetup& setup);
    // The area of areaIndex (clamped to the list).
    const AreasConfig::AreaInfo* GetArea(const AreasConfig& areas) const;

    template <class V>
    void describe(V& v) {
        v("hardness", hardness);
        v("quality", quality);
        v("hardnessOptions", hardnessOptions);
        v("maxStages", maxStages);
        v("maxFloorPerStage", maxFloorPerStage);
        v("floorLevelGrow", floorLevelGrow);
        v("floorLevelEndPow", floorLevelEndPow);
        v("floorSize", floorSize);
        v("unitLevelBase", unitLevelBase);
        v("areaIndex", areaIndex);
    }

    float hardness = 0;
    float quality = 0;
    float hardnessOptions = 0;
    float maxStages = 0;
    float maxFloorPerStage = 0;
    float floorLevelGrow = 0;
    float floorLevelEndPow = 0;
    float floorSize = 0;
    float unitLevelBase = 0;
    int32_t areaIndex = 0;

    static constexpr eng::nrbf::TypeName nrbfType{"SpyGameplay.ContractOptions", "Game"};
    static constexpr auto nrbfFields() {
        using eng::nrbf::field;
        using O = ContractOptions;
        return std::tuple{field("hardness", &O::hardness),
                          field("quality", &O::quality),
                          field("hardnessOptions", &O::hardnessOptions),
                          field("maxStages", &O::maxStages),
                          field("maxFloorPerStage", &O::maxFloorPerStage),
                          field("floorLevelGrow", &O::floorLevelGrow),
                          field("floorLevelEndPow", &O::floorLevelEndPow),
                          field("floorSize", &O::floorSize),
                          field("unitLevelBase", &O::unitLevelBase),
                          field("areaIndex", &O::areaIndex)};
    }
};

} // namespace game
