#pragma once
// A pre-game shop offer as saved in the game data: its price in money or uses, the item, an optional
// title and whether it was bought.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/io/nrbf/Describe.h"
#include "game/loot/LootItem.h"

namespace game {

struct LootOffer {
    enum class PriceType : int32_t { Money = 0, Use = 1 };
    friend constexpr eng::nrbf::TypeName nrbfType(PriceType) { return {"LootOffer+PriceType", "Game"}; }

    float price = 0;
    PriceType priceType = PriceType::Money;
    std::shared_ptr<LootItem> item;
    std::optional<std::string> customTitle;
    bool isBuyed = false;

    static constexpr eng::nrbf::TypeName nrbfType{"LootOffer", "Game"};
    static constexpr auto nrbfFields() {
        using eng::nrbf::field;
        return std::tuple{field("price", &LootOffer::price), field("priceType", &LootOffer::priceType),
                          field("item", &LootOffer::item), field("customTitle", &LootOffer::customTitle),
                          field("isBuyed", &LootOffer::isBuyed)};
    }
};

} // namespace game
