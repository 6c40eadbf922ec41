#pragma once
// Contract generation: the player's reputation and the area's difficulty range give a quality and
// a hardness, which give the stages, floors, floor size and enemy growth; the contract is priced
// and rewarded by that price. Also the shop's offers. Designer data, read strictly: every table
// needs rows, ranges must not be reversed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/loot/LootConfig.h"
#include "game/loot/LootDropOption.h"
#include "game/mission/AreasConfig.h"
#include "game/mission/ContractData.h"
#include "game/mission/ContractOptionsSetup.h"
#include "game/mission/ContractStatic.h"
#include "game/mission/FloorGoalsConfig.h"
#include "game/mission/UnitSetConfig.h"

namespace game {

class ContractsConfig {
public:
    static constexpr int32_t qualityNumRank = 5;
    static constexpr int32_t mailboxMaxCount = 10;
    static constexpr int32_t contractsMaxCount = 5;

    template <class T>
    using DiffValue = game::DiffValue<T>;
    template <class T>
    using SimpleFrequency = game::SimpleFrequency<T>;
    using UnitSetsValue = DiffValue<UnitSetConfig>;
    using FloorGoalsValue = DiffValue<FloorGoalsConfig>;

    ContractOptionsSetup setup;
    std::vector<LootDropOption> contractLoots;
    std::vector<LootDropOption> pregameOfferLoots;
    bool useTests = false;
    bool ignorTestsApplying = false;
    ContractOptions testOptions;
    std::vector<UnitSetsValue> unitsSetsValues;
    std::vector<UnitSetsValue> unitsSetsValuesFinal;
    std::vector<FloorGoalsValue> goalsValues;
    std::vector<FloorGoalsValue> goalsValuesFinal;
    std::vector<ContractData::Milestone> zeroMissionMilestones;
    int32_t zeroMissionFloorSize = 0;
    std::optional<LootItem> zeroMissionReward;
    std::string zeroMissionAudioStartNarrative;  // sound keys
    std::string zeroMissionAudioContractNarrative;
    // The areas contracts are drawn for (not designer data of this record).
    std::shared_ptr<AreasConfig> areas;

    template <class V>
    void describe(V& v) {
        v("setup", setup);
        v("contractLoots", contractLoots);
        v("pregameOfferLoots", pregameOfferLoots);
        v("useTests", useTests);
        v("ignorTestsApplying", ignorTestsApplying);
        v("testOptions", testOptions);
        v("unitsSetsValues", unitsSetsValues);
        v("unitsSetsValuesFinal", unitsSetsValuesFinal);
        v("goalsValues", goalsValues);
        v("goalsValuesFinal", goalsValuesFinal);
        v("zeroMissionMilestones", zeroMissionMilestones);
        v("zeroMissionFloorSize", zeroMissionFloorSize);
        v("zeroMissionReward", zeroMissionReward);
        v("zeroMissionAudioStartNarrative", zeroMissionAudioStartNarrative);
        v("zeroMissionAudioContractNarrative", zeroMissionAudioContractNarrative);
    }

    // Reads the record, links its reward options to the catalogue and keeps the areas; throws
    // eng::DataError naming the file, the record and the field.
    static std::shared_ptr<ContractsConfig> Load(const std::string& relativePath, const LootConfig& catalogue,
                                                 std::shared_ptr<AreasConfig> areas);

    // A new contract for the area (the saved one when none), with the given options or options
    // drawn from the saved reputation; takes the next contract number (saved at once).
    std::shared_ptr<ContractData> GetNewContract(const AreasConfig::AreaInfo* area = nullptr,
                                                 std::shared_ptr<ContractOptions> options = nullptr,
                                                 float qualityModifier = 1);
    // The worth of a contract: sqrt(floors / 10) x 10 x (hardnessOptions x 5 + 1) x (quality + 0.2) x 30.
    static float GetContractPrice(int32_t floors, float hardnessOptions, float quality);
    const FloorGoalsConfig* TryGetGoalByKey(const std::string& key) const;
    // A reward worth the price for the area; realPrice is what it is worth (0 for none).
    static std::shared_ptr<LootItem> GetRewardLootFrom(const std::vector<LootDropOption>& options, int32_t areaIndex,
                                                       float price, float& realPrice);
    // The game's money item with that count; none without a game loot module.
    static std::shared_ptr<LootItem> GetMoneyLoot(float count);
    // The tutorial's own stages, floor size and reward on contract 0.
    void TryApplyContractCustomisations(ContractData& contract) const;
    // The shop's draw: none (an empty slot) when no option is open or it has no items.
    std::shared_ptr<LootItem> GetRewardLootFixesCount(const std::vector<LootDropOption>& options, float& realPrice) const;
    // New offers, saved, unless the saved ones have not expired and hard is not set.
    bool RefreshPreGameOffers(bool hard);

private:
    mutable std::optional<std::vector<const FloorGoalsConfig*>> _allGoalsConfigsCache;
};

} // namespace game
