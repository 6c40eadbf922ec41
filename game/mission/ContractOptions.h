#pragma once
// A contract's generated parameters as saved with it: quality and hardness, the difficulty within
// the area's range, the stage and floor curves, and the area.
#include <cstdint>
#include <tuple>

#include "engine/io/nrbf/Describe.h"

namespace game {

struct ContractOptions {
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
