/*
 * Converts loosely typed event parameters and hands them to the analytics backend, with all
 * conversion finished before the backend is called.
 */
#include "game/services/analytics/FirebaseAnalyticsProvider.h"

#include <cstdint>

namespace game {

// The pointer form of any_cast matches the exact stored type and converts nothing, so a bool or an
// unsigned value falls through to the throw. An int32_t 7 leaves as a 64-bit 7, and a null const
// char* becomes empty text.
eng::AnalyticsParameter::Value FirebaseAnalyticsProvider::ToParameterValue(const std::any& value) {
    if (!value.has_value()) return std::string();
    if (const auto* v = std::any_cast<int32_t>(&value)) return static_cast<int64_t>(*v);
    if (const auto* v = std::any_cast<int64_t>(&value)) return *v;
    if (const auto* v = std::any_cast<float>(&value)) return static_cast<double>(*v);
    if (const auto* v = std::any_cast<double>(&value)) return *v;
    if (const auto* v = std::any_cast<std::string>(&value)) return *v;
    if (const auto* v = std::any_cast<const char*>(&value)) return std::string(*v ? *v : "");
    throw std::bad_any_cast();
}

void FirebaseAnalyticsProvider::LogEvent(const std::string& eventName,
                                         const std::optional<AnalyticsParametres>& parameters) {
    auto& backend = eng::AnalyticsBackend::instance();
    // Only an absent list takes the short call; a list that is present but empty goes on with an
    // empty vector.
    if (!parameters) {
        backend.logEvent(eventName);
        return;
    }
    std::vector<eng::AnalyticsParameter> converted;
    converted.reserve(parameters->size());
    for (const auto& [name, value] : *parameters) converted.push_back({name, ToParameterValue(value)});
    backend.logEvent(eventName, converted);
}

void FirebaseAnalyticsProvider::SetProperty(const std::string& propertyName, const std::string& value) {
    eng::AnalyticsBackend::instance().setUserProperty(propertyName, value);
}

} // namespace game
