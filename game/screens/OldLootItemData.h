#pragma once
// The model of an item tile with an indicator and an empty state, and the tile's click: a
// listener may take the click; otherwise the tile opens the item's details.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/loot/LootItem.h"

namespace game {

class OldLootItemView;

class ILootClickListener {
public:
    virtual ~ILootClickListener() = default;
    // True when the click was handled and the tile's default action is skipped.
    virtual bool OnLootItemClicked(OldLootItemView& view) = 0;
};

class ItemIntent {
public:
    ItemIntent(std::shared_ptr<LootItem> item, bool infoOnly) : item(std::move(item)), infoOnly(infoOnly) {}
    std::shared_ptr<LootItem> item;
    bool infoOnly = false;
};

class OldLootItemData {
public:
    // The listener is held weakly: it is a screen, and screens are destroyed when popped.
    OldLootItemData(std::shared_ptr<game::LootItem> lootItem, bool indication, ILootClickListener* clickListener,
                    bool disableDefaultAction);

    std::shared_ptr<game::LootItem> LootItem;  // none: an empty slot
    bool Indication = false;
    bool DisableDefaultAction = false;

    void OnClick(OldLootItemView& view) const;
    void OnInfoClick(OldLootItemView& view) const { OnClickDefault(view); }
    void SetIndication(bool value) { Indication = value; }
    // Opens the details of the view's item; nothing for an empty slot.
    static void OnClickDefault(OldLootItemView& view);

private:
    eng::Handle<eng::Component> listener;
};

} // namespace game
