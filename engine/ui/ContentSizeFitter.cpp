/*
 * Resizes its own rectangle on one axis per setLayout call, from the sizes LayoutUtility reports;
 * an unconstrained axis is left untouched.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutGroup.h"

namespace eng {

void ContentSizeFitter::hashSettings(LayoutHash& h) const {
    // Both modes enter the hash, so changing either alters it.
    h.add(horizontalFit);
    h.add(verticalFit);
}

void ContentSizeFitter::setLayout(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = rectTransform();
    const LayoutSizes s = LayoutUtility::sizes(rect, axis);
    rect.setSizeWithCurrentAnchors(static_cast<RectAxis>(axis), mode == FitMode::MinSize ? s.min : s.preferred);
}

} // namespace eng
