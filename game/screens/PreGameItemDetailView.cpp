/*
 * Shows an inventory item's stats with its equip button. The detail model only reports whether the
 * item is equipped; the change itself is made by the actionEquip callback of the screen that built
 * it.
 */
#include "game/screens/PreGameItemDetailView.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"
#include "game/screens/LootItemStatic.h"
#include "game/screens/PreGameScreen.h"

ENG_REGISTER_COMPONENT(game::PreGameItemDetailView);

namespace game {

bool PreGameItemDetail::IsEquipAvailable() const {
    const PreGameScreen* owner = screen.get();
    const LootView* view = lootView.get();
    const auto context = owner ? owner->Model() : nullptr;
    const auto item = view ? view->Model() : nullptr;
    // With no run or no item to compare, the item counts as not equipped.
    if (!context || !item) return true;
    return std::find(context->equipment.begin(), context->equipment.end(), item) == context->equipment.end();
}

void PreGameItemDetailView::OnEquipButton() {
    const auto detail = Model();
    // The local detail keeps the model alive through the callback, even if that closes the popup
    // holding this card.
    if (detail && detail->actionEquip) detail->actionEquip(*detail, detail->IsEquipAvailable());
}

void PreGameItemDetailView::Refresh() {
    const auto detail = Model();
    if (!detail) return;
    const LootView* view = detail->lootView.get();
    const auto item = view ? view->Model() : nullptr;
    if (ObjectStatsView* card = stats.get(); card && item) card->SetModel(LootItemStatic::GetObjectStats(*item, false));
    // An empty callback means the item cannot be equipped.
    hasEquipState.SetState(static_cast<bool>(detail->actionEquip));
    isUnequipState.SetState(!detail->IsEquipAvailable());
}

} // namespace game
