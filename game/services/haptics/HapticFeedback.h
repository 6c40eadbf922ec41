#pragma once
// Haptic feedback by type: one pulse through the bridge of the platform the game runs on, only
// while the player's vibration option is on. The instance is the last one created, none once it
// was destroyed.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/services/haptics/AndroidHapticFeedback.h"
#include "game/services/haptics/HapticFeedbackType.h"
#include "game/services/haptics/iOSHapticFeedback.h"

namespace game {

class HapticFeedback : public eng::Component {
public:
    static HapticFeedback* Instance();

    void awake() override;
    void Trigger(HapticFeedbackType feedbackType);

    static AndroidHapticFeedback::AndroidFeedbackType GetAndroidFeedbackType(HapticFeedbackType type);
    // The iOS kind number: ImpactLight 1 ... Failure 6.
    static int32_t GetIOSFeedbackType(HapticFeedbackType type);

    template <class V>
    void describe(V& v) {
        v("iOSHaptic", iOSHaptic);
        v("androidHaptic", androidHaptic);
    }

private:
    eng::Handle<iOSHapticFeedback> iOSHaptic;
    eng::Handle<AndroidHapticFeedback> androidHaptic;
};

} // namespace game
