#pragma once
// A plain item stack tile: picture, title and counter; a click opens the item's details.
#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/loot/LootItem.h"
#include "game/ui/UIView.h"

namespace game {

class LootItemView : public UIView<LootItem> {
public:
    eng::Handle<eng::Text> counterText;
    eng::Handle<eng::Text> titleText;  // optional
    eng::Handle<eng::Image> inventoryImage;
    std::string prefixCounter;
    bool hideCntOnSingle = true;

    template <class V>
    void describe(V& v) {
        v("counterText", counterText);
        v("titleText", titleText);
        v("inventoryImage", inventoryImage);
        v("prefixCounter", prefixCounter);
        v("hideCntOnSingle", hideCntOnSingle);
    }

    void OnClickButton();

protected:
    void Prepare() override;
    void Refresh() override {}
};

} // namespace game
