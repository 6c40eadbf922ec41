#pragma once
// The game's item cell: picture, title, counter, and for weapons a background, condition name and
// uses by their wear class. The screens that list items set the special state; the cell only
// resets it. An item whose key the catalogue does not know shows its key and nothing else.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/loot/LootItem.h"
#include "game/ui/UIList.h"
#include "game/ui/UIStates.h"
#include "game/ui/UIView.h"

namespace game {

class LootView : public UIView<LootItem> {
public:
    enum class ItemType : int32_t { Basic = 0, Consumable = 1, Weapon = 2, Action = 3 };
    enum class SpecialType : int32_t { None = 0, Unselect = 1, Select = 2, Broke = 3, Obsolete = 4 };

    eng::Handle<eng::Text> titleText;  // optional
    eng::Handle<eng::Text> counterText;
    eng::Handle<eng::Text> counterUsesText;  // optional
    eng::Handle<eng::Text> conditionText;    // optional
    std::string counterPrefix;
    // A format with one placeholder for the uses; empty shows the bare number.
    std::string usesMask;
    eng::Handle<eng::Image> iconImage;
    eng::Handle<eng::Image> bgImage;  // optional
    std::string bgBasicSprite;
    std::string bgWeaponOldSprite;
    std::string bgWeaponGoodSprite;
    std::string bgWeaponNewSprite;
    std::string bgWeaponPremiumSprite;
    UIStates<ItemType> typeState;
    UIStates<SpecialType> specialState;

    std::function<void(LootView&)> onClick;

    template <class V>
    void describe(V& v) {
        v("titleText", titleText);
        v("counterText", counterText);
        v("counterUsesText", counterUsesText);
        v("conditionText", conditionText);
        v("counterPrefix", counterPrefix);
        v("usesMask", usesMask);
        v("iconImage", iconImage);
        v("bgImage", bgImage);
        v("bgBasicSprite", bgBasicSprite);
        v("bgWeaponOldSprite", bgWeaponOldSprite);
        v("bgWeaponGoodSprite", bgWeaponGoodSprite);
        v("bgWeaponNewSprite", bgWeaponNewSprite);
        v("bgWeaponPremiumSprite", bgWeaponPremiumSprite);
        v("typeState", typeState);
        v("specialState", specialState);
    }

    void OnItemButton() {
        if (onClick) onClick(*this);
    }

protected:
    void Refresh() override;

private:
    void RefreshBackground(const LootItem& item, ItemType type);
};

class LootList : public UIList<LootView, LootItem> {};

} // namespace game

template <>
struct eng::EnumNames<game::LootView::ItemType> {
    using T = game::LootView::ItemType;
    static constexpr std::array<std::pair<std::string_view, T>, 4> values{
        {{"Basic", T::Basic}, {"Consumable", T::Consumable}, {"Weapon", T::Weapon}, {"Action", T::Action}}};
};

template <>
struct eng::EnumNames<game::LootView::SpecialType> {
    using T = game::LootView::SpecialType;
    static constexpr std::array<std::pair<std::string_view, T>, 5> values{{{"None", T::None},
                                                                          {"Unselect", T::Unselect},
                                                                          {"Select", T::Select},
                                                                          {"Broke", T::Broke},
                                                                          {"Obsolete", T::Obsolete}}};
};
