#pragma once
// Starts the game-analytics service before the first screen opens. Where the platform first asks
// for tracking authorisation, the service starts on the answer or, since some platforms never
// answer, once the time limit has passed.
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"

namespace game {

class GameAnalitycs_InitializerTMP {
public:
    static constexpr int AuthorizationTimeoutMs = 10000;

    // Ends with true once the service was initialised.
    eng::Task<bool> Start();
    void RunInitialize() { RunInitialize(initialisationTCS); }

private:
    // Initialises the service once per source, however many roads reach it.
    static void RunInitialize(eng::CompletionSource<bool> source);
    static eng::Task<bool> Await(eng::CompletionSource<bool> source);

    eng::CompletionSource<bool> initialisationTCS;
};

} // namespace game
