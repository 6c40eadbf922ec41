#pragma once
// Settings holder of an attribution provider that this game lists nowhere: every operation does
// nothing and its keys stay empty designer data.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/services/analytics/IAnalitycsProvider.h"

namespace game {

class AppsFlyerAnalyticsProvider : public eng::Component, public IAnalitycsProvider {
public:
    struct PlatformIDs {
        std::string Name;
        std::string DevKey;
        std::string AppID;
        template <class V>
        void describe(V& v) {
            v("Name", Name);
            v("DevKey", DevKey);
            v("AppID", AppID);
        }
    };

    bool directEventsOnly = false;
    std::vector<PlatformIDs> idsIosAndroid{PlatformIDs{"iOS", {}, {}}, PlatformIDs{"Android", {}, {}}};
    bool askATTSupportOnIos = false;
    bool isDebug = false;
    bool getConversionData = false;

    template <class V>
    void describe(V& v) {
        v("directEventsOnly", directEventsOnly);
        v("idsIosAndroid", idsIosAndroid);
        v("askATTSupportOnIos", askATTSupportOnIos);
        v("isDebug", isDebug);
        v("getConversionData", getConversionData);
    }

    // The Android entry; none when the designer left fewer than two.
    const PlatformIDs* Config() const { return idsIosAndroid.size() > 1 ? &idsIosAndroid[1] : nullptr; }

    void StartInit() override {}
    void LogEvent(const std::string&, const std::optional<AnalyticsParametres>&) override {}
    void SetProperty(const std::string&, const std::string&) override {}
    void ForceSendEvents() override {}
};

// Settings holder of a further analytics service; it is no provider and feeds nothing.
class AmplitudeAnalyticsProvider : public eng::Component {
public:
    template <class V>
    void describe(V& v) {
        v("apiKey", apiKey);
        v("logging", logging);
    }

private:
    std::string apiKey;
    bool logging = false;
};

} // namespace game
