#pragma once
// An item tile: picture, title, "x" count, an indicator and an empty state for a slot without item.
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/OldLootItemData.h"
#include "game/ui/UIStates.h"
#include "game/ui/UIView.h"

namespace game {

class OldLootItemView : public UIView<OldLootItemData> {
public:
    eng::Handle<eng::Image> ItemImage;
    eng::Handle<eng::Text> CountText;         // optional
    eng::Handle<eng::Text> ItemText;          // optional
    eng::Handle<eng::Text> ItemSubTitleText;  // optional
    UIStatesBool EmptyState;
    UIStatesBool IndicatorState;

    template <class V>
    void describe(V& v) {
        v("ItemImage", ItemImage);
        v("CountText", CountText);
        v("ItemText", ItemText);
        v("ItemSubTitleText", ItemSubTitleText);
        v("EmptyState", EmptyState);
        v("IndicatorState", IndicatorState);
    }

    void SetIndication(bool value);
    void OnClickButton();
    void OnClickInfoButton() { OldLootItemData::OnClickDefault(*this); }

protected:
    void Prepare() override;
    void Refresh() override;
};

} // namespace game
