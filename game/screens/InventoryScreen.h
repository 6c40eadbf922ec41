#pragma once
// The saved storage as tiles, redrawn on every inventory change while the screen is open. Clicks
// on a covered or closing inventory are swallowed.
#include "engine/core/Event.h"
#include "game/screens/OldLootItemView.h"
#include "game/ui/UIList.h"
#include "game/ui/UIScreen.h"

namespace game {

class InventoryIntent {};

class InventoryScreen : public UIScreen<InventoryIntent>, public ILootClickListener {
public:
    class ItemsList : public UIList<OldLootItemView, OldLootItemData> {};

    ItemsList storageList;
    bool useGroupingItems = false;

    template <class V>
    void describe(V& v) {
        UIScreen<InventoryIntent>::describe(v);
        v("storageList", storageList);
        v("useGroupingItems", useGroupingItems);
    }

    void OnCloseButton() { Close(); }
    void OnClose() override;
    bool OnLootItemClicked(OldLootItemView&) override { return !IsActive(); }
    bool OnLootItemClickedClassic(OldLootItemView& view) { return OnLootItemClicked(view); }

    void onDestroy() override { Unsubscribe(); }

protected:
    void Prepare() override;
    void Refresh() override;

private:
    void Unsubscribe();

    eng::HandlerId inventoryChanged = 0;
};

} // namespace game
