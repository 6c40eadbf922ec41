#pragma once
// The hand-over of one mission: the lobby (or the start-up road) gives it the contract and the
// chosen equipment, the run adds the drops it secures, and the lobby pays what was collected.
#include <memory>
#include <vector>

#include "game/loot/DropItem.h"
#include "game/loot/LootItem.h"
#include "game/loot/UsableLootItemConfig.h"
#include "game/mission/ContractData.h"

namespace game {

class GameContext {
public:
    std::shared_ptr<ContractData> contract;
    std::vector<std::shared_ptr<LootItem>> equipment;
    std::vector<std::shared_ptr<DropItem>> collectedDrop;

    // The collected drops that become inventory items, as those items, in order.
    std::vector<std::shared_ptr<LootItem>> collected() const;
    // The first equipment item of that definition.
    std::shared_ptr<LootItem> GetItemByEquip(const LootItemConfig& config) const;
    // The first usable equipment of that group, when it is a T.
    template <class T>
    std::shared_ptr<T> GetEquipBy(UsableGroup group) const {
        for (const auto& item : equipment) {
            auto usable = item ? std::dynamic_pointer_cast<UsableLootItemConfig>(item->GetInfo()) : nullptr;
            if (usable && usable->group == group) return std::dynamic_pointer_cast<T>(usable);
        }
        return nullptr;
    }
};

} // namespace game
