#pragma once
// The detail card of an inventory item on the pre-game screen: its stats and, for an item that can
// be taken along, a button that equips or unequips it.
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/Handle.h"
#include "game/screens/LootView.h"
#include "game/screens/ObjectStatsView.h"
#include "engine/ui/Button.h"
#include "game/ui/ButtonBindings.h"
#include "game/ui/UIStates.h"
#include "game/ui/UIView.h"

namespace game {

class PreGameScreen;

class PreGameItemDetail {
public:
    using EquipAction = std::function<void(PreGameItemDetail&, bool equip)>;

    PreGameItemDetail(eng::Handle<PreGameScreen> screen, eng::Handle<LootView> lootView, EquipAction actionEquip)
        : screen(std::move(screen)), lootView(std::move(lootView)), actionEquip(std::move(actionEquip)) {}

    eng::Handle<PreGameScreen> screen;
    eng::Handle<LootView> lootView;
    // None when the item cannot be equipped.
    EquipAction actionEquip;

    // The item is not among the run's equipment (the same stack, not an equal one).
    bool IsEquipAvailable() const;
};

class PreGameItemDetailView : public UIView<PreGameItemDetail> {
public:
    UIStatesBool hasEquipState;
    UIStatesBool isUnequipState;
    eng::Handle<ObjectStatsView> stats;

    eng::Handle<eng::Button> equipButton;

    template <class V>
    void describe(V& v) {
        v("equipButton", equipButton);
        v("hasEquipState", hasEquipState);
        v("isUnequipState", isUnequipState);
        v("stats", stats);
    }

    void OnEquipButton();
    void awake() override { bindings.Bind(equipButton, [this] { OnEquipButton(); }); }
    void onDestroy() override { bindings.Clear(); }

protected:
    void Refresh() override;

private:
    ButtonBindings bindings;
};

} // namespace game
