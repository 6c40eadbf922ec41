// The item kinds designer data may name.
#include <functional>
#include <map>

#include "game/loot/LootConfig.h"
#include "game/loot/CurrencyLootItemConfig.h"
#include "game/loot/LootBoxItemConfig.h"
#include "game/loot/LootConsumableItemConfig.h"
#include "game/loot/LootWeaponItemConfig.h"

namespace game {

// Maps a kind name from designer data to a new, still unread definition: the fields hold their
// defaults until Read fills them. An unknown name gives null, which the caller has to handle.
std::shared_ptr<LootItemConfig> MakeLootItemConfig(std::string_view kind) {
    using Maker = std::function<std::shared_ptr<LootItemConfig>()>;
    // Built once, on the first call. The string_view keys point at literals, which live as long as
    // the program. A new item kind needs an entry here before data can name it.
    static const std::map<std::string_view, Maker> makers{
        {"LootItemConfig", [] { return std::make_shared<LootItemConfig>(); }},
        {"LootWeaponItemConfig", [] { return std::make_shared<LootWeaponItemConfig>(); }},
        {"LootConsumableItemConfig", [] { return std::make_shared<LootConsumableItemConfig>(); }},
        {"LootBoxItemConfig", [] { return std::make_shared<LootBoxItemConfig>(); }},
        {"CurrencyLootItemConfig", [] { return std::make_shared<CurrencyLootItemConfig>(); }},
    };
    auto it = makers.find(kind);
    return it == makers.end() ? nullptr : it->second();
}

} // namespace game
