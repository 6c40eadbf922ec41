// The loot-box, item-details and inventory screens.
#include "engine/data/ComponentRegistry.h"
#include "game/loot/LootModule.h"
#include "game/loot/LootSaves.h"
#include "game/screens/InventoryScreen.h"
#include "game/screens/LootBoxScreen.h"
#include "game/screens/LootItemScreen.h"
#include "game/screens/LootItemStatic.h"
#include "game/ui/IScreenSounds.h"

// Puts the models of three screens on display and ties two of them to the loot storage. The loot
// box stores its items while preparing, not on closing, so its close only has to run onFinish. The
// inventory listens for storage changes from Prepare until OnClose or onDestroy and rebuilds its
// tiles from LootSaves on each one.
ENG_REGISTER_COMPONENT(game::LootBoxScreen);
ENG_REGISTER_COMPONENT(game::LootItemScreen);
ENG_REGISTER_COMPONENT(game::InventoryScreen);

namespace game {

void LootBoxScreen::awake() {
    UIScreen<LootBoxContent>::awake();
    bindings.Bind(takeButton, [this] { OnTakeButton(); });
}

void LootBoxScreen::onDestroy() {
    bindings.Clear();
    UIScreen<LootBoxContent>::onDestroy();
}

void LootBoxScreen::Prepare() {
    animatorScreen = eng::Handle<eng::Animator>(getComponent<eng::Animator>());
    boxTypeState.SetState(LootBoxContent::BoxType::Common);
    const auto model = Model();
    // `stored` remembers the model already paid out, so preparing again with the same model does
    // not store its items twice; a different model is stored afresh.
    if (!model || stored.lock() == model) return;
    stored = model;
    auto module = LootModule::instance();
    for (const auto& item : model->items)
        if (item && module) module->AppendToStorageSingleItem(item);
}

void LootBoxScreen::Refresh() {
    const auto model = Model();
    if (!model) return;
    items.SetModeles(model->items);
    boxTypeState.SetState(model->boxVariant);
}

void LootBoxScreen::OnTakeButton() {
    // While the animator is in "Open", a press only fires "Skip" and the screen stays; closing
    // takes another press once that state is left. Without an animator the first press closes.
    if (eng::Animator* a = animatorScreen.get(); a && a->currentStateName(0) == "Open") {
        a->setTrigger("Skip");
        return;
    }
    if (IsActive()) Close();
}

void LootBoxScreen::OnCloseButton() {
    if (IsActive()) Close();
}

void LootBoxScreen::OnClose() {
    UIScreen<LootBoxContent>::OnClose();
    if (const auto model = Model(); model && model->onFinish) model->onFinish();
}

void LootItemScreen::Refresh() {
    const auto model = Model();
    if (!model || !model->item) return;
    const auto config = model->item->GetInfo();
    if (eng::Text* t = titleText.get()) t->text = config ? config->GetTitle() : model->item->Key();
    if (eng::Text* t = descriptionText.get()) t->text = config ? config->GetDescription() : std::string();
    if (OldLootItemView* tile = item.get()) tile->SetModel(LootItemStatic::ToOldLootItemViewData(model->item, false, this));
}

void LootItemScreen::OnPageLoaded(bool) { IScreenSounds::PlayIfSet(audioOpen); }

void InventoryScreen::Prepare() {
    // A nonzero id means already subscribed, so a repeated Prepare neither groups nor subscribes
    // again. Grouping runs before the subscription, so a change raised by it does not reach this
    // handler.
    if (inventoryChanged) return;
    if (useGroupingItems) LootSaves::GroupStorage(false);
    const eng::Handle<InventoryScreen> self(*this);
    inventoryChanged = LootSaves::OnChangeInventory().add([self] {
        if (InventoryScreen* screen = self.get()) screen->Refresh();
    });
}

void InventoryScreen::Refresh() {
    std::vector<std::shared_ptr<OldLootItemData>> tiles;
    const auto& data = LootSaves::Data();
    if (data && data->Storage)
        for (const auto& entry : *data->Storage) tiles.push_back(LootItemStatic::ToOldLootItemViewData(entry, false, this));
    storageList.SetModeles(tiles);
}

void InventoryScreen::OnClose() {
    UIScreen<InventoryIntent>::OnClose();
    Unsubscribe();
}

void InventoryScreen::Unsubscribe() {
    // Zeroing the id turns the call from onDestroy after OnClose into a no-op and lets a later
    // Prepare subscribe again.
    if (inventoryChanged) LootSaves::OnChangeInventory().remove(inventoryChanged);
    inventoryChanged = 0;
}

} // namespace game
