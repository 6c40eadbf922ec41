/*
 * Subscribes to a currency's change event at start and writes the reported amounts to the label,
 * with the button's clicks passed on to OnClick. Both listeners capture a handle rather than
 * `this`, so a call after the displayer is gone does nothing. Their ids, where 0 means not
 * attached, let onDestroy take them off again.
 */
#include "game/core/CurrencyDisplayer.h"

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void CurrencyDisplayer::start() {
    ReinitSubscribes();
    if (eng::Button* b = button.get()) {
        const eng::Handle<CurrencyDisplayer> self(*this);
        clickListener_ = b->onClick.add([self] {
            if (CurrencyDisplayer* d = self.get()) d->OnClick();
        });
    }
}

void CurrencyDisplayer::onDestroy() {
    Unsubscribe();
    if (eng::Button* b = button.get(); b && clickListener_) b->onClick.remove(clickListener_);
    clickListener_ = 0;
}

void CurrencyDisplayer::Unsubscribe() {
    // The currency is held weakly, so one already freed is simply forgotten.
    if (auto old = _subscribedObject.lock(); old && subscription_) old->OnChange.remove(subscription_);
    subscription_ = 0;
    _subscribedObject.reset();
}

void CurrencyDisplayer::ReinitSubscribes() {
    Unsubscribe();
    const std::shared_ptr<CurrencyDouble> currency = GetCurrencyObject();
    if (!currency) return;
    _subscribedObject = currency;
    const eng::Handle<CurrencyDisplayer> self(*this);
    subscription_ = currency->OnChange.add([self](double v) {
        if (CurrencyDisplayer* d = self.get()) d->OnChange(v);
    });
    // Shows the current amount at once instead of waiting for a change.
    OnChange(currency->Value());
}

void CurrencyDisplayer::OnChange(double val) {
    const std::string text = GetValueText(val);
    if (eng::Text* pro = textFieldPro.get()) pro->text = text;
    else if (eng::Text* plain = textField.get()) plain->text = text;
    prevValue = val;
}

std::string CurrencyDisplayer::GetValueText(double val) { return eng::format("{0:n0}", val); }

} // namespace game
