#pragma once
// The saved game record: currencies, area, held and offered contracts, the pre-game shop, the last
// run's equipment, the running-contract flags and the info cards already shown. Fields in stored order.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/io/nrbf/Describe.h"
#include "game/mission/ContractData.h"
#include "game/core/CurrencyDouble.h"
#include "game/loot/LootItem.h"
#include "game/loot/LootOffer.h"

namespace game {

enum class SavesVersion : int32_t { initial = 0 };
constexpr eng::nrbf::TypeName nrbfType(SavesVersion) { return {"GameData.SavesData.SavesVersion", "Game"}; }

class GameSavesData {
public:
    // A new record: zero currencies, empty lists, no presented list, created now.
    GameSavesData();

    // UTC now in 100 ns ticks since 0001-01-01.
    static int64_t TimestampNow();
    // Seconds from that time to now (negative for a future time).
    static float GetSecondsFromTime(int64_t time);
    static float GetSecondsToTime(int64_t time, float additionalSeconds) {
        return additionalSeconds - GetSecondsFromTime(time);
    }
    // Seconds until the shop's offers expire; negative once they have.
    float GetPregameOffersLeftTime() const { return -GetSecondsFromTime(pregameOffersExpiredTime); }
    // The next contract's number; the counter is raised and the record saved at once.
    int32_t GetNewContractIndex();

    SavesVersion version = SavesVersion::initial;
    std::shared_ptr<CurrencyDouble> Money;
    std::shared_ptr<CurrencyDouble> Crystals;
    std::shared_ptr<CurrencyDouble> Reputation;

private:
    int32_t contractGeneratedCount = 0;

public:
    int32_t contractSelected = 0;
    int32_t areaNum = 0;
    eng::nrbf::List<std::shared_ptr<ContractData>> contracts;
    eng::nrbf::List<std::shared_ptr<ContractData>> income;
    int64_t incomeLastTime = 0;
    eng::nrbf::List<std::shared_ptr<LootItem>> lastEquip;
    eng::nrbf::List<std::shared_ptr<LootOffer>> pregameOffers;
    int64_t pregameOffersExpiredTime = 0;
    bool contractRunned = false;
    int32_t contractPosted = 0;
    eng::nrbf::List<std::optional<std::string>> presented;  // null entries kept as stored

private:
    int64_t timestamp = 0;

public:
    static constexpr eng::nrbf::TypeName nrbfType{"GameData.SavesData.GameSavesData", "Game"};
    static constexpr auto nrbfFields() {
        using eng::nrbf::field;
        using G = GameSavesData;
        return std::tuple{field("version", &G::version),
                          field("Money", &G::Money),
                          field("Crystals", &G::Crystals),
                          field("Reputation", &G::Reputation),
                          field("contractGeneratedCount", &G::contractGeneratedCount),
                          field("contractSelected", &G::contractSelected),
                          field("areaNum", &G::areaNum),
                          field("contracts", &G::contracts),
                          field("income", &G::income),
                          field("incomeLastTime", &G::incomeLastTime),
                          field("lastEquip", &G::lastEquip),
                          field("pregameOffers", &G::pregameOffers),
                          field("pregameOffersExpiredTime", &G::pregameOffersExpiredTime),
                          field("contractRunned", &G::contractRunned),
                          field("contractPosted", &G::contractPosted),
                          field("presented", &G::presented),
                          field("timestamp", &G::timestamp)};
    }
};

} // namespace game
