#pragma once
// The live analytics provider: forwards events and user properties to the phone's mobile
// analytics backend, turning each parameter into the backend's integer, floating or text form.
#include "engine/platform/AnalyticsBackend.h"
#include "game/services/analytics/IAnalitycsProvider.h"

namespace game {

class FirebaseAnalyticsProvider : public IAnalitycsProvider {
public:
    void StartInit() override {}
    // Throws std::bad_any_cast for a value that is no integer, float, text or empty value; the
    // event is then not sent.
    void LogEvent(const std::string& eventName, const std::optional<AnalyticsParametres>& parameters) override;
    void SetProperty(const std::string& propertyName, const std::string& value) override;
    void ForceSendEvents() override {}

    static eng::AnalyticsParameter::Value ToParameterValue(const std::any& value);
};

} // namespace game
