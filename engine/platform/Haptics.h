#pragma once
// The phone's haptics as the engine reaches them: the platform the program runs on, the Android
// bridge (the view's haptic-feedback constants by name and performHapticFeedback) and the iOS
// bridge (a support test and a pulse by kind). Both are recording stand-ins; tests choose the
// platform, script the iOS support answer and read the journals.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

enum class HapticPlatform { Desktop, Android, IOS };

// The Android view's bridge.
class IHapticBridge {
public:
    virtual ~IHapticBridge() = default;
    /// The static integer of "android.view.HapticFeedbackConstants" with that name, or none.
    virtual std::optional<int32_t> constant(std::string_view name) const = 0;
    /// Asks the player's view for one haptic pulse of that constant.
    virtual void performHapticFeedback(int32_t constant) = 0;
};

// The iOS runtime's bridge.
class IIOSHapticBridge {
public:
    virtual ~IIOSHapticBridge() = default;
    virtual bool isSupported() const = 0;
    /// One pulse of an iOS feedback kind (SelectionChange 0 ... Failure 6).
    virtual void trigger(int32_t kind) = 0;
};

class AndroidHapticStandIn : public IHapticBridge {
public:
    std::optional<int32_t> constant(std::string_view name) const override;
    void performHapticFeedback(int32_t constant) override { performed.push_back(constant); }
    std::vector<int32_t> performed;
};

class IOSHapticStandIn : public IIOSHapticBridge {
public:
    bool isSupported() const override { return supported; }
    void trigger(int32_t kind) override { triggered.push_back(kind); }
    bool supported = false;
    std::vector<int32_t> triggered;
};

class Haptics : public Subsystem {
public:
    static Haptics& instance() { return Engine::get<Haptics>(); }

    HapticPlatform platform() const { return platform_; }
    void setPlatform(HapticPlatform platform) { platform_ = platform; }

    AndroidHapticStandIn& android() { return android_; }
    IOSHapticStandIn& ios() { return ios_; }

private:
    // The headless program is no phone until told so.
    HapticPlatform platform_ = HapticPlatform::Desktop;
    AndroidHapticStandIn android_;
    IOSHapticStandIn ios_;
};

} // namespace eng
