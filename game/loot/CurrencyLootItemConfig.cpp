/*
 * Adds a won item's count to the saved currency its type selects, inside one change-and-save call,
 * and then marks the loot as changed. Without a current save it logs an error and changes nothing.
 */
#include "game/loot/CurrencyLootItemConfig.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Numeric.h"
#include "game/loot/ILootGameSaves.h"
#include "game/loot/LootSaves.h"

namespace game {

// Out of line, after the value names are known to the reader.
void CurrencyLootItemConfig::Read(eng::FieldReader& reader) { reader.readAll(*this); }

void CurrencyLootItemConfig::ApplyEffect(const LootItem& item) {
    auto saves = ILootGameSaves::Current();
    if (!saves) {
        eng::Log::error("No saved game to credit '" + key + "' to");
        return;
    }
    // Drops the fraction: a count of 2.9 credits 2.
    const int64_t count = eng::truncToInt32(item.Count);
    saves->ChangeCurrenciesAndSave([&](CurrencyDouble& money, CurrencyDouble& crystals, CurrencyDouble& reputation) {
        switch (type) {
        case CurrencyType::Money: money.SetValue(money.Value() + static_cast<double>(count)); break;
        case CurrencyType::Crystal: crystals.SetValue(crystals.Value() + static_cast<double>(count)); break;
        case CurrencyType::Reputation: {
            // Reputation loses its own fraction too: 5.7 with a count of -8 gives 5 - 8 = -3,
            // stored as 0. The 64-bit sum cannot overflow.
            const int64_t now = eng::truncToInt32(reputation.Value());
            reputation.SetValue(static_cast<double>(std::max<int64_t>(0, now + count)));
            break;
        }
        }
    });
    LootSaves::MarkChanged(false);
}

} // namespace game
