#pragma once
// The details of one item: its tile, title and description; plays its opening sound once the
// screen has opened. A click on its own tile does nothing.
#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "game/screens/OldLootItemView.h"
#include "game/ui/UIScreen.h"

namespace game {

class LootItemScreen : public UIScreen<ItemIntent>, public ILootClickListener {
public:
    eng::Handle<OldLootItemView> item;
    eng::Handle<eng::Text> titleText;
    eng::Handle<eng::Text> descriptionText;
    std::string audioOpen;  // sound key

    template <class V>
    void describe(V& v) {
        UIScreen<ItemIntent>::describe(v);
        v("item", item);
        v("titleText", titleText);
        v("descriptionText", descriptionText);
        v("audioOpen", audioOpen);
    }

    void OnCloseButton() { Close(); }
    void OnAndroidBack() override { Close(); }
    bool OnLootItemClicked(OldLootItemView&) override { return true; }

protected:
    void Refresh() override;
    void OnPageLoaded(bool successful) override;
};

} // namespace game
