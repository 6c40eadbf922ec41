/*
 * Starts the game-analytics service and completes one result, on the authorisation answer or the
 * time limit, whichever comes first. Both roads end in RunInitialize, whose done check lets only
 * the first through.
 */
#include "game/services/analytics/GameAnalitycs_InitializerTMP.h"

#include "engine/core/Log.h"
#include "engine/platform/GameAnalytics.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"

namespace game {

eng::Task<bool> GameAnalitycs_InitializerTMP::Start() {
    initialisationTCS = eng::CompletionSource<bool>();
    auto& service = eng::GameAnalytics::instance();
    if (!service.needsTrackingAuthorization()) {
        RunInitialize(initialisationTCS);
        return initialisationTCS.task();
    }
    // The callback and the coroutine hold this copy instead of the object, so a later Start that
    // replaces the member does not disturb them.
    eng::CompletionSource<bool> source = initialisationTCS;
    service.requestTrackingAuthorization([source] { RunInitialize(source); });
    return Await(source);
}

eng::Task<bool> GameAnalitycs_InitializerTMP::Await(eng::CompletionSource<bool> source) {
    eng::Task<bool> answered = source.task();
    eng::Task<void> limit = eng::delayMs(AuthorizationTimeoutMs);
    eng::Task<size_t> first = eng::whenAny(answered, limit);
    // Index 1 means the limit finished first; done() catches an answer that came in meanwhile.
    if (co_await first != 0 && !source.done()) {
        eng::Log::warning("Tracking authorisation did not answer in time; game analytics starts without it");
        RunInitialize(source);
    }
    co_return co_await answered;
}

void GameAnalitycs_InitializerTMP::RunInitialize(eng::CompletionSource<bool> source) {
    if (source.done()) return;
    eng::GameAnalytics::instance().initialize();
    // Set after initialize, so whoever awaits the result finds the service initialised.
    source.trySet(true);
}

} // namespace game
