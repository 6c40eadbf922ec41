/*
 * Fills the shop slots one after another: each redraws until an item fits the money and has a new
 * key, then gets a randomly raised price or stays empty. The finished offers are sorted by price,
 * and a list without a single item is emptied.
 */
#include "game/loot/PregameOfferRefresh.h"
#include "engine/core/StableSort.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Random.h"
#include "game/core/UtilsHelper.h"
#include "game/loot/LootDropStatic.h"

namespace game {

std::vector<std::shared_ptr<LootOffer>> PregameOfferRefresh::MakeOffers(const std::vector<LootDropOption>& options,
                                                                        int32_t areaNum, double money) {
    std::vector<std::shared_ptr<LootOffer>> offers;
    std::set<std::string> used;
    for (int slot = 0; slot < kOffers; ++slot) {
        std::shared_ptr<LootItem> item;
        float realPrice = 0;
        for (int draw = 1; draw <= kDraws; ++draw) {
            float price = 0;
            auto drawn = LootDropStatic::GetRewardLootFixesCount(options, areaNum, price);
            const bool affordable = drawn && !used.count(drawn->Key()) && price <= money * 1.2;
            // The last draw is taken whatever it is, even null. With money 100, earlier draws must
            // cost at most 120, while the last still makes an offer up to 400.
            if (affordable || draw == kDraws) {
                item = std::move(drawn);
                realPrice = price;
                break;
            }
        }
        auto offer = std::make_shared<LootOffer>();
        if (!item || realPrice > money * 4) {
            offer->isBuyed = true;  // an empty slot
        } else {
            used.insert(item->Key());
            offer->item = std::move(item);
            // The worth is multiplied by 1 to 2 before rounding, and the price never falls below
            // 5.
            offer->price = std::max(5.0f, UtilsHelper::PrettyRound(realPrice * eng::Random::instance().range(1.0f, 2.0f), 10));
            offer->priceType = LootOffer::PriceType::Money;
        }
        offers.push_back(std::move(offer));
    }
    // By price, equal prices kept in order.
    eng::stableInsertionSort(offers, [](const auto& a, const auto& b) { return a->price < b->price; });
    if (std::all_of(offers.begin(), offers.end(), [](const auto& o) { return !o->item; })) offers.clear();
    return offers;
}

} // namespace game
