/*
 * Lets the player choose equipment, buy offers and start the run. The GameContext model carries
 * the equipment: Prepare fills it from the saved last kit, EquipStep rebuilds it from the selected
 * inventory cells, and StartGame saves it and passes the context on. Equipped items are compared
 * by pointer with those in storage, so code here must work with the storage's own objects.
 * Subscribed callbacks and coroutines hold handles and resolve them when they run, because the
 * screen may be gone by then.
 */
#include "game/screens/PreGameScreen.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/core/StableSort.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/Tweens.h"
#include "game/field/GameManager.h"
#include "game/loot/ActionLootItemConfig.h"
#include "game/loot/GameLootModule.h"
#include "game/loot/LootSaves.h"
#include "game/mission/GameSaves.h"
#include "game/screens/BasicLayer.h"
#include "game/screens/LootShowScreen.h"
#include "game/screens/LootItemStatic.h"
#include "game/ui/IScreenSounds.h"

ENG_REGISTER_COMPONENT(game::PreGameScreen);

namespace game {

namespace {

// Copies the list but shares the items, so pointers compare equal with the storage. Null entries
// are dropped, which lets callers dereference every item; without save data the list is empty.
std::vector<std::shared_ptr<LootItem>> Inventory() {
    const auto& data = LootSaves::Data();
    if (!data || !data->Storage) return {};
    std::vector<std::shared_ptr<LootItem>> items;
    for (const auto& item : *data->Storage)
        if (item) items.push_back(item);
    return items;
}

bool Contains(const std::vector<std::shared_ptr<LootItem>>& list, const std::shared_ptr<LootItem>& item) {
    return item && std::find(list.begin(), list.end(), item) != list.end();
}

// Null for an empty cell and for an item whose config is not a usable one.
std::shared_ptr<UsableLootItemConfig> UsableOf(const LootView& view) {
    const auto item = view.Model();
    return item ? std::dynamic_pointer_cast<UsableLootItemConfig>(item->GetInfo()) : nullptr;
}

// The popup's content: its detail card, when it shows one.
std::shared_ptr<PreGameItemDetail> DetailOf(const FloatingPopupView& popup) {
    const auto* card = dynamic_cast<const PreGameItemDetailView*>(popup.activeView.get());
    return card ? card->Model() : nullptr;
}

// Takes handles because popping the screen can destroy objects this coroutine would otherwise
// point to.
eng::Task<void> BackToLobby(eng::Handle<SimpleNavigation> navigation, eng::Handle<IUIScreen> screen) {
    if (SimpleNavigation* nav = navigation.get()) co_await nav->Pop(screen, true);
    // The navigation is looked up again, as the pointer from before the wait may no longer be
    // valid.
    SimpleNavigation* nav = navigation.get();
    BasicLayer* layer = BasicLayer::Instance();
    if (!nav) co_return;
    if (!layer || !layer->screens) {
        eng::Log::error("No lobby to go back to from the pre-game screen");
        co_return;
    }
    layer->screens->PushLobbyScreen(*nav);
}

} // namespace

void PreGameScreen::OffersList::Roll() {
    const std::vector<LootOfferView*> slots = Views();
    // Slots get the numbers 1, 2, 3 and so on, not their zero-based index.
    for (size_t i = 0; i < slots.size(); ++i) eng::spawn(slots[i]->RunSlotAnim(static_cast<float>(i + 1)));
}

void PreGameScreen::StartGame(std::shared_ptr<GameContext> context) {
    if (!context) return;
    // The kit is saved before the context is moved into GoToGame below; Prepare reads lastEquip
    // back the next time.
    GameSaves::ChangeAndSave([&](GameSavesData& data) {
        data.contractRunned = true;
        data.contractPosted = 0;
        data.lastEquip = eng::nrbf::makeList<std::shared_ptr<LootItem>>(context->equipment);
    });
    if (BasicLayer* layer = BasicLayer::Instance()) layer->GoToGame(std::move(context));
    else eng::Log::error("No scene-root layer to start the game with");
}

void PreGameScreen::awake() {
    BasicScreen<GameContext>::awake();
    bindings.Bind(startButton, [this] { OnStartButton(); });
    bindings.Bind(backButton, [this] { OnBackButton(); });
    bindings.Bind(refreshOffersButton, [this] { OnRefreshOffersButton(); });
}

void PreGameScreen::onDestroy() {
    bindings.Clear();
    Unsubscribe();
}

void PreGameScreen::Prepare() {
    const auto context = Model();
    if (!context) return;
    RefreshOffers(false, false);
    bool isMatchedAll = true;
    std::vector<std::shared_ptr<LootItem>> lastEquip;
    if (const auto& saves = GameSaves::Data(); saves && saves->lastEquip)
        lastEquip.assign(saves->lastEquip->begin(), saves->lastEquip->end());
    context->equipment = GetActualEquipment(lastEquip, isMatchedAll);
    // Set when part of the last kit is no longer in the inventory. RefreshDoll passes it to the
    // doll once and clears it.
    isDollWarning = !isMatchedAll;
    if (PreGameItemDetailView* card = detailPrefab.get()) card->object().setActive(false);
    // Prepare may run again for the same screen; the kept id stops a second subscription.
    if (!inventoryChanged) {
        const eng::Handle<PreGameScreen> self(*this);
        inventoryChanged = LootSaves::OnChangeInventory().add([self] {
            if (PreGameScreen* screen = self.get()) screen->RefreshInventory();
        });
    }
}

// Replaces remembered items with the inventory's own objects, keeping the order of the last kit.
// An entry that is null or finds no match is left out and clears isMatchedAll; an empty kit counts
// as fully matched.
std::vector<std::shared_ptr<LootItem>> PreGameScreen::GetActualEquipment(
    const std::vector<std::shared_ptr<LootItem>>& lastEquip, bool& isMatchedAll) {
    isMatchedAll = true;
    const auto inventory = Inventory();
    std::vector<std::shared_ptr<LootItem>> actual;
    for (const auto& remembered : lastEquip) {
        std::shared_ptr<LootItem> match;
        if (remembered)
            for (const auto& item : inventory)
                if (remembered->Hash != 0 ? item->Hash == remembered->Hash : item->ItemKey == remembered->ItemKey) {
                    match = item;
                    break;
                }
        if (match) actual.push_back(match);
        else isMatchedAll = false;
    }
    return actual;
}

void PreGameScreen::RefreshInventory() {
    const auto context = Model();
    if (!context) return;
    auto items = Inventory();
    // Items without a positive hash normally come first, then larger counts. A stack of 3 without
    // a hash ranks 1003, while a hashed single item ranks 21. The sort is stable, so equal ranks
    // keep their storage order.
    const auto rank = [](const LootItem& i) { return i.Count + (i.Hash <= 0 ? 1000.0 : 20.0); };
    eng::stableInsertionSort(items, [&](const auto& a, const auto& b) { return rank(*a) > rank(*b); });
    inventoryList.SetModeles(items);
    const eng::Handle<PreGameScreen> self(*this);
    for (LootView* view : inventoryList.Views()) {
        const auto item = view->Model();
        const LootView::ItemType type = LootItemStatic::GetItemType(item ? item->GetInfo().get() : nullptr);
        // Basic and action items keep the None state that the cell's own refresh gave them, so
        // they never count as selected.
        if (type == LootView::ItemType::Consumable || type == LootView::ItemType::Weapon)
            view->specialState.SetState(Contains(context->equipment, item) ? LootView::SpecialType::Select
                                                                           : LootView::SpecialType::Unselect);
        // A handler already on the cell is kept and runs first.
        view->onClick = [self, before = view->onClick](LootView& clicked) {
            if (before) before(clicked);
            if (PreGameScreen* screen = self.get()) screen->OnInventoryItemClick(clicked);
        };
        // The cells are made anew on every refresh, so each button is tied once.
        if (auto* button = view->getComponent<eng::Button>()) {
            const eng::Handle<LootView> cell(*view);
            button->onClick.add([cell] {
                if (LootView* clicked = cell.get()) clicked->OnItemButton();
            });
        }
    }
    RefreshDoll();
}

void PreGameScreen::RefreshDoll() {
    const auto context = Model();
    if (!context) return;
    if (EquipDollView* view = doll.get()) view->SetModel(std::make_shared<EquipInfo>(context->equipment, isDollWarning));
    // The warning belongs to one showing only; the next refresh of the doll comes without it.
    isDollWarning = false;
}

void PreGameScreen::OnInventoryItemClick(LootView& view) {
    // An unselected cell asks to be selected; any other state asks for the opposite. The request
    // counts only when details are skipped, since the card works out its own direction.
    SetInventoryItemSelect(&view, view.specialState.Value() == LootView::SpecialType::Unselect, false);
}

bool PreGameScreen::IsDeclined(const LootItemConfig* config) const {
    const auto* consumable = dynamic_cast<const LootConsumableItemConfig*>(config);
    // Only consumables can be declined; a config of another kind, or none, gives false.
    return consumable && std::find(declinedTypes.begin(), declinedTypes.end(), consumable->consumable) != declinedTypes.end();
}

// Handles a choice in three ways. An action item is used at once, a call with skipDetails equips
// or unequips directly, and otherwise the detail card is opened or closed. A null view is
// accepted, so a failed FindInventoryView can be passed straight in.
void PreGameScreen::SetInventoryItemSelect(LootView* view, bool isSelected, bool skipDetails) {
    if (!view) return;
    const auto item = view->Model();
    const auto config = item ? item->GetInfo() : nullptr;
    if (auto action = std::dynamic_pointer_cast<ActionLootItemConfig>(config)) {
        // The item is spent only when its action reports success.
        if (action->OnAction(item)) {
            GameLootModule::SpendEquipment({item});
            RefreshInventory();
        }
        return;
    }
    const auto usable = std::dynamic_pointer_cast<UsableLootItemConfig>(config);
    if (skipDetails) {
        // A declined consumable is never equipped: the step runs as an unequip instead.
        if (usable) EquipStep(*view, isSelected && !IsDeclined(usable.get()), *usable);
        return;
    }
    if (FloatingPopupView* popup = lastPopupView.get()) {
        const auto detail = DetailOf(*popup);
        const LootView* shown = detail ? detail->lootView.get() : nullptr;
        // Choosing the item whose card is open closes the card. The item is compared as well as
        // the cell, because an inventory refresh makes new cells for the same items.
        if (shown && (shown == view || (item && shown->Model() == item))) {
            lastPopupView = {};
            FloatingPopupView::CloseLastPopup();
            return;
        }
    }
    PreGameItemDetail::EquipAction equip;
    if (usable && !IsDeclined(usable.get())) {
        const eng::Handle<PreGameScreen> self(*this);
        // The card's equip flag is ignored; OnEquipFromCard asks the detail again when it runs.
        equip = [self](PreGameItemDetail& detail, bool) {
            if (PreGameScreen* screen = self.get()) screen->OnEquipFromCard(detail);
        };
    }
    if (!floatingViewPrefab || !detailPrefab) {
        eng::Log::error("The pre-game screen has no popup or detail card template");
        return;
    }
    // An item that is not usable, or is declined, gets a detail with an empty callback, so its
    // card shows stats without an equip button.
    auto detail = std::make_shared<PreGameItemDetail>(eng::Handle<PreGameScreen>(*this), eng::Handle<LootView>(*view),
                                                      std::move(equip));
    FloatingPopupView* popup = floatingViewPrefab->ShowFromPrefab(*detailPrefab, std::move(detail), view->transform().position());
    lastPopupView = popup ? eng::Handle<FloatingPopupView>(*popup) : eng::Handle<FloatingPopupView>();
}

void PreGameScreen::OnEquipFromCard(PreGameItemDetail& detail) {
    lastPopupView = {};
    // The detail outlives the popup here, since the card's OnEquipButton holds the model during
    // the call.
    FloatingPopupView::CloseLastPopup();
    LootView* view = detail.lootView.get();
    if (!view) return;
    if (const auto usable = UsableOf(*view)) EquipStep(*view, detail.IsEquipAvailable(), *usable);
}

// Changes the cell states first and then derives the equipment from them, so the cells and the
// context agree afterwards.
void PreGameScreen::EquipStep(LootView& view, bool equip, const UsableLootItemConfig& config) {
    const auto context = Model();
    if (!context) return;
    const std::vector<LootView*> views = inventoryList.Views();
    // A group holds one item at a time: equipping B from the group of an equipped A unselects A.
    // Items with group None do not push each other out.
    if (equip && config.group != UsableGroup::None)
        for (LootView* other : views)
            if (const auto usable = UsableOf(*other); usable && usable->group == config.group)
                other->specialState.SetState(LootView::SpecialType::Unselect);
    // Must follow the loop above, which also unselects this cell as a member of its own group.
    view.specialState.SetState(equip ? LootView::SpecialType::Select : LootView::SpecialType::Unselect);
    context->equipment.clear();
    // The equipment takes the order of the inventory list, not the order of choosing.
    for (LootView* v : views)
        if (UsableOf(*v) && v->specialState.Value() == LootView::SpecialType::Select) context->equipment.push_back(v->Model());
    IScreenSounds::PlayIfSet(audioEquip);
    if (EquipDollView* view = doll.get()) {
        const eng::Handle<eng::Transform> dollTransform(view->transform());
        eng::tween::punch(eng::localScaleOf(dollTransform), glm::vec3(-0.2f), 0.2f, 2, 1.0f);
    }
    RefreshDoll();
}

LootView* PreGameScreen::FindInventoryView(const LootItem& item) const {
    // Looks for this very object, not an equal item; null when no cell shows it.
    for (LootView* view : inventoryList.Views())
        if (view->Model().get() == &item) return view;
    return nullptr;
}

ContractsConfig* PreGameScreen::Contracts() const {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->contractsConfig.get() : nullptr;
}

// Asks the contracts to renew the offers, then rebuilds the slots and the timer from the saves
// whether or not that happened. The hard flag goes to the contracts; onlyAvailables makes the
// existing slots update their status when nothing was renewed.
void PreGameScreen::RefreshOffers(bool hard, bool onlyAvailables) {
    ContractsConfig* contracts = Contracts();
    const bool refreshed = contracts && contracts->RefreshPreGameOffers(hard);
    if (!refreshed && onlyAvailables)
        for (LootOfferView* slot : offersList.Views()) slot->RefreshStatus();
    const auto& saves = GameSaves::Data();
    std::vector<std::shared_ptr<LootOfferData>> slots;
    // The handle points to the interface part of this screen but carries the screen's life token,
    // so it expires with the screen.
    const eng::Handle<IOffersOwner> owner(static_cast<IOffersOwner*>(this), lifeToken());
    if (saves && saves->pregameOffers)
        for (const auto& offer : *saves->pregameOffers) slots.push_back(std::make_shared<LootOfferData>(owner, offer));
    hasOffers.SetState(!slots.empty());
    offersList.SetModeles(slots);
    // Comes after SetModeles so that the animation runs on the slots of the new offers, and only
    // when they were renewed.
    if (refreshed) offersList.Roll();
    if (TimerView* timer = offersExpireTimer.get(); timer && saves) {
        const float left = saves->GetPregameOffersLeftTime();
        // Offers that expired but could not be renewed must not re-arm a timer that ends at once.
        std::function<void()> refill;
        if (left > 0.0f) {
            const eng::Handle<PreGameScreen> self(*this);
            refill = [self] {
                if (PreGameScreen* screen = self.get()) screen->RefreshOffers(false, false);
            };
        }
        // When the time runs out, the refill asks for new offers and arms the next timer through
        // this same method.
        timer->SetModel(std::make_shared<TimerData>(left, std::move(refill)));
    }
}

void PreGameScreen::OnRefreshOffersButton() {
    const auto& saves = GameSaves::Data();
    // Without the contracts' data no offers can be drawn, so the crystal is kept.
    if (!Contracts() || !saves || !saves->Crystals || !saves->Crystals->TrySpend(1)) return;
    // The spent crystal is saved before the new offers are drawn.
    GameSaves::ChangeAndSave();
    RefreshOffers(true, false);
}

eng::Task<void> PreGameScreen::OnBuyOffer(LootOfferView& view) {
    return BuyOffer(eng::Handle<PreGameScreen>(*this), eng::Handle<LootOfferView>(view));
}

// Static and working on handles, because the wait for the info card can outlast both the screen
// and the slot. The raw pointers are used only before that wait.
eng::Task<void> PreGameScreen::BuyOffer(eng::Handle<PreGameScreen> self, eng::Handle<LootOfferView> slot) {
    PreGameScreen* screen = self.get();
    LootOfferView* view = slot.get();
    const auto data = view ? view->Model() : nullptr;
    const auto offer = data ? data->offer : nullptr;
    // An empty slot, or one still showing its bought offer, sells nothing.
    if (!screen || !offer || offer->isBuyed || !offer->item) co_return;
    const auto& saves = GameSaves::Data();
    // Paying is the last check, so no earlier refusal costs money.
    if (!saves || !saves->Money || !saves->Money->TrySpend(offer->price)) co_return;
    // Marked as bought before the item is stored, so another tap on the slot stops at the check
    // above.
    GameSaves::ChangeAndSave([&](GameSavesData&) { offer->isBuyed = true; });
    const std::shared_ptr<LootItem> offered = offer->item;
    if (auto module = LootModule::instance()) module->AppendToStorageSingleItem(offered);
    else LootSaves::AppendToStorageGroupAndSave({offered}, false);

    view->SetModel(data);
    if (LootView* cell = view->loot.get()) cell->specialState.SetState(LootView::SpecialType::Select);
    screen->RefreshOffers(false, true);
    screen->RefreshInventory();

    std::shared_ptr<LootItem> newItem;
    // Cells and equipment are matched by pointer, so the stored object is looked up with IsSame
    // instead of relying on the offer's own.
    for (const auto& item : Inventory())
        if (item->IsSame(offered.get())) {
            newItem = item;
            break;
        }
    if (!newItem) co_return;
    eng::Task<void> presenting = LootShowScreen::TryPresentitems({newItem}, 0.5f);
    co_await presenting;
    // Equips the bought item without opening its card. If the item has left the inventory
    // meanwhile, the lookup gives null and nothing happens.
    if (PreGameScreen* still = self.get()) still->SetInventoryItemSelect(still->FindInventoryView(*newItem), true, true);
}

void PreGameScreen::OnStartButton() { StartGame(Model()); }

void PreGameScreen::OnBackButton() {
    SimpleNavigation* navigation = Navigation();
    // A screen without a navigation of its own uses the running one.
    if (!navigation) navigation = SimpleNavigation::Instance();
    if (!navigation) return;
    eng::spawn(BackToLobby(eng::Handle<SimpleNavigation>(*navigation), eng::Handle<IUIScreen>(*this)));
}

void PreGameScreen::OnAndroidBack() {
    // A locked screen ignores the back key.
    if (!Lock()) OnBackButton();
}

void PreGameScreen::OnClose() {
    BasicScreen<GameContext>::OnClose();
    Unsubscribe();
}

// Runs on close and again on destroy; the id reset to 0 makes the second call do nothing and lets
// Prepare subscribe anew.
void PreGameScreen::Unsubscribe() {
    if (inventoryChanged) LootSaves::OnChangeInventory().remove(inventoryChanged);
    inventoryChanged = 0;
}

} // namespace game
