#pragma once
// One ad network as the ad manager uses it: readiness of an interstitial or a rewarded ad,
// showing one, and the banner.
#include <functional>

#include "engine/tasks/Task.h"

namespace game {

// How a rewarded ad ended; BaseAdManager::RewardedResult names it too.
enum class AdRewardedResult { SUCCESS = 0, SKIP = 1, FAIL = 2 };

class IAdProvider {
public:
    virtual ~IAdProvider() = default;
    virtual void Initialization() = 0;
    virtual bool IsInterstitialAdReady() = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual eng::Task<void> ShowInterstitialAd(std::function<void(bool)> callback) = 0;
    virtual eng::Task<void> ShowRewardedAd(std::function<void(AdRewardedResult)> callback) = 0;
    virtual void ShowBanner(bool show) = 0;
};

} // namespace game
