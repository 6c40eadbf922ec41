#include "game/mission/GameSavesData.h"

#include "engine/core/Loop.h"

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

} // namespace game
