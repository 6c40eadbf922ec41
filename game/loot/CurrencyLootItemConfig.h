#pragma once
// Money, crystals or reputation as a wonnable item: credited to the saved currency when won.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/loot/EffectLootItemConfig.h"

namespace game {

class CurrencyLootItemConfig : public EffectLootItemConfig {
public:
    enum class CurrencyType : int32_t { Money = 0, Crystal = 1, Reputation = 2 };

    CurrencyType type = CurrencyType::Money;

    template <class V>
    void describe(V& v) {
        LootItemConfig::describe(v);
        v("type", type);
    }
    void Read(eng::FieldReader& reader) override;

    // Money and crystals gain the whole count; reputation becomes its whole part plus the count's,
    // never below 0. Saved with the game, then the inventory is saved and its views refreshed.
    void ApplyEffect(const LootItem& item) override;
};

} // namespace game

template <>
struct eng::EnumNames<game::CurrencyLootItemConfig::CurrencyType> {
    using T = game::CurrencyLootItemConfig::CurrencyType;
    static constexpr std::array<std::pair<std::string_view, T>, 3> values{
        {{"Money", T::Money}, {"Crystal", T::Crystal}, {"Reputation", T::Reputation}}};
};
