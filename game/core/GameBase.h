#pragma once
// The application root: counts play sessions in stored settings, keeps the install time and the
// user options, and turns the engine's pause, resume and quit notifications into hooks.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "game/core/PrefsValue.h"
#include "game/core/SceneSingleton.h"
#include "game/core/UpdateTimeout.h"

namespace game {

class IFirebaseRemoteConfig;

class GameBase : public SceneSingleton<GameBase> {
public:
    // The user options.
    class BaseSettings {
    public:
        virtual ~BaseSettings() = default;
        virtual bool soundsValue() const { return soundPrefs.Value(); }
        virtual bool vibrateValue() const { return vibratePrefs.Value(); }

        PrefsValue<bool> soundPrefs{"OptionSounds", true};
        PrefsValue<bool> vibratePrefs{"OptionVibrate", true};
        // Declared for a later language option; nothing reads or writes it.
        PrefsValue<std::string> langPrefs{"OptionLang", std::string()};
    };

    BaseSettings& Settings();
    int32_t SessionIndex() const { return session.Value(); }
    eng::DateTime InstallTime() const { return installTime.Value(); }
    // Seconds from the stored session start to now.
    float SessionLongTime() const;

    virtual IFirebaseRemoteConfig* GetRemoteConfigInsctance() { return nullptr; }
    // Queues the action for the main thread; it runs in a later frame.
    static void RunInMainThread(std::function<void()> action);

    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

protected:
    virtual std::unique_ptr<BaseSettings> CreateSettingsInstance() { return std::make_unique<BaseSettings>(); }
    virtual void StartSession();
    virtual void FirstSession();
    virtual void OnAppResume();
    virtual void OnAppSuspend() {}
    virtual void OnSessionStart() {}

    std::unique_ptr<BaseSettings> settingsInstance;
    PrefsValue<int32_t> session{"_session_index", 0};
    PrefsValue<eng::DateTime> sessionEndTime{"_session_end_time", eng::DateTime()};
    PrefsValue<eng::DateTime> sessionStartTime{"_session_start_time", eng::DateTime()};
    PrefsValue<eng::DateTime> installTime{"_install_time", eng::DateTime()};
    int64_t sessionTimeout = 300000;
    UpdateTimeout sessionCheckTimer{5.0f};

private:
    void CheckSessionRefresh();
};

} // namespace game
