/*
 * Brings up the backend in a fixed order and lets other code wait on its progress. awake spawns
 * StartUp, which checks the dependencies, hands over the defaults, completes the ready gate and
 * then spawns RefreshRemote; that fetches and activates the remote values and completes the actual
 * gate. The gates live in an engine subsystem, not in the component, so the static waits need no
 * manager. When the dependencies are not available, StartUp asks the application to quit and
 * completes neither gate.
 */
#include "game/services/firebase/BaseFirebaseManager.h"

#include "engine/core/ExceptionText.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/platform/AnalyticsBackend.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "game/core/GameBase.h"
#include "game/services/firebase/IFirebaseRemoteConfig.h"

ENG_REGISTER_COMPONENT(game::BaseFirebaseManager);

namespace game {

void BaseFirebaseManager::awake() {
    SceneSingleton<BaseFirebaseManager>::awake();
    // A refused second manager starts nothing.
    if (Instance() != this) return;
    eng::spawn(StartUp(eng::Handle<BaseFirebaseManager>(*this)));
}

// Gives null when there is no application root, so each caller tests the result.
IFirebaseRemoteConfig* BaseFirebaseManager::RemoteConfigInstance() {
    GameBase* root = GameBase::Instance();
    return root ? root->GetRemoteConfigInsctance() : nullptr;
}

// Static and given a handle, because the task is spawned without a life token and can outlive the
// manager. Only firebaseInitialised needs the object, and it is set only if the manager still
// exists.
eng::Task<void> BaseFirebaseManager::StartUp(eng::Handle<BaseFirebaseManager> self) {
    // Starts as a failure value, so a check that throws takes the quit path below.
    eng::DependencyStatus status = eng::DependencyStatus::UnavailableOther;
    try {
        status = co_await eng::AnalyticsBackend::instance().checkAndFixDependencies();
    } catch (...) {
        eng::Log::error("Firebase dependency check failed: " + eng::describeCurrentException());
    }
    if (status != eng::DependencyStatus::Available) {
        eng::Log::error(std::string("Could not resolve all Firebase dependencies: ") + eng::toString(status));
        eng::Loop::instance().quit();
        co_return;
    }

    eng::RemoteValues defaults;
    if (IFirebaseRemoteConfig* config = RemoteConfigInstance())
        if (auto given = config->InitDefaults()) defaults = std::move(*given);
    for (const auto& [key, value] : defaults)
        eng::Log::info("InitializeRemoteConfig Defaults: " + key + " = \"" + eng::remoteValueText(value) + "\"");
    try {
        // Named tasks, not temporaries inside the await: the compiler mishandles those.
        eng::Task<void> collection = eng::AnalyticsBackend::instance().setAnalyticsCollectionEnabled(true);
        // The defaults are moved away here, so the loop that logs them has to come first.
        eng::Task<void> handedOver = eng::RemoteConfig::instance().setDefaultsAsync(std::move(defaults));
        eng::Task<void> both = eng::whenAll(collection, handedOver);
        co_await both;
    } catch (...) {
        // The start-up goes on whatever the two steps' outcome.
        eng::Log::warning("Firebase start-up step failed: " + eng::describeCurrentException());
    }
    if (BaseFirebaseManager* manager = self.get()) manager->firebaseInitialised = true;
    // Runs before the gate completes, so code waiting on ready resumes with Refresh already done.
    if (IFirebaseRemoteConfig* config = RemoteConfigInstance()) config->Refresh();
    configReadyTCS().trySet(true);
    eng::spawn(RefreshRemote());
}

eng::Task<void> BaseFirebaseManager::RefreshRemote() {
    try {
        co_await eng::RemoteConfig::instance().fetchAsync(0);
        co_await eng::RemoteConfig::instance().activateAsync();
    } catch (...) {
        // Left open, the gate would hold every unlimited wait forever.
        eng::Log::warning("Remote configuration fetch failed: " + eng::describeCurrentException());
        configActualTCS().trySet(false);
        co_return;
    }
    if (IFirebaseRemoteConfig* config = RemoteConfigInstance()) config->Refresh();
    configActualTCS().trySet(true);
}

// A maxTime of 10 waits at most 10000 ms; zero or less waits for the gate alone. Nothing is
// returned, so a caller cannot tell a time-out from a completed gate.
eng::Task<void> BaseFirebaseManager::WaitGate(eng::CompletionSource<bool> gate, float maxTime) {
    if (gate.done()) co_return;
    eng::Task<bool> done = gate.task();
    if (maxTime > 0.0f) {
        eng::Task<void> limit = eng::delayMs(static_cast<int>(maxTime * 1000.0f));
        eng::Task<size_t> first = eng::whenAny(done, limit);
        co_await first;
    } else {
        co_await done;
    }
}

eng::Task<void> BaseFirebaseManager::WaitConfigReady(float maxTime) { return WaitGate(configReadyTCS(), maxTime); }
eng::Task<void> BaseFirebaseManager::WaitConfigActual(float maxTime) { return WaitGate(configActualTCS(), maxTime); }

void BaseFirebaseManager::RunIfConfigUpdated(std::function<void()> action, bool onReady, bool onActual) {
    eng::spawn(RunIfConfigUpdatedRoutine(std::move(action), onReady, onActual));
}

eng::Task<void> BaseFirebaseManager::RunIfConfigUpdatedRoutine(std::function<void()> action, bool onReady,
                                                               bool onActual) {
    // The action also runs when the wait merely times out. With both flags set it can run twice:
    // after at most 10 s, then after at most 30 s more if the actual gate is still not done by
    // then. A gate that is already done is skipped without a call.
    if (onReady && !configReadyTCS().done()) {
        co_await WaitConfigReady(10.0f);
        if (action) action();
    }
    if (onActual && !configActualTCS().done()) {
        co_await WaitConfigActual(30.0f);
        if (action) action();
    }
}

} // namespace game
