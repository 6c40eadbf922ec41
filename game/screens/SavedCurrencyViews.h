#pragma once
// The counters of the saved money and crystals: each follows its currency in the saved game
// record and sets the trigger "Spend" on its own animator when the amount drops.
#include <memory>

#include "game/core/CurrencyDisplayer.h"

namespace game {

class GameSavesData;

// Sets "Spend" on the component's animator, when it has one, for a drop below the last value.
void PlaySpendOnDrop(eng::Component& counter, const std::optional<double>& previous, double val);

// A counter that plays "Spend" on a drop before it writes the value.
class SpendingCurrencyView : public CurrencyDisplayer {
protected:
    void OnChange(double val) override {
        PlaySpendOnDrop(*this, prevValue, val);
        CurrencyDisplayer::OnChange(val);
    }
};

class CrystalsCurrencyView : public SpendingCurrencyView {
protected:
    std::shared_ptr<CurrencyDouble> GetCurrencyObject() override;
};

class MoneyCurrencyView : public SpendingCurrencyView {
protected:
    std::shared_ptr<CurrencyDouble> GetCurrencyObject() override;
};

} // namespace game
