#pragma once
// An on/off switch: a click flips it while it is interactable; onValueChanged hears real changes.
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Toggle : public Selectable, public PointerClickHandler {
public:
    Event<bool> onValueChanged;

    template <class V>
    void describe(V& v) {
        Selectable::describe(v);
        v("isOn", isOn_);
    }

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on) { isOn_ = on; }
    void onPointerClick(const PointerEventData& e) override;

private:
    bool isOn_ = true;
};

} // namespace eng
