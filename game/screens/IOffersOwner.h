#pragma once
// Who sells the shop's offers shown in offer slots: the pre-game screen and the lift screen.
#include "engine/tasks/Task.h"

namespace game {

class LootOfferView;

class IOffersOwner {
public:
    virtual ~IOffersOwner() = default;
    // The player asked to buy the slot's offer; done once the purchase and its follow-ups are.
    virtual eng::Task<void> OnBuyOffer(LootOfferView& view) = 0;
};

} // namespace game
