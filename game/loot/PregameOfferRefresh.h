#pragma once
// The pre-game shop's three offers, drawn for the player's money: affordable items first, each
// key once, priced a little above their worth; an offer far beyond the money is an empty slot.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/loot/LootDropOption.h"
#include "game/loot/LootOffer.h"

namespace game {

class PregameOfferRefresh {
public:
    static constexpr int kOffers = 3;
    static constexpr int kDraws = 5;

    // Sorted by price; empty when every slot is empty.
    static std::vector<std::shared_ptr<LootOffer>> MakeOffers(const std::vector<LootDropOption>& options,
                                                              int32_t areaNum, double money);
};

} // namespace game
