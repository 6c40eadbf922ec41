#pragma once
// One destination of the game's analytics events, as the analytics manager fans them out.
#include <any>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// Event parameters by name, in the order given; a value of an unsupported type is the
// provider's error to raise.
using AnalyticsParametres = std::vector<std::pair<std::string, std::any>>;

class IAnalitycsProvider {
public:
    virtual ~IAnalitycsProvider() = default;
    virtual void StartInit() = 0;
    virtual void LogEvent(const std::string& eventName, const std::optional<AnalyticsParametres>& parameters) = 0;
    virtual void SetProperty(const std::string& propertyName, const std::string& value) = 0;
    virtual void ForceSendEvents() = 0;
};

} // namespace game
