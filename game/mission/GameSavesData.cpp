/*
 * Gives a new record its starting values, measures saved times against the clock and hands out
 * contract numbers from a stored counter.
 */
#include "game/mission/GameSavesData.h"

#include <limits>

#include "engine/core/Loop.h"
#include "game/mission/GameSaves.h"

namespace game {

GameSavesData::GameSavesData()
    : Money(std::make_shared<CurrencyDouble>()),
      Crystals(std::make_shared<CurrencyDouble>()),
      Reputation(std::make_shared<CurrencyDouble>()),
      contracts(eng::nrbf::makeList<std::shared_ptr<ContractData>>()),
      income(eng::nrbf::makeList<std::shared_ptr<ContractData>>()),
      lastEquip(eng::nrbf::makeList<std::shared_ptr<LootItem>>()),
      pregameOffers(eng::nrbf::makeList<std::shared_ptr<LootOffer>>()),
      timestamp(TimestampNow()) {}

int64_t GameSavesData::TimestampNow() { return eng::Time::utcNowTicks(); }

// A stamp 25,000,000 ticks in the past gives 2.5.
float GameSavesData::GetSecondsFromTime(int64_t time) {
    // In double: a stamp from a damaged file may lie anywhere in the 64-bit range.
    return static_cast<float>((static_cast<double>(TimestampNow()) - static_cast<double>(time)) / 1e7);
}

// Returns the value from before the increment, so a new record starts at 0. At the int32 maximum
// the counter stays put and that number repeats instead of overflowing.
int32_t GameSavesData::GetNewContractIndex() {
    const int32_t index = contractGeneratedCount;
    if (contractGeneratedCount < std::numeric_limits<int32_t>::max()) ++contractGeneratedCount;
    GameSaves::Save();
    return index;
}

} // namespace game
