#pragma once
// A batch of received items: they go into the inventory as the screen opens; the take button
// first skips a running opening animation, and closing only runs the box's finish action.
#include "engine/anim/Animator.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "game/loot/LootBoxContent.h"
#include "game/screens/LootItemView.h"
#include "game/ui/ButtonBindings.h"
#include "game/ui/UIList.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UIStates.h"

namespace game {

class LootBoxScreen : public UIScreen<LootBoxContent> {
public:
    class LootItemsList : public UIList<LootItemView, LootItem> {};

    LootItemsList items;
    UIStates<LootBoxContent::BoxType> boxTypeState;
    // Optional: a press takes the items.
    eng::Handle<eng::Button> takeButton;

    template <class V>
    void describe(V& v) {
        UIScreen<LootBoxContent>::describe(v);
        v("items", items);
        v("boxTypeState", boxTypeState);
        v("takeButton", takeButton);
    }
    void awake() override;
    void onDestroy() override;

    void OnTakeButton();
    void OnCloseButton();
    void OnAndroidBack() override { OnTakeButton(); }
    void OnClose() override;

protected:
    void Prepare() override;
    void Refresh() override;

private:
    ButtonBindings bindings;
    eng::Handle<eng::Animator> animatorScreen;
    // The content already stored, so a redraw never stores it twice.
    std::weak_ptr<LootBoxContent> stored;
};

} // namespace game

template <>
struct eng::EnumNames<game::LootBoxContent::BoxType> {
    using T = game::LootBoxContent::BoxType;
    static constexpr std::array<std::pair<std::string_view, T>, 3> values{
        {{"Common", T::Common}, {"Big", T::Big}, {"Huge", T::Huge}}};
};
