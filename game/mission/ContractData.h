#pragma once
// A contract as saved in the game data: its number, rewards, stages (milestones), generated options
// and its own progress (stages done, stages paid, failed runs).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/io/nrbf/Describe.h"
#include "game/mission/ContractOptions.h"
#include "game/loot/LootItem.h"

namespace game {

struct ContractData {
    // One stage: its floors, the goal-set keys of its final and other floors, the highest floor passed.
    struct Milestone {
        Milestone() = default;
        explicit Milestone(int32_t floors) : subtasksCount(floors) {}

        int32_t subtasksCount = 0;
        std::optional<std::string> targetKey;
        std::optional<std::string> commonKey;
        int32_t passed = 0;

        static constexpr eng::nrbf::TypeName nrbfType{"SpyGameplay.ContractData+Milestone", "Game"};
        static constexpr auto nrbfFields() {
            using eng::nrbf::field;
            return std::tuple{field("subtasksCount", &Milestone::subtasksCount),
                              field("targetKey", &Milestone::targetKey), field("commonKey", &Milestone::commonKey),
                              field("passed", &Milestone::passed)};
        }
    };

    int32_t index = 0;
    std::shared_ptr<LootItem> reward;
    std::shared_ptr<LootItem> subtaskReward;
    eng::nrbf::List<std::shared_ptr<Milestone>> milestones;
    std::shared_ptr<ContractOptions> options;
    int32_t milestonesProgress = 0;
    int32_t milestonesRewarded = 0;
    int32_t failedCounts = 0;

    static constexpr eng::nrbf::TypeName nrbfType{"SpyGameplay.ContractData", "Game"};
    static constexpr auto nrbfFields() {
        using eng::nrbf::field;
        using C = ContractData;
        return std::tuple{field("index", &C::index),
                          field("reward", &C::reward),
                          field("subtaskReward", &C::subtaskReward),
                          field("milestones", &C::milestones),
                          field("options", &C::options),
                          field("milestonesProgress", &C::milestonesProgress),
                          field("milestonesRewarded", &C::milestonesRewarded),
                          field("failedCounts", &C::failedCounts)};
    }
};

} // namespace game
