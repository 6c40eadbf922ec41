// The item tiles and their click model.
#include "engine/core/Format.h"
#include "engine/data/ComponentRegistry.h"
#include "game/loot/LootModule.h"
#include "game/screens/LootItemScreen.h"
#include "game/screens/LootItemView.h"
#include "game/screens/OldLootItemView.h"
#include "game/ui/SimpleNavigation.h"

// Draws loot items as tiles and routes their clicks. An OldLootItemView hands the click to its
// OldLootItemData, which asks the listener first and otherwise opens the details screen, while a
// LootItemView opens that screen directly as info only. Both take title and image from the item's
// config and fall back to the key and an empty image when there is none.
ENG_REGISTER_COMPONENT(game::OldLootItemView);
ENG_REGISTER_COMPONENT(game::LootItemView);

namespace game {

namespace {
void pushDetails(std::shared_ptr<LootItem> item, bool infoOnly) {
    if (SimpleNavigation* navigation = SimpleNavigation::Instance())
        navigation->Push<LootItemScreen>(std::make_shared<ItemIntent>(std::move(item), infoOnly));
}
} // namespace

OldLootItemData::OldLootItemData(std::shared_ptr<game::LootItem> lootItem, bool indication,
                                 ILootClickListener* clickListener, bool disableDefaultAction)
    : LootItem(std::move(lootItem)), Indication(indication), DisableDefaultAction(disableDefaultAction) {
    // Kept as a component handle, so a listener destroyed before the click resolves to null
    // instead of dangling. A listener that is not a component is dropped, and clicks then take the
    // default path.
    if (auto* component = dynamic_cast<eng::Component*>(clickListener)) listener = eng::Handle<eng::Component>(*component);
}

void OldLootItemData::OnClick(OldLootItemView& view) const {
    auto* l = dynamic_cast<ILootClickListener*>(listener.get());
    // A listener that returns true swallows the click. InventoryScreen returns true while
    // inactive, so nothing opens; while active it returns false and the details open, unless
    // DisableDefaultAction is set.
    if ((!l || !l->OnLootItemClicked(view)) && !DisableDefaultAction) OnClickDefault(view);
}

void OldLootItemData::OnClickDefault(OldLootItemView& view) {
    const auto model = view.Model();
    if (!model || !model->LootItem) return;
    pushDetails(model->LootItem, false);
}

void OldLootItemView::Prepare() {
    IndicatorState.SetState(false);
    EmptyState.SetState(false);
}

void OldLootItemView::Refresh() {
    const auto model = Model();
    if (!model) return;
    IndicatorState.SetState(model->Indication);
    EmptyState.SetState(!model->LootItem);
    if (!model->LootItem) return;
    const game::LootItem& item = *model->LootItem;
    auto module = LootModule::instance();
    const auto config = module && module->Config ? module->Config->Find(item.Key()) : nullptr;
    if (eng::Text* t = ItemText.get()) t->text = config ? config->GetTitle() : item.Key();
    if (eng::Text* t = ItemSubTitleText.get()) t->text.clear();
    if (eng::Text* t = CountText.get()) {
        t->object().setActive(item.Count > 0);
        t->text = eng::format("x{0}", item.Count);
    }
    if (eng::Image* i = ItemImage.get()) i->overrideSprite = config ? config->GetImage() : std::string();
}

void OldLootItemView::SetIndication(bool value) {
    // Refresh draws the indicator from the model, so a value set on the state alone would be lost
    // at the next redraw.
    if (const auto model = Model()) model->SetIndication(value);
    IndicatorState.SetState(value);
}

void OldLootItemView::OnClickButton() {
    if (const auto model = Model()) model->OnClick(*this);
}

void LootItemView::Prepare() {
    const auto item = Model();
    if (!item) return;
    const auto config = item->GetInfo();
    if (eng::Image* i = inventoryImage.get()) i->overrideSprite = config ? config->GetImage() : std::string();
    if (eng::Text* t = titleText.get()) t->text = config ? config->GetTitle() : item->Key();
    eng::Text* counter = counterText.get();
    if (!counter) return;
    // The config's special text wins. Otherwise -1 is shown without the prefix, 0 and 1 are blank
    // when hideCntOnSingle is set, and larger counts get the prefix.
    if (auto special = config ? config->GetSpecialCountText(*item) : std::nullopt) counter->text = *special;
    else if (item->Count < 0) counter->text = eng::format("{0:n0}", item->Count);
    else if (item->Count <= 1 && hideCntOnSingle) counter->text.clear();
    else counter->text = eng::format("{0}{1:n0}", prefixCounter, item->Count);
}

void LootItemView::OnClickButton() {
    if (const auto item = Model()) pushDetails(item, true);
}

} // namespace game
