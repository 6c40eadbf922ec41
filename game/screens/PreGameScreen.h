#pragma once
// The screen between the lobby and a mission: the player picks the equipment to take from the
// inventory (one melee weapon and one gun at most), sees it on the doll, reads an item's card in
// a floating popup with its equip button, buys the shop's three timed offers for money (new ones
// for one crystal) and starts the run.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "game/core/TimerView.h"
#include "game/loot/LootConsumableItemConfig.h"
#include "game/loot/LootItem.h"
#include "game/loot/UsableLootItemConfig.h"
#include "game/mission/ContractsConfig.h"
#include "game/mission/GameContext.h"
#include "game/screens/EquipDollView.h"
#include "game/screens/FloatingPopupView.h"
#include "game/screens/IOffersOwner.h"
#include "game/screens/LootOfferView.h"
#include "game/screens/LootView.h"
#include "game/screens/PreGameItemDetailView.h"
#include "game/ui/BasicScreen.h"
#include "game/ui/ButtonBindings.h"
#include "game/ui/UIList.h"
#include "game/ui/UIStates.h"

namespace game {

class PreGameScreen : public BasicScreen<GameContext>, public IOffersOwner {
public:
    class OffersList : public UIList<LootOfferView, LootOfferData> {
    public:
        // Every slot rolls, slot i (from 0) for i + 1 seconds.
        void Roll();
    };

    // Consumables that cannot be taken along from here.
    static constexpr std::array<LootConsumableItemConfig::ConsumableType, 2> declinedTypes{
        LootConsumableItemConfig::ConsumableType::Pills, LootConsumableItemConfig::ConsumableType::Post};

    OffersList offersList;
    UIStatesBool hasOffers;
    eng::Handle<TimerView> offersExpireTimer;
    LootList inventoryList;
    eng::Handle<EquipDollView> doll;
    eng::Handle<PreGameItemDetailView> detailPrefab;
    // Template of the popup the detail card floats in.
    eng::Handle<FloatingPopupView> floatingViewPrefab;
    // Sound key.
    std::string audioEquip;
    eng::Handle<eng::Button> startButton;
    eng::Handle<eng::Button> backButton;
    eng::Handle<eng::Button> refreshOffersButton;

    template <class V>
    void describe(V& v) {
        BasicScreen<GameContext>::describe(v);
        v("offersList", offersList);
        v("hasOffers", hasOffers);
        v("offersExpireTimer", offersExpireTimer);
        v("inventoryList", inventoryList);
        v("doll", doll);
        v("detailPrefab", detailPrefab);
        v("floatingViewPrefab", floatingViewPrefab);
        v("audioEquip", audioEquip);
        v("startButton", startButton);
        v("backButton", backButton);
        v("refreshOffersButton", refreshOffersButton);
    }

    // Saves that the contract runs with the context's equipment, then moves into the mission.
    static void StartGame(std::shared_ptr<GameContext> context);

    void OnStartButton();
    void OnBackButton();
    void OnRefreshOffersButton();
    void OnInventoryItemClick(LootView& view);
    eng::Task<void> OnBuyOffer(LootOfferView& view) override;
    void OnAndroidBack() override;
    void OnClose() override;
    void awake() override;
    void onDestroy() override;

    void SetInventoryItemSelect(LootView* view, bool isSelected, bool skipDetails);
    // The remembered items still in the inventory, as their inventory stacks.
    static std::vector<std::shared_ptr<LootItem>> GetActualEquipment(const std::vector<std::shared_ptr<LootItem>>& lastEquip,
                                                                     bool& isMatchedAll);
    void RefreshOffers(bool hard, bool onlyAvailables);
    void RefreshInventory();
    void RefreshDoll();

    FloatingPopupView* LastPopupView() const { return lastPopupView.get(); }
    bool IsDeclined(const LootItemConfig* config) const;

protected:
    void Prepare() override;
    void Refresh() override { RefreshInventory(); }

private:
    static eng::Task<void> BuyOffer(eng::Handle<PreGameScreen> self, eng::Handle<LootOfferView> slot);
    void EquipStep(LootView& view, bool equip, const UsableLootItemConfig& config);
    void OnEquipFromCard(PreGameItemDetail& detail);
    LootView* FindInventoryView(const LootItem& item) const;
    ContractsConfig* Contracts() const;
    void Unsubscribe();

    bool isDollWarning = false;
    eng::Handle<FloatingPopupView> lastPopupView;
    eng::HandlerId inventoryChanged = 0;
    ButtonBindings bindings;
};

} // namespace game
