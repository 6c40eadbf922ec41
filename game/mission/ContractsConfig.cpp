/*
 * Loads and checks the contract tables, generates contracts from them and renews the shop offers.
 * Generation is a chain in which order matters: reputation shapes quality, quality shapes
 * hardness, and hardness picks a point in the area's difficulty range that drives unit set,
 * curves, goals and price. The reward is drawn once the floors are counted, and the special
 * settings of contract 0 go on top at the end. Area, reputation and contract number come from
 * GameSaves, which is loaded on demand.
 */
#include "game/mission/ContractsConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Numeric.h"
#include "engine/data/Assets.h"
#include "engine/data/DataError.h"
#include "game/core/UtilsHelper.h"
#include "game/loot/GameLootModule.h"
#include "game/loot/LootDropStatic.h"
#include "game/loot/PregameOfferRefresh.h"
#include "game/mission/GameSaves.h"

namespace game {

namespace {

constexpr const char* kRecord = "ContractsConfig";
// Curves beyond this come only from a slip of the designer's hand.
constexpr float kMaxStagesOrFloors = 100;
// Ten minutes at 10,000,000 ticks a second. The LL matters, as 6,000,000,000 does not fit in 32
// bits.
constexpr int64_t kOffersLifetimeTicks = 10LL * 60 * 10'000'000;

float clamp01(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }

// Refusing empty tables and empty rows means ContractStatic::GetValueByDiff has a candidate to
// pick from for whatever value it is given. The path built here makes errors point at an entry
// such as goalsValues[1].configs[0].
template <class T, class CheckConfig>
void checkTable(const std::vector<DiffValue<T>>& table, const std::string& file, const std::string& field,
                CheckConfig checkConfig) {
    if (table.empty()) throw eng::DataError(file, kRecord, field, "an empty table");
    for (size_t i = 0; i < table.size(); ++i) {
        const std::string row = field + "[" + std::to_string(i) + "]";
        if (table[i].range.x > table[i].range.y) throw eng::DataError(file, kRecord, row + ".range", "a reversed range");
        if (table[i].configs.empty()) throw eng::DataError(file, kRecord, row + ".configs", "a row without entries");
        for (size_t j = 0; j < table[i].configs.size(); ++j)
            checkConfig(table[i].configs[j], row + ".configs[" + std::to_string(j) + "]");
    }
}

void checkOptions(std::vector<LootDropOption>& options, const LootConfig& catalogue, const std::string& file,
                  const std::string& field) {
    if (options.empty()) throw eng::DataError(file, kRecord, field, "an empty table");
    for (size_t i = 0; i < options.size(); ++i)
        options[i].Resolve(catalogue, file, kRecord, field + "[" + std::to_string(i) + "]");
}

// Checking the three points is enough, because Evaluate interpolates between neighbouring points
// and so stays within the same bounds.
void checkCurve(glm::vec3 curve, const std::string& file, const std::string& field, float low, float high) {
    for (float v : {curve.x, curve.y, curve.z})
        if (v < low || v > high)
            throw eng::DataError(file, kRecord, field, eng::format("values must lie in [{0}, {1}]", low, high));
}

} // namespace

std::shared_ptr<ContractsConfig> ContractsConfig::Load(const std::string& relativePath, const LootConfig& catalogue,
                                                       std::shared_ptr<AreasConfig> areas) {
    auto config = std::make_shared<ContractsConfig>(eng::Assets::readRecord<ContractsConfig>(relativePath, kRecord));
    const std::string& f = relativePath;
    checkCurve(config->setup.maxStages, f, "setup.maxStages", 1, kMaxStagesOrFloors);
    checkCurve(config->setup.maxFloorPerStage, f, "setup.maxFloorPerStage", 1, kMaxStagesOrFloors);
    checkOptions(config->contractLoots, catalogue, f, "contractLoots");
    checkOptions(config->pregameOfferLoots, catalogue, f, "pregameOfferLoots");
    const auto units = [&](const UnitSetConfig& u, const std::string& field) {
        if (u.levelSizeRange.x > u.levelSizeRange.y)
            throw eng::DataError(f, kRecord, field + ".levelSizeRange", "a reversed range");
    };
    // Contracts store only the key of a goal set, and TryGetGoalByKey finds the set by it later,
    // so an empty key is refused.
    const auto goals = [&](const FloorGoalsConfig& g, const std::string& field) {
        if (g.key.empty()) throw eng::DataError(f, kRecord, field + ".key", "a goal set needs a key");
    };
    checkTable(config->unitsSetsValues, f, "unitsSetsValues", units);
    checkTable(config->unitsSetsValuesFinal, f, "unitsSetsValuesFinal", units);
    checkTable(config->goalsValues, f, "goalsValues", goals);
    checkTable(config->goalsValuesFinal, f, "goalsValuesFinal", goals);
    for (size_t i = 0; i < config->zeroMissionMilestones.size(); ++i)
        if (config->zeroMissionMilestones[i].subtasksCount < 1)
            throw eng::DataError(f, kRecord, "zeroMissionMilestones[" + std::to_string(i) + "].subtasksCount",
                                 "a stage needs a floor");
    if (config->zeroMissionReward && !catalogue.Find(config->zeroMissionReward->Key()))
        throw eng::DataError(f, kRecord, "zeroMissionReward.ItemKey", "unknown item '" + config->zeroMissionReward->Key() + "'");
    // GetNewContract uses the areas without a null check and relies on GetAreaByNum finding one,
    // which this test guarantees.
    if (!areas || areas->areas.empty()) throw eng::DataError(f, kRecord, "", "contracts need areas");
    config->areas = std::move(areas);
    return config;
}

float ContractsConfig::GetContractPrice(int32_t floors, float hardnessOptions, float quality) {
    // The square root makes price grow slower than length: 10 floors give volume 10, 40 floors
    // only 20. With 10 floors, hardnessOptions 0.4 and quality 0.3 the price is 3 * 0.5 * 10 * 30
    // = 450.
    const float volume = std::sqrt(static_cast<float>(floors) / 10) * 10;
    const float coefficient = (hardnessOptions * 5 + 1) * (quality + 0.2f);
    return coefficient * volume * 30;
}

const FloorGoalsConfig* ContractsConfig::TryGetGoalByKey(const std::string& key) const {
    // Built on the first lookup and kept. It holds pointers into both goal tables, so changing
    // those tables afterwards would leave them dangling or the cache out of date. When a key
    // appears in both tables, the entry of goalsValues wins.
    if (!_allGoalsConfigsCache) {
        const auto sameKey = [](const FloorGoalsConfig& a, const FloorGoalsConfig& b) { return a.key == b.key; };
        auto all = ContractStatic::AllValues(goalsValues, sameKey);
        for (const FloorGoalsConfig* g : ContractStatic::AllValues(goalsValuesFinal, sameKey))
            if (std::none_of(all.begin(), all.end(), [&](const FloorGoalsConfig* s) { return s->key == g->key; }))
                all.push_back(g);
        _allGoalsConfigsCache = std::move(all);
    }
    for (const FloorGoalsConfig* g : *_allGoalsConfigsCache)
        if (g->key == key) return g;
    return nullptr;
}

std::shared_ptr<LootItem> ContractsConfig::GetRewardLootFrom(const std::vector<LootDropOption>& options,
                                                             int32_t areaIndex, float price, float& realPrice) {
    auto item = LootDropStatic::GetRewardLoot(options, price, false, areaIndex);
    realPrice = 0;
    if (!item) return nullptr;
    auto module = LootModule::instance();
    auto config = module && module->Config ? module->Config->Find(item->Key()) : nullptr;
    // The worth of the whole stack: a unit price of 20 and a count of 3 give 60. An item the
    // catalogue does not know counts as 0 but is still returned.
    realPrice = (config ? config->price : 0) * static_cast<float>(item->Count);
    return item;
}

std::shared_ptr<LootItem> ContractsConfig::GetMoneyLoot(float count) {
    auto module = GameLootModule::instance();
    if (!module || !module->moneyItem) {
        eng::Log::error("No game loot module: no money reward");
        return nullptr;
    }
    return module->moneyItem->AsItem(count);
}

// Replaces generated values of contract 0 with the designer's, each only where one is set, and
// leaves other contracts alone.
void ContractsConfig::TryApplyContractCustomisations(ContractData& contract) const {
    if (contract.index != 0) return;
    if (contract.options && zeroMissionFloorSize > 0) contract.options->floorSize = static_cast<float>(zeroMissionFloorSize);
    if (!zeroMissionMilestones.empty()) {
        contract.milestones = eng::nrbf::makeList<std::shared_ptr<ContractData::Milestone>>();
        // Each stage is copied, because its passed floor changes during play and must not be
        // written back into the configuration.
        for (const auto& m : zeroMissionMilestones) contract.milestones->push_back(std::make_shared<ContractData::Milestone>(m));
    }
    if (zeroMissionReward && zeroMissionReward->Count > 0) contract.reward = std::make_shared<LootItem>(*zeroMissionReward);
    // By now the curves, goals and price have been worked out from the earlier value, so this
    // changes only what reads hardnessOptions later.
    if (contract.options) contract.options->hardnessOptions = 0;
}

std::shared_ptr<ContractData> ContractsConfig::GetNewContract(const AreasConfig::AreaInfo* area,
                                                              std::shared_ptr<ContractOptions> options,
                                                              float qualityModifier) {
    auto& random = eng::Random::instance();
    if (!GameSaves::Data()) GameSaves::LoadAndCheck();
    GameSavesData& saves = *GameSaves::Data();
    if (!area) area = areas->GetAreaByNum(saves.areaNum);

    // Given options keep their quality and hardness, but the steps below overwrite their area,
    // difficulty and floor size in place, and the contract then shares that same object.
    if (!options) {
        const float reputation = static_cast<float>(saves.Reputation->Value());
        // A target of 0 would make the quality infinite or NaN: then the modifier alone counts.
        const float q = area->reputationTarget > 0
                            ? reputation / static_cast<float>(area->reputationTarget) * qualityModifier
                            : qualityModifier;
        // With q 0.4 the draw lies between 0.1 and 1; a draw of 0.5 becomes about 0.38, since the
        // power pushes values below 1 down and makes high quality rarer. Clamping comes first, as
        // a negative base would give NaN.
        float quality = std::pow(clamp01(random.range(q * 0.25f, std::max(q + 0.5f, 1.0f))), 1.4f);
        // The factor equals starsMax / qualityNumRank, so the cap scales the quality down instead
        // of cutting it off.
        if (area->starsMax > 0) quality *= 1 - static_cast<float>(qualityNumRank - area->starsMax) / qualityNumRank;
        options = std::make_shared<ContractOptions>();
        options->quality = quality;
        // Quality 0.4 draws a hardness between 0.2 and 0.65.
        options->hardness = clamp01(random.range(quality * 0.5f, quality + 0.25f));
    }
    // GetIndex gives -1 for an area outside the list, which becomes the first area here.
    options->areaIndex = std::max(0, areas->GetIndex(*area));
    // A range of 0.2 to 0.6 with hardness 0.5 gives 0.4.
    options->hardnessOptions =
        area->difficultyRange.x + (area->difficultyRange.y - area->difficultyRange.x) * clamp01(options->hardness);

    const UnitSetConfig* units = ContractStatic::GetValueByDiff(unitsSetsValues, options->hardnessOptions);
    const float size = units ? random.range(units->levelSizeRange.x, units->levelSizeRange.y) : 4.0f;
    // Halves round to the even neighbour, so 6.5 becomes 6, and the floor size is at least 4.
    options->floorSize = std::max(4.0f, eng::roundHalfEven(size));
    if (!(useTests && ignorTestsApplying)) options->ApplyHardness(setup);
    // Drawn once and shared by the stages, each of which adds its own small extra below. The lower
    // bound keeps it at 2 even when maxFloorPerStage is 1.
    const int32_t floorsPerStage = eng::truncToInt32(random.range(2.0f, options->maxFloorPerStage + 1));

    auto contract = std::make_shared<ContractData>();
    contract->index = saves.GetNewContractIndex();
    contract->options = options;
    contract->milestones = eng::nrbf::makeList<std::shared_ptr<ContractData::Milestone>>();
    // When ApplyHardness is skipped, maxStages can still be 0; the clamp then allows one stage, so
    // the contract is not created already done.
    const int32_t maxStages = std::clamp(eng::truncToInt32(options->maxStages), 1, static_cast<int32_t>(kMaxStagesOrFloors));
    const int32_t stages = random.range(1, maxStages + 1);
    int32_t floors = 0;
    for (int32_t s = 0; s < stages; ++s) {
        auto m = std::make_shared<ContractData::Milestone>(floorsPerStage + random.range(0, 3));
        const FloorGoalsConfig* goals = ContractStatic::GetValueByDiff(goalsValuesFinal, options->hardnessOptions);
        if (goals) m->targetKey = goals->key;
        floors += m->subtasksCount;
        contract->milestones->push_back(std::move(m));
    }

    // These two factors repeat the formula of GetContractPrice for the log line only, so a change
    // there must be made here as well.
    const float volume = std::sqrt(static_cast<float>(floors) / 10) * 10;
    const float coefficient = (options->hardnessOptions * 5 + 1) * (options->quality + 0.2f);
    const float price = GetContractPrice(floors, options->hardnessOptions, options->quality);
    eng::Log::info(eng::format("GEN CONTRACT #{0}: vol={1:n2} (real={2:n2}) * coef={3:n2} (h: {4:n2}/{5:n2} q: {6:n2}); price={7:n1}",
                               contract->index, volume, floors, coefficient, options->hardness,
                               options->hardnessOptions, options->quality, price));
    float realPrice = 0;
    contract->reward = GetRewardLootFrom(contractLoots, options->areaIndex, price, realPrice);
    // A stage pays about a quarter of the price: 450 gives 56.25 to 168.75 before rounding, and
    // never less than 5.
    const float pay = UtilsHelper::PrettyRoundFront(price * 0.25f * random.range(0.5f, 1.5f), 2, 5);
    contract->subtaskReward = GetMoneyLoot(std::max(5.0f, pay));
    // Must come after the stages and rewards are set, or they would overwrite the special ones.
    TryApplyContractCustomisations(*contract);
    return contract;
}

std::shared_ptr<LootItem> ContractsConfig::GetRewardLootFixesCount(const std::vector<LootDropOption>& options,
                                                                   float& realPrice) const {
    // Draws for the current area, not for the area of a particular contract.
    return LootDropStatic::GetRewardLootFixesCount(options, LootDropStatic::CurrentArea(), realPrice);
}

bool ContractsConfig::RefreshPreGameOffers(bool hard) {
    if (!GameSaves::Data()) GameSaves::LoadAndCheck();
    const int64_t now = GameSavesData::TimestampNow();
    // Offers stay until their expiry time; hard renews them regardless.
    if (!hard && now < GameSaves::Data()->pregameOffersExpiredTime) return false;
    GameSaves::ChangeAndSave([&](GameSavesData& d) {
        auto offers = PregameOfferRefresh::MakeOffers(pregameOfferLoots, d.areaNum, d.Money->Value());
        d.pregameOffers = eng::nrbf::makeList<std::shared_ptr<LootOffer>>(std::move(offers));
        // The expiry moves on even when no offers came out, so an empty shop also waits out the
        // lifetime unless a hard refresh is asked for.
        d.pregameOffersExpiredTime = now + kOffersLifetimeTicks;
    });
    return true;
}

} // namespace game
