/*
 * Clicks and code share press(), so both obey the interactable check.
 */
#include "engine/ui/Button.h"

namespace eng {

bool Button::press() {
    if (!isInteractable()) return false;
    onClick.raise();
    return true;
}

void Button::onPointerClick(const PointerEventData&) { press(); }

} // namespace eng
