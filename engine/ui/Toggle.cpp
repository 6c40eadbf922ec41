/*
 * Setting the current state again raises nothing, so listeners hear only actual flips.
 */
#include "engine/ui/Toggle.h"

namespace eng {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.raise(on);
}

void Toggle::onPointerClick(const PointerEventData&) {
    if (isInteractable()) setIsOn(!isOn_);
}

} // namespace eng
