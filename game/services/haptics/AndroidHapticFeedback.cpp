/*
 * Looks up three view constants once in awake, then maps each requested kind to a stored one and
 * sends it through the Android bridge. A kind whose constant is absent gives no pulse.
 */
#include "game/services/haptics/AndroidHapticFeedback.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Haptics.h"

ENG_REGISTER_COMPONENT(game::AndroidHapticFeedback);

namespace game {

// Until this has run the three optionals are empty, so Trigger does nothing.
void AndroidHapticFeedback::awake() {
    const eng::IHapticBridge& bridge = eng::Haptics::instance().android();
    longPress_ = bridge.constant("LONG_PRESS");
    keyboardTap_ = bridge.constant("KEYBOARD_TAP");
    virtualKey_ = bridge.constant("VIRTUAL_KEY");
}

void AndroidHapticFeedback::Trigger(AndroidFeedbackType type) {
    if (std::optional<int32_t> constant = GetHapticConstantValue(type))
        eng::Haptics::instance().android().performHapticFeedback(*constant);
}

std::optional<int32_t> AndroidHapticFeedback::GetHapticConstantValue(AndroidFeedbackType type) const {
    switch (type) {
    case AndroidFeedbackType::LongPress: return longPress_;
    case AndroidFeedbackType::KeyboardTap: return keyboardTap_;
    default: return virtualKey_;
    }
}

} // namespace game
