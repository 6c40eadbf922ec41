#pragma once
// The game's analytics manager: the core fan-out with the mobile backend's provider, and the
// keyed events the game manager sends.
#include "game/services/analytics/BaseAnalyticsManager.h"

namespace game {

class GameAnalyticsManager : public BaseAnalyticsManager {
public:
    // The registered analytics manager when it is this game's, else none.
    static GameAnalyticsManager* Instance();

    // Days since install, with fraction, and the session number; 0 without an application root.
    float TimeFromInstall() const;
    int32_t Session() const;

    // The event with its parameters, then the same name joined by "_" to the value under key
    // ("unknown" when there is none), without parameters.
    void LogEventWithKeying(const std::string& eventName, const AnalyticsParametres& parametres, const std::string& key);

protected:
    ProviderList GetInitialProviders() override;
};

} // namespace game
