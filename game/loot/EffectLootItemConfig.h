#pragma once
// Items that take effect when won instead of entering the inventory.
#include "game/loot/LootItemConfig.h"

namespace game {

class EffectLootItemConfig : public LootItemConfig {
public:
    virtual void ApplyEffect(const LootItem& item) = 0;

protected:
    EffectLootItemConfig() = default;
};

} // namespace game
