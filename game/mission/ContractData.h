#pragma once
// A contract as saved in the game data: its number, rewards, stages (milestones), generated options
// and its own progress (stages done, stages paid, failed runs).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/io/nrbf/Describe.h"
#include <vector>

#include "game/mission/ContractOptions.h"
#include "game/ui/SimpleItemData.h"
#include "game/loot/LootItem.h"

namespace game {

class ContractsConfig;

struct ContractData {
    // One stage: its floors, the goal-set keys of its final and other floors, the highest floor passed.
    struct Milestone {
        Milestone() = default;
        explicit Milestone(int32_t floors) : subtasksCount(floors) {}

        int32_t subtasksCount = 0;
        std::optional<std::string> targetKey;
        std::optional<std::string> commonKey;
        int32_t passed = 0;

        template <class V>
        void describe(V& v) {
            v("subtasksCount", subtasksCount);
            v("targetKey", targetKey);
            v("commonKey", commonKey);
            v("passed", passed);
        }

        static constexpr eng::nrbf::TypeName nrbfType{"SpyGameplay.ContractData+Milestone", "Game"};
        static constexpr auto nrbfFields() {
            using eng::nrbf::field;
            return std::tuple{field("subtasksCount", &Milestone::subtasksCount),
                              field("targetKey", &Milestone::targetKey), field("commonKey", &Milestone::commonKey),
                              field("passed", &Milestone::passed)};
        }
    };

    static constexpr int32_t triesCountAll = 3;

    bool isMilestoneUncollected() const { return milestonesRewarded < milestonesProgress; }
    // Every stage done (a contract without stages is done).
    bool isCompletelyDone() const { return milestonesProgress >= MilestonesCount(); }
    bool isCompletelyFail() const { return failedCounts > 2; }
    bool isFinished() const { return isCompletelyDone() || isCompletelyFail(); }
    int32_t MilestonesCount() const { return milestones ? static_cast<int32_t>(milestones->size()) : 0; }

    // The stage at milestonesProgress, or none past the end.
    std::shared_ptr<Milestone> GetActiveMilestones() const;
    // Saves passed = max(passed, flootIndex) on the active stage.
    void MarkPassFloor(int32_t flootIndex);
    // One more stage done, saved and logged, unless every stage is done.
    void MarkPassLevel();
    // The next unpaid stage's pay (and the contract's reward once all is done), saved as paid;
    // empty when every done stage is paid.
    std::vector<std::shared_ptr<LootItem>> GetLootReward();
    void MarkAsFailed();
    // One entry per floor of the stage: active when the stage is done or the floor passed; the
    // last floor carries IntValue 1 and its goal set's icon (with the config).
    std::vector<std::shared_ptr<SimpleItemData>> ToViewData(const Milestone& m, int32_t mi,
                                                            std::optional<int32_t> doneCount = std::nullopt,
                                                            std::optional<int32_t> passedFloor = std::nullopt,
                                                            const ContractsConfig* config = nullptr) const;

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
