/*
 * Builds the state of a run from its hand-over: it checks that a stage is left, counts the floors
 * of the stages already done and uses up the consumables in the equipment. The remaining methods
 * adjust counters, which stop at the int32 limits instead of wrapping.
 */
#include "game/mission/GameState.h"

#include <algorithm>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/loot/GameLootModule.h"
#include "game/loot/LootConsumableItemConfig.h"
#include "game/mission/GameSaves.h"

namespace game {

namespace {
// The sum is formed in 64 bits before clamping, so 2147483647 plus 1 stays 2147483647.
int32_t saturatedAdd(int32_t a, int64_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
} // namespace

std::shared_ptr<GameState> GameState::Create(std::shared_ptr<GameContext> context) {
    if (!context || !context->contract) {
        eng::Log::error("GameState: no contract to run");
        return nullptr;
    }
    const ContractData& contract = *context->contract;
    auto milestone = contract.GetActiveMilestones();
    if (!milestone) {
        eng::Log::error(eng::format("GameState: contract #{0} has no stage left to run", contract.index));
        return nullptr;
    }
    std::shared_ptr<GameState> state(new GameState());
    // The contract reference taken above stays valid after this move, because the state now owns
    // the same context.
    state->context = std::move(context);
    state->milestone = std::move(milestone);
    int64_t before = 0;
    // Stages of 3, 4 and 5 floors with a progress of 2 give 7.
    for (int32_t i = 0; i < contract.milestonesProgress; ++i)
        if (const auto& m = (*contract.milestones)[static_cast<size_t>(i)]) before += m->subtasksCount;
    state->previosAllFloors = saturatedAdd(0, before);
    // Comes last because OnApply receives this state and the equipment is read through its
    // context.
    state->ApplyUsingConsumables();
    return state;
}

bool GameState::ApplyConsumable(const std::shared_ptr<LootItem>& item) {
    if (!item) return false;
    auto consumable = std::dynamic_pointer_cast<LootConsumableItemConfig>(item->GetInfo());
    if (!consumable) return false;
    consumable->OnApply(*this);
    return true;
}

void GameState::ApplyUsingConsumables() {
    std::vector<std::shared_ptr<LootItem>> applied, rest;
    // Null and non-consumable items go to rest in their old order. OnApply must not add or remove
    // equipment while this loop walks the list.
    for (const auto& item : context->equipment) (ApplyConsumable(item) ? applied : rest).push_back(item);
    if (!applied.empty()) GameLootModule::SpendEquipment(applied);
    context->equipment = std::move(rest);
}

void GameState::AddContractPosted() {
    GameSaves::ChangeAndSave([](GameSavesData& d) { d.contractPosted = saturatedAdd(d.contractPosted, 1); });
}

void GameState::AddPlayerLevel(int32_t levels) { playerLevel = saturatedAdd(playerLevel, levels); }

} // namespace game
