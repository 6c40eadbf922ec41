#pragma once
// The scene singleton in front of the ad networks: it keeps the provider components, finds one
// that is ready for each interstitial or rewarded ad with a search that tries them in turn for a
// time limit of real time, and publishes the banner state.
#include <functional>
#include <vector>

#include "engine/scene/Handle.h"
#include "game/core/SceneSingleton.h"
#include "game/core/ValueObserved.h"
#include "game/services/ads/IAdProvider.h"
#include "game/ui/UIStates.h"

namespace game {

class BaseAdManager : public SceneSingleton<BaseAdManager>, public IAdProvider {
public:
    using RewardedResult = AdRewardedResult;
    using ProviderTest = std::function<bool(IAdProvider&)>;

    static constexpr float SearchTimeoutSeconds = 10.0f;
    static constexpr int SearchRetryMs = 300;

    template <class V>
    void describe(V& v) {
        v("manualInitialization", manualInitialization);
        v("defaultProvider", defaultProvider);
    }

    ValueObserved<BoolWithProccess> bannerShowed{BoolWithProccess::OFF};

    // The entries of the provider list seen as providers; none for an entry that is not one.
    std::vector<IAdProvider*> Providers() const;

    void StartInitialization() { Initialization(); }
    void Initialization() override;
    bool IsInterstitialAdReady() override;
    bool IsRewardedAdReady() override;
    eng::Task<void> ShowInterstitialAd(std::function<void(bool)> callback) override;
    eng::Task<void> ShowRewardedAd(std::function<void(AdRewardedResult)> callback) override;
    void ShowBanner(bool show) override;

    // The next entry in turn (none when it is no provider), or none without entries.
    IAdProvider* GetNextProvider();
    // Tries the providers in turn every 300 ms until one passes or maxTimeout seconds of real
    // time have passed; none at once without providers.
    eng::Task<eng::Handle<IAdProvider>> TryingToFindProvider(ProviderTest test, float maxTimeout);

    void start() override;

protected:
    virtual eng::Handle<eng::Component> GetProviderConfigured() { return defaultProvider; }

    std::vector<eng::Handle<eng::Component>> adProviders;
    int tryedIndex = 0;
    bool initialised = false;

private:
    static eng::Task<eng::Handle<IAdProvider>> Search(eng::Handle<BaseAdManager> self, ProviderTest test,
                                                      float maxTimeout);
    // Shows with the first ready provider, searching when none is; fail runs when none is found.
    static eng::Task<void> ShowWithProvider(eng::Handle<BaseAdManager> self, ProviderTest ready,
                                            std::function<eng::Task<void>(IAdProvider&)> show,
                                            std::function<void()> fail);
    eng::Handle<IAdProvider> FirstPassing(const ProviderTest& test) const;
    eng::Handle<IAdProvider> NextProvider();

    bool manualInitialization = false;
    eng::Handle<eng::Component> defaultProvider;
};

} // namespace game
