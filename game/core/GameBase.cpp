/*
 * Counts play sessions: a start or a resume compares the time since the last recorded end with a
 * timeout, then either continues the session or opens a new one. Updates keep the recorded end
 * current, and times are compared in UTC.
 */
#include "game/core/GameBase.h"

#include "engine/core/Format.h"
#include "engine/io/Settings.h"
#include "engine/tasks/TaskScheduler.h"

namespace game {

GameBase::BaseSettings& GameBase::Settings() {
    if (!settingsInstance) settingsInstance = CreateSettingsInstance();
    return *settingsInstance;
}

float GameBase::SessionLongTime() const {
    // Subtracting whole ticks and narrowing only the quotient to float keeps the precision that a
    // float of the full date would lose.
    const int64_t ticks = eng::DateTime::utcNow().ticks() - sessionStartTime.Value().toUniversalTime().ticks();
    return static_cast<float>(static_cast<double>(ticks) / static_cast<double>(eng::Duration::TicksPerSecond));
}

void GameBase::RunInMainThread(std::function<void()> action) { eng::post(std::move(action)); }

void GameBase::start() { OnAppResume(); }

void GameBase::update() {
    // While the timer flag is set, the end time follows the clock, so a later resume measures only
    // the time away.
    if (sessionCheckTimer) sessionEndTime.SetValue(eng::DateTime::utcNow());
}

void GameBase::onApplicationPause(bool paused) {
    if (paused)
        OnAppSuspend();
    else
        OnAppResume();
}

void GameBase::onApplicationQuit() { OnAppSuspend(); }

void GameBase::OnAppResume() { CheckSessionRefresh(); }

void GameBase::CheckSessionRefresh() {
    if (session.Value() <= 0) {
        FirstSession();
        StartSession();
        return;
    }
    const int64_t gapTicks = eng::DateTime::utcNow().ticks() - sessionEndTime.Value().toUniversalTime().ticks();
    // With a timeout of 300000, two minutes away give 120000 and keep the session; six give 360000
    // and start a new one.
    const double gapMs = static_cast<double>(gapTicks) / static_cast<double>(eng::Duration::TicksPerMillisecond);
    // A negative gap (the clock was set back) keeps the session.
    if (gapMs > static_cast<double>(sessionTimeout)) StartSession();
}

void GameBase::StartSession() {
    // Covers a counter that is already positive while no install time is stored.
    if (!eng::Settings::instance().hasKey(installTime.PrefsKey())) FirstSession();
    // The counter steps as the platform's 32-bit integer does: past the maximum it wraps.
    session.SetValue(static_cast<int32_t>(static_cast<uint32_t>(session.Value()) + 1u));
    sessionStartTime.SetValue(eng::DateTime::utcNow());
    sessionEndTime.SetValue(eng::DateTime::utcNow());
    eng::Log::info(eng::format("[NEW SESSION ({0})]", session.Value()));
    OnSessionStart();
}

void GameBase::FirstSession() { installTime.SetValue(eng::DateTime::utcNow()); }

} // namespace game
