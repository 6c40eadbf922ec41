#pragma once
// The scene singleton through which every analytics event leaves the game: it fans each call out
// to its providers, guarding each call so that one failing provider never stops the others, and
// keeps once-only events and event counters in stored settings.
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/SceneSingleton.h"
#include "game/services/analytics/IAnalitycsProvider.h"

namespace game {

class BaseAnalyticsManager : public SceneSingleton<BaseAnalyticsManager> {
public:
    using ProviderList = std::vector<std::shared_ptr<IAnalitycsProvider>>;

    // Designer data.
    bool manualInitialization = false;
    bool EnableDebugLog = false;

    template <class V>
    void describe(V& v) {
        v("manualInitialization", manualInitialization);
        v("EnableDebugLog", EnableDebugLog);
    }

    // Empty until initialisation ran.
    const ProviderList& Providers() const { return providers; }
    eng::Event<std::string> onEventLogged;

    void StartInitialization();
    void LogEvent(const std::string& eventName, const std::optional<AnalyticsParametres>& parametres = std::nullopt);
    void SetProperty(const std::string& propertyName, const std::string& value);
    void ForceSendEvents();

    static std::string GetUniqueKey(const std::string& eventName, const std::string& uniqueData);
    bool IsEventLogged(const std::string& eventName, const std::string& uniqueData) const;
    void LogEventUnique(const std::string& eventName, const std::optional<AnalyticsParametres>& parameters,
                        const std::string& uniqueData, bool uniqueIsChecked);
    int32_t GetNumberEvent(const std::string& keyEvent) const;
    // The count before this call.
    int32_t IncrementNumberEvent(const std::string& keyEvent);

    void start() override;

protected:
    virtual ProviderList GetInitialProviders() { return {}; }
    // Logs the error of a guarded call; the caller goes on with the next provider.
    static void CatchException(const std::exception_ptr& error);

    ProviderList providers;

private:
    template <class F>
    void ForEachProvider(F&& call);
};

} // namespace game
