#pragma once
// The Android side of the haptics: the view's haptic-feedback constants, read once at creation,
// and one pulse per call through the engine's Android bridge.
#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"

namespace game {

class AndroidHapticFeedback : public eng::Component {
public:
    enum class AndroidFeedbackType { VirtualKey = 0, KeyboardTap = 1, LongPress = 2 };

    void awake() override;
    void Trigger(AndroidFeedbackType type);
    // The constant of "LONG_PRESS", "KEYBOARD_TAP" or "VIRTUAL_KEY" (anything else); none before
    // creation or when the bridge lacks it.
    std::optional<int32_t> GetHapticConstantValue(AndroidFeedbackType type) const;

private:
    std::optional<int32_t> longPress_, keyboardTap_, virtualKey_;
};

} // namespace game
