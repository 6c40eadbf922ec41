/*
 * Keeps the equipment list to one item per type by rebuilding it on every addition, while
 * improvements simply accumulate.
 */
#include "game/equip/UnitInventoryAbility.h"

#include <algorithm>

namespace game {

void UnitInventoryAbility::onEnable() {
    if (initialised) return;
    initialised = true;
    Initialization();
}

// Also reached through Revive; the improvements stay.
void UnitInventoryAbility::Initialization() { equipment = {}; }

void UnitInventoryAbility::AppendEquipment(std::shared_ptr<EquipmentItem> item) {
    if (!item) return;
    if (item->IsImprovement()) {
        improvements.push_back(std::move(item));
        return;
    }
    std::vector<std::shared_ptr<EquipmentItem>> kept;
    // Compares before the item is moved from. Items without a prototype share the empty type and
    // so replace each other.
    for (const auto& e : equipment)
        if (!e->IsSameType(*item)) kept.push_back(e);
    kept.push_back(std::move(item));
    equipment = std::move(kept);
}

std::shared_ptr<EquipmentItem> UnitInventoryAbility::GetEquipmentItemToReplace(const EquipmentItem& item,
                                                                               bool orEmptyEquipment) const {
    const auto it = std::find_if(equipment.begin(), equipment.end(), [&](const auto& e) { return e->IsSameType(item); });
    if (it != equipment.end()) return *it;
    if (!orEmptyEquipment) return nullptr;
    // The new item has no prototype and is not added to the list.
    auto empty = std::make_shared<EquipmentItem>();
    return empty;
}

} // namespace game
