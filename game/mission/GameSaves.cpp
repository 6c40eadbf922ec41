/*
 * Loads the saved record, repairs it so that its lists and currencies can be used without null
 * checks, and gives the loot code access to it through an adapter. The adapter and ChangeAndSave
 * work on the same static record, and a change made through either is written out at once.
 */
#include "game/mission/GameSaves.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/loot/ILootGameSaves.h"

namespace game {

namespace {

// Stages longer than this come only from a damaged file.
constexpr int32_t kMaxFloorsPerStage = 1000;

// The saved record as the items see it.
class LootGameSaves : public ILootGameSaves {
public:
    int32_t AreaNum() const override { return GameSaves::Data() ? GameSaves::Data()->areaNum : 0; }
    double Money() const override { return GameSaves::Data() ? GameSaves::Data()->Money->Value() : 0; }
    void ChangeCurrenciesAndSave(
        const std::function<void(CurrencyDouble&, CurrencyDouble&, CurrencyDouble&)>& change) override {
        // The currencies are dereferenced unchecked; this relies on LoadAndCheck having created
        // the missing ones, and ChangeAndSave runs it first when no record is loaded.
        GameSaves::ChangeAndSave([&](GameSavesData& d) { change(*d.Money, *d.Crystals, *d.Reputation); });
    }
};

struct LootGameSavesSlot : eng::Subsystem {
    std::shared_ptr<LootGameSaves> saves = std::make_shared<LootGameSaves>();
};

template <class T>
void ensureList(eng::nrbf::List<T>& list) {
    if (!list) list = eng::nrbf::makeList<T>();
}

void ensureCurrency(std::shared_ptr<CurrencyDouble>& currency) {
    if (!currency) currency = std::make_shared<CurrencyDouble>();
}

// Whether a run and the lobby can use the contract; brings its counters into range.
bool repairContract(ContractData& contract) {
    // A missing part or a stage with an impossible floor count can't be repaired, so the contract
    // is rejected; bad counters are only clamped.
    if (!contract.options || !contract.milestones || contract.milestones->empty()) return false;
    for (const auto& m : *contract.milestones)
        if (!m || m->subtasksCount < 1 || m->subtasksCount > kMaxFloorsPerStage) return false;
    const int32_t stages = static_cast<int32_t>(contract.milestones->size());
    // Progress is clamped first because it is the upper limit for milestonesRewarded. With 3
    // stages, a saved progress of 7 and rewarded of 5 both become 3.
    contract.milestonesProgress = std::clamp(contract.milestonesProgress, 0, stages);
    contract.milestonesRewarded = std::clamp(contract.milestonesRewarded, 0, contract.milestonesProgress);
    contract.failedCounts = std::max(contract.failedCounts, 0);
    return true;
}

void repairContracts(eng::nrbf::List<std::shared_ptr<ContractData>>& list, const char* name) {
    const size_t before = list->size();
    // The predicate also repairs the contracts it keeps. Null entries are dropped too and count in
    // the warning.
    std::erase_if(*list, [](const std::shared_ptr<ContractData>& c) { return !c || !repairContract(*c); });
    if (list->size() != before)
        eng::Log::warning("Saved game: dropped " + std::to_string(before - list->size()) + " damaged contract(s) of " + name);
}

} // namespace

void GameSaves::LoadAndCheck() {
    Load();
    CheckToVersionTransit();
    GameSavesData& d = *Data();
    ensureCurrency(d.Money);
    ensureCurrency(d.Crystals);
    ensureCurrency(d.Reputation);
    ensureList(d.pregameOffers);
    ensureList(d.contracts);
    ensureList(d.income);
    ensureList(d.presented);
    ensureList(d.lastEquip);
    // Must follow ensureList, since the list is dereferenced without a check.
    repairContracts(d.contracts, "contracts");
    repairContracts(d.income, "income");
    std::erase(*d.pregameOffers, nullptr);
    std::erase(*d.lastEquip, nullptr);
    // Runs after the repair, which may have shortened the list. With 3 contracts a saved 9 becomes
    // 2; with none, the inner max keeps the upper limit at 0 instead of -1, which std::clamp does
    // not allow.
    d.contractSelected = std::clamp(d.contractSelected, 0, std::max(0, static_cast<int32_t>(d.contracts->size()) - 1));
    ILootGameSaves::Register(eng::Engine::get<LootGameSavesSlot>().saves);
}

void GameSaves::CheckToVersionTransit() {
    GameSavesData& d = *Data();
    if (static_cast<int32_t>(d.version) < 0) d.version = SavesVersion::initial;
}

void GameSaves::ChangeAndSave(const std::function<void(GameSavesData&)>& change) {
    if (!Data()) LoadAndCheck();
    if (change) change(*Data());
    Save();
}

} // namespace game
