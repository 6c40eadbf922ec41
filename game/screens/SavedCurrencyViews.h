#pragma once
// The counters of the saved money and crystals: each follows its currency in the saved game
// record and sets the trigger "Spend" on its own animator when the amount drops.
#include <memory>

#include "game/core/CurrencyDisplayer.h"

namespace game {

class GameSavesData;

// Sets "Spend" on the component's animator, when it has one, for a drop below the last value.
void PlaySpendOnDrop(eng::Component& counter, const std::optional<double>& previous, double val);

class CrystalsCurrencyView : public CurrencyDisplayer {
protected:
    std::shared_ptr<CurrencyDouble> GetCurrencyObject() override;
    void OnChange(double val) override;
};

class MoneyCurrencyView : public CurrencyDisplayer {
protected:
    std::shared_ptr<CurrencyDouble> GetCurrencyObject() override;
    void OnChange(double val) override;
};

} // namespace game
