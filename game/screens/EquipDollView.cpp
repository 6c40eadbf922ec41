/*
 * Sorts the model's equipment into the melee cell, the gun cell or the list of other items, then
 * shows the model's status.
 */
#include "game/screens/EquipDollView.h"

#include "engine/data/ComponentRegistry.h"
#include "game/loot/UsableLootItemConfig.h"

ENG_REGISTER_COMPONENT(game::EquipDollView);

namespace game {

void EquipDollView::Refresh() {
    const auto info = Model();
    if (!info) return;
    // Both cells are switched off first, so one whose weapon is missing from the new model doesn't
    // keep showing the old item.
    if (LootView* melee = meleeItem.get()) melee->object().setActive(false);
    if (LootView* shoot = shootItem.get()) shoot->object().setActive(false);
    std::vector<std::shared_ptr<LootItem>> others;
    for (const auto& item : info->equipment) {
        if (!item) continue;
        const auto usable = std::dynamic_pointer_cast<UsableLootItemConfig>(item->GetInfo());
        const UsableGroup group = usable ? usable->group : UsableGroup::None;
        LootView* cell = group == UsableGroup::MeleeWeapon ? meleeItem.get()
                         : group == UsableGroup::GunWeapon ? shootItem.get()
                                                           : nullptr;
        // With two items of one weapon group the later one takes the cell. A weapon whose cell
        // isn't set is left out, not listed among the others.
        if (cell) cell->SetModel(item, true);
        else if (group != UsableGroup::MeleeWeapon && group != UsableGroup::GunWeapon) others.push_back(item);
    }
    if (otherItemsLimit > 0 && others.size() > static_cast<size_t>(otherItemsLimit)) others.resize(otherItemsLimit);
    otherItems.SetModeles(others);
    state.SetState(info->status);
}

} // namespace game
