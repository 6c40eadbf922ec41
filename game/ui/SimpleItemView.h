#pragma once
// The view of a SimpleItemData: its texts, picture and active flag, and its click. Each designer
// part except the state switcher may be left empty.
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/SimpleItemData.h"
#include "game/ui/UIList.h"
#include "game/ui/UIStates.h"
#include "game/ui/UIView.h"

namespace game {

class SimpleItemView : public UIView<SimpleItemData> {
public:
    UIStates<bool> stateProgress;
    eng::Handle<eng::Text> contentText;
    eng::Handle<eng::Text> additionalContentText;
    eng::Handle<eng::Object> activeIndicator;
    eng::Handle<eng::Image> image;
    // The button whose click is this item's click.
    eng::Handle<eng::Button> button;

    template <class V>
    void describe(V& v) {
        UIView<SimpleItemData>::describe(v);
        v("stateProgress", stateProgress);
        v("contentText", contentText);
        v("additionalContentText", additionalContentText);
        v("activeIndicator", activeIndicator);
        v("image", image);
        v("button", button);
    }

    void OnClickButton();

    void awake() override;
    void onDestroy() override;

protected:
    void Refresh() override;

private:
    eng::HandlerId clickHandler_ = 0;
};

class SimpleList : public UIList<SimpleItemView, SimpleItemData> {};

} // namespace game
