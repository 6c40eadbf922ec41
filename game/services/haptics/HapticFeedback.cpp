/*
 * Routes a haptic request to the component for the running platform, after checking the player's
 * vibration option. Trigger maps the game's kind to the platform's own: Android covers the six
 * kinds with three, while iOS has a number for each. The current instance sits in a slot of the
 * shared singleton store, which awake overwrites.
 */
#include "game/services/haptics/HapticFeedback.h"

#include <typeindex>

#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Haptics.h"
#include "game/core/GameBase.h"
#include "game/core/SingletonStore.h"

ENG_REGISTER_COMPONENT(game::HapticFeedback);

namespace game {

namespace {

eng::Handle<eng::Component>& Slot() { return SingletonStore::instance().sceneSlot(std::type_index(typeid(HapticFeedback))); }

bool VibrateOn() {
    if (GameBase* root = GameBase::Instance()) return root->Settings().vibrateValue();
    // Without an application root the stored option, or its default, still decides.
    return GameBase::BaseSettings().vibrateValue();
}

} // namespace

HapticFeedback* HapticFeedback::Instance() { return static_cast<HapticFeedback*>(Slot().get()); }

void HapticFeedback::awake() { Slot() = eng::Handle<eng::Component>(static_cast<eng::Component*>(this), lifeToken()); }

void HapticFeedback::Trigger(HapticFeedbackType feedbackType) {
    if (!VibrateOn()) return;
    switch (eng::Haptics::instance().platform()) {
    case eng::HapticPlatform::Android:
        // A handle that yields no component means no pulse, without an error.
        if (AndroidHapticFeedback* android = androidHaptic.get()) android->Trigger(GetAndroidFeedbackType(feedbackType));
        break;
    case eng::HapticPlatform::IOS:
        if (iOSHapticFeedback* ios = iOSHaptic.get()) ios->Trigger(GetIOSFeedbackType(feedbackType));
        break;
    case eng::HapticPlatform::Desktop: break;
    }
}

AndroidHapticFeedback::AndroidFeedbackType HapticFeedback::GetAndroidFeedbackType(HapticFeedbackType type) {
    switch (type) {
    case HapticFeedbackType::ImpactMedium: return AndroidHapticFeedback::AndroidFeedbackType::LongPress;
    case HapticFeedbackType::ImpactHeavy: return AndroidHapticFeedback::AndroidFeedbackType::KeyboardTap;
    // ImpactLight, Success, Warning and Failure all end here.
    default: return AndroidHapticFeedback::AndroidFeedbackType::VirtualKey;
    }
}

int32_t HapticFeedback::GetIOSFeedbackType(HapticFeedbackType type) {
    const int32_t value = static_cast<int32_t>(type);
    // The iOS numbers have SelectionChange at 0, so each game kind moves up by one: Success, 3,
    // gives 4. ImpactLight, 0, gives 1, and so does a value out of range.
    return value >= 1 && value <= 5 ? value + 1 : 1;
}

} // namespace game
