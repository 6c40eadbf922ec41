#pragma once
// Base of the on-screen counters of one currency: it follows the currency's changes and writes the
// amount as grouped whole units to its label, remembering the last value shown.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/core/CurrencyDouble.h"

namespace eng {
class Button;
class Text;
} // namespace eng

namespace game {

class CurrencyDisplayer : public eng::Component {
public:
    eng::Handle<eng::Text> textField;
    eng::Handle<eng::Text> textFieldPro;  // the rich-text label; written instead of textField when set
    eng::Handle<eng::Button> button;

    template <class V>
    void describe(V& v) {
        eng::Component::describe(v);
        v("textField", textField);
        v("textFieldPro", textFieldPro);
        v("button", button);
    }

    // Stops following the current currency, then follows GetCurrencyObject and shows its value.
    void ReinitSubscribes();
    virtual void OnClick() {}

    void start() override;
    void onDestroy() override;

protected:
    virtual std::shared_ptr<CurrencyDouble> GetCurrencyObject() = 0;
    virtual void OnChange(double val);
    virtual std::string GetValueText(double val);

    std::optional<double> prevValue = 0.0;
    std::weak_ptr<CurrencyDouble> _subscribedObject;

private:
    void Unsubscribe();

    eng::HandlerId subscription_ = 0;
    eng::HandlerId clickListener_ = 0;
};

} // namespace game
