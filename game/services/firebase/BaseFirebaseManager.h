#pragma once
// Starts the mobile backend when the scene loads: the dependency check (the application quits
// when it fails), analytics collection, the remote-configuration defaults, then the fetch and
// activation of the remote values. Two gates let other code wait, with a time limit, until the
// defaults are in ("ready") and until the remote values are active ("actual"); a failed fetch
// closes the actual gate with false.
#include <functional>

#include "engine/core/Engine.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "game/core/SceneSingleton.h"

namespace game {

class IFirebaseRemoteConfig;

class BaseFirebaseManager : public SceneSingleton<BaseFirebaseManager> {
public:
    // The two gates, made once per engine run and completed at most once.
    struct Gates : eng::Subsystem {
        eng::CompletionSource<bool> configReadyTCS;
        eng::CompletionSource<bool> configActualTCS;
    };
    static eng::CompletionSource<bool>& configReadyTCS() { return eng::Engine::get<Gates>().configReadyTCS; }
    static eng::CompletionSource<bool>& configActualTCS() { return eng::Engine::get<Gates>().configActualTCS; }

    // Ends when the gate is done, or after maxTime seconds of real time when maxTime > 0.
    static eng::Task<void> WaitConfigReady(float maxTime);
    static eng::Task<void> WaitConfigActual(float maxTime);
    // Runs the action at the ready gate (waiting up to 10 s) and at the actual gate (up to 30 s
    // more), for each gate asked for that is not done yet.
    static void RunIfConfigUpdated(std::function<void()> action, bool onReady, bool onActual);

    void awake() override;

protected:
    bool firebaseInitialised = false;

private:
    static IFirebaseRemoteConfig* RemoteConfigInstance();
    static eng::Task<void> StartUp(eng::Handle<BaseFirebaseManager> self);
    static eng::Task<void> RefreshRemote();
    static eng::Task<void> WaitGate(eng::CompletionSource<bool> gate, float maxTime);
    static eng::Task<void> RunIfConfigUpdatedRoutine(std::function<void()> action, bool onReady, bool onActual);
};

} // namespace game
