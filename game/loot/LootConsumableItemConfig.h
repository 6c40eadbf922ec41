#pragma once
// A consumable: equipment used up at the start of a run, giving the run its effect (armour,
// medicine, health, a posted contract, a muffler, a newspaper, secrets), and optionally a drop.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "game/loot/DropItemConfig.h"
#include "game/loot/IConsumableTarget.h"
#include "game/loot/UsableLootItemConfig.h"

namespace game {

class LootConsumableItemConfig : public UsableLootItemConfig {
public:
    enum class ConsumableType : int32_t {
        None = 0,
        Armor = 1,
        Medicine = 2,
        Pills = 3,
        Post = 4,
        Muffler = 5,
        Newspaper = 6,
        Secrets = 7
    };

    std::string offerTitle;
    ConsumableType consumable = ConsumableType::None;
    float consumableValue = 0;
    std::weak_ptr<DropItemConfig> convertToDrop;  // owned by the game loot module's drop kinds

    template <class V>
    void describe(V& v) {
        UsableLootItemConfig::describe(v);
        v("offerTitle", offerTitle);
        v("consumable", consumable);
        v("consumableValue", consumableValue);
        v("convertToDrop", convertToDropKey);
    }
    void Read(eng::FieldReader& reader) override;

    // Logs "APPLYING Consumable <type>", adds the drop (count 1) when it converts to one, then
    // applies its effect; an unknown type logs an error and changes nothing else.
    void OnApply(IConsumableTarget& state) const;
    static int32_t GetSecretsLevel(int32_t floor) { return floor / 2 + 1; }

    // Links convertToDrop among the drop kinds; throws eng::DataError for an unknown kind.
    void ResolveDrop(const std::map<std::string, std::shared_ptr<DropItemConfig>>& drops, const std::string& file);

private:
    std::string convertToDropKey;
};

const char* toString(LootConsumableItemConfig::ConsumableType type);

} // namespace game

template <>
struct eng::EnumNames<game::LootConsumableItemConfig::ConsumableType> {
    using T = game::LootConsumableItemConfig::ConsumableType;
    static constexpr std::array<std::pair<std::string_view, T>, 8> values{
        {{"None", T::None}, {"Armor", T::Armor}, {"Medicine", T::Medicine}, {"Pills", T::Pills}, {"Post", T::Post},
         {"Muffler", T::Muffler}, {"Newspaper", T::Newspaper}, {"Secrets", T::Secrets}}};
};
