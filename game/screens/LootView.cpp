/*
 * Fills an item cell from its model: icon and title from the item's config, then type state,
 * counter and background. Refresh does the common part and hands the background, with a weapon's
 * condition and uses, to RefreshBackground. Texts and images are checked before each write, so a
 * cell template may leave them out.
 */
#include "game/screens/LootView.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/data/ComponentRegistry.h"
#include "game/loot/EnumText.h"
#include "game/loot/GameLootModule.h"
#include "game/screens/LootItemStatic.h"

ENG_REGISTER_COMPONENT(game::LootView);

namespace game {

void LootView::Refresh() {
    const auto item = Model();
    if (!item) return;
    const std::shared_ptr<LootItemConfig> config = item->GetInfo();
    if (eng::Image* icon = iconImage.get()) icon->overrideSprite = config ? config->GetImage() : std::string();
    if (eng::Text* title = titleText.get()) title->text = config ? config->GetTitle() : item->Key();
    const ItemType type = LootItemStatic::GetItemType(config.get());
    typeState.SetState(type);
    // Each refresh drops the special state, so a screen must set Select or Unselect after giving
    // the cell its model.
    specialState.SetState(SpecialType::None);

    if (eng::Text* counter = counterText.get()) {
        // A count from 0 to 1 leaves the counter blank, and a negative one is shown without the
        // prefix. With prefix "x", a count of 5 reads "x5".
        const double count = item->Count;
        if (count < 0) counter->text = eng::format("{0:n0}", count);
        else if (count <= 1) counter->text.clear();
        else counter->text = eng::format("{0}{1:n0}", counterPrefix, count);
    }
    RefreshBackground(*item, type);
}

void LootView::RefreshBackground(const LootItem& item, ItemType type) {
    eng::Image* bg = bgImage.get();
    // The condition and uses texts are written further down, so a cell without a background image
    // leaves them untouched too.
    if (!bg) return;
    if (type == ItemType::Weapon) {
        auto module = GameLootModule::instance();
        const int32_t uses = LootItemStatic::Uses(item);
        // Without a running loot module the weapon counts as Old.
        const auto rarity = module ? module->GetWeaponRarityType(uses) : GameLootModule::ConditionType::Old;
        switch (rarity) {
            case GameLootModule::ConditionType::Old: bg->overrideSprite = bgWeaponOldSprite; break;
            case GameLootModule::ConditionType::Good: bg->overrideSprite = bgWeaponGoodSprite; break;
            case GameLootModule::ConditionType::New: bg->overrideSprite = bgWeaponNewSprite; break;
            case GameLootModule::ConditionType::Perfect: bg->overrideSprite = bgWeaponPremiumSprite; break;
        }
        if (eng::Text* condition = conditionText.get()) condition->text = EnumText(rarity);
        if (eng::Text* usesText = counterUsesText.get()) {
            // Negative uses are shown as 0.
            const std::string digits = std::to_string(std::max(0, uses));
            usesText->text = usesMask.empty() ? digits : LootItemStatic::ApplyMask(usesMask, digits);
        }
    } else if (!bgBasicSprite.empty()) {
        bg->overrideSprite = bgBasicSprite;
    } else {
        bg->object().setActive(false);
    }
}

} // namespace game
