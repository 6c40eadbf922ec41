/*
 * Combines the control's own flag, its live state and its canvas groups.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {

bool Selectable::isInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::allowsInteraction(object());
}

} // namespace eng
