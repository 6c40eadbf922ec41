#include "engine/platform/Haptics.h"

namespace eng {

std::optional<int32_t> AndroidHapticStandIn::constant(std::string_view name) const {
    // The values Android publishes for these names.
    if (name == "LONG_PRESS") return 0;
    if (name == "VIRTUAL_KEY") return 1;
    if (name == "KEYBOARD_TAP") return 3;
    return std::nullopt;
}

} // namespace eng
