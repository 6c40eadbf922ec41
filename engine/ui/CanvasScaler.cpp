/*
 * Derives the scale from width alone: 2250 pixels over 1125 gives 2.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/ui/Screen.h"

namespace eng {

float CanvasScaler::scale() const {
    // Written negated so that NaN is caught too.
    if (!(referenceResolution.x > 0.0f)) return 1.0f;
    return static_cast<float>(Screen::width()) / referenceResolution.x;
}

} // namespace eng
