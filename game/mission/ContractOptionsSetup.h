#pragma once
// The difficulty curves of contract generation: each the values at difficulty 0, 0.5 and 1.
#include <glm/vec3.hpp>

namespace game {

class ContractOptionsSetup {
public:
    glm::vec3 maxStages{1.0f};
    glm::vec3 maxFloorPerStage{2.0f};
    glm::vec3 floorLevelGrow{0.0f};
    glm::vec3 floorLevelEndPow{1.0f};
    glm::vec3 unitLevelBase{1.0f};

    template <class V>
    void describe(V& v) {
        v("maxStages", maxStages);
        v("maxFloorPerStage", maxFloorPerStage);
        v("floorLevelGrow", floorLevelGrow);
        v("floorLevelEndPow", floorLevelEndPow);
        v("unitLevelBase", unitLevelBase);
    }

    // Straight from a to b over [0, 0.5], from b to c over [0.5, 1], flat outside.
    static float Evaluate(glm::vec3 curve, float v);
};

} // namespace game
