/*
 * Binds the money and crystal counters to their currencies in the saved game record and holds the
 * drop test that other counters can share.
 */
#include "game/screens/SavedCurrencyViews.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/data/ComponentRegistry.h"
#include "game/mission/GameSaves.h"

ENG_REGISTER_COMPONENT(game::CrystalsCurrencyView);
ENG_REGISTER_COMPONENT(game::MoneyCurrencyView);

namespace game {

void PlaySpendOnDrop(eng::Component& counter, const std::optional<double>& previous, double val) {
    // A first value has no previous one and so is not a drop; an equal or higher value does not
    // trigger either.
    if (!previous || !(val < *previous)) return;
    if (auto* animator = counter.getComponent<eng::Animator>()) animator->setTrigger("Spend");
}

// Gives null while there is no saved record.
std::shared_ptr<CurrencyDouble> CrystalsCurrencyView::GetCurrencyObject() {
    const auto& data = GameSaves::Data();
    return data ? data->Crystals : nullptr;
}

std::shared_ptr<CurrencyDouble> MoneyCurrencyView::GetCurrencyObject() {
    const auto& data = GameSaves::Data();
    return data ? data->Money : nullptr;
}

} // namespace game
