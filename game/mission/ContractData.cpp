/*
 * Moves a contract through its stages with two counters: milestonesProgress counts stages done,
 * and milestonesRewarded follows it as they are paid. Changes run inside GameSaves::ChangeAndSave,
 * whose callbacks alter this contract directly and ignore the save data they are handed. The view
 * entries are built from the same counters without changing anything.
 */
#include "game/mission/ContractData.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/UtilsHelper.h"
#include "game/mission/ContractsConfig.h"
#include "game/mission/GameSaves.h"

namespace game {

std::shared_ptr<ContractData::Milestone> ContractData::GetActiveMilestones() const {
    // A missing list counts as 0 stages, so this test also keeps the dereference below from
    // meeting a null list.
    if (milestonesProgress < 0 || milestonesProgress >= MilestonesCount()) return nullptr;
    return (*milestones)[static_cast<size_t>(milestonesProgress)];
}

void ContractData::MarkPassFloor(int32_t flootIndex) {
    auto m = GetActiveMilestones();
    if (!m) return;
    // The maximum keeps a late report of a lower floor from undoing progress.
    GameSaves::ChangeAndSave([&](GameSavesData&) { m->passed = std::max(m->passed, flootIndex); });
}

void ContractData::MarkPassLevel() {
    if (isCompletelyDone()) return;
    GameSaves::ChangeAndSave([&](GameSavesData&) { ++milestonesProgress; });
    eng::Log::info(eng::format("[CONTRACT #{0} - finish Level!]", index));
    if (isCompletelyDone()) eng::Log::info(eng::format("[CONTRACT #{0} - FINISHED COMPLETELY]", index));
}

std::vector<std::shared_ptr<LootItem>> ContractData::GetLootReward() {
    std::vector<std::shared_ptr<LootItem>> out;
    if (milestonesRewarded >= milestonesProgress) return out;
    // One call pays one stage, so two unpaid stages take two calls. The stage is saved as paid
    // before the items are built, even if it has no reward to give.
    GameSaves::ChangeAndSave([&](GameSavesData&) { ++milestonesRewarded; });
    // Handing out copies matters because storage merges stacks by changing their counts, which
    // would otherwise alter the contract's own reward.
    if (subtaskReward) out.push_back(UtilsHelper::CloneSerializedValues(subtaskReward));
    if (isCompletelyDone() && reward) out.push_back(UtilsHelper::CloneSerializedValues(reward));
    return out;
}

void ContractData::MarkAsFailed() {
    GameSaves::ChangeAndSave([&](GameSavesData&) {
        // Stops at the maximum, since overflowing a signed integer is undefined.
        if (failedCounts < std::numeric_limits<int32_t>::max()) ++failedCounts;
    });
}

std::vector<std::shared_ptr<SimpleItemData>> ContractData::ToViewData(const Milestone& m, int32_t mi,
                                                                      std::optional<int32_t> doneCount,
                                                                      std::optional<int32_t> passedFloor,
                                                                      const ContractsConfig* config) const {
    // Without doneCount, stages count as done here only once they are paid.
    const int32_t done = doneCount ? *doneCount : milestonesRewarded;
    const int32_t passed = passedFloor ? *passedFloor : 0;
    std::vector<std::shared_ptr<SimpleItemData>> out;
    const int32_t floors = std::max(m.subtasksCount, 0);
    out.reserve(static_cast<size_t>(floors));
    for (int32_t f = 0; f < floors; ++f) {
        auto entry = std::make_shared<SimpleItemData>();
        // With done 1, passed 2 and 4 floors, stage 0 is fully active and stage 1 has its first
        // two floors active.
        entry->IsActive = mi < done || f < passed;
        if (f == floors - 1) {
            entry->IntValue = 1;
            const FloorGoalsConfig* goals = config && m.targetKey ? config->TryGetGoalByKey(*m.targetKey) : nullptr;
            if (goals) entry->Image = goals->icon;
        }
        out.push_back(std::move(entry));
    }
    return out;
}

} // namespace game
