/*
 * Passes ad requests on to the providers in its list. Initialization() adds the configured
 * provider and starts the listed ones. Showing an ad first takes the first ready provider in list
 * order, then searches round the list until one is ready or time runs out. The manager is itself
 * an IAdProvider and may stand in its own list, so calls to providers skip it.
 */
#include "game/services/ads/BaseAdManager.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/tasks/Waits.h"

ENG_REGISTER_COMPONENT(game::BaseAdManager);

namespace game {

namespace {
eng::Handle<IAdProvider> AsProvider(const eng::Handle<eng::Component>& entry) { return entry.as<IAdProvider>(); }
} // namespace

// Entries that are gone or are no IAdProvider stay in the result as null, so callers must check
// each one.
std::vector<IAdProvider*> BaseAdManager::Providers() const {
    std::vector<IAdProvider*> list;
    list.reserve(adProviders.size());
    for (const auto& entry : adProviders) list.push_back(AsProvider(entry).get());
    return list;
}

void BaseAdManager::start() {
    if (!manualInitialization) Initialization();
}

void BaseAdManager::Initialization() {
    if (initialised) return;
    // Set before the provider is looked up, so a failed start is not tried again.
    initialised = true;
    eng::Handle<eng::Component> provider = GetProviderConfigured();
    if (!provider) {
        eng::Log::error("AD INITIALISE FAIL. NO PROVIDER AVAILABLE!");
        return;
    }
    adProviders.push_back(provider);
    // The loop runs over a copy of the list, so it survives a provider that changes adProviders
    // while it starts.
    for (IAdProvider* p : Providers())
        if (p && p != this) p->Initialization();
}

eng::Handle<IAdProvider> BaseAdManager::FirstPassing(const ProviderTest& test) const {
    for (const auto& entry : adProviders) {
        eng::Handle<IAdProvider> p = AsProvider(entry);
        // Testing the manager itself would call back into this method without end.
        if (p && p.get() != this && test(*p)) return p;
    }
    return {};
}

bool BaseAdManager::IsInterstitialAdReady() {
    return static_cast<bool>(FirstPassing([](IAdProvider& p) { return p.IsInterstitialAdReady(); }));
}

bool BaseAdManager::IsRewardedAdReady() {
    return static_cast<bool>(FirstPassing([](IAdProvider& p) { return p.IsRewardedAdReady(); }));
}

void BaseAdManager::ShowBanner(bool show) {
    if (adProviders.empty()) return;
    // Only the first entry handles banners; if it is gone or is the manager, nothing happens.
    if (IAdProvider* first = AsProvider(adProviders.front()).get(); first && first != this) first->ShowBanner(show);
}

IAdProvider* BaseAdManager::GetNextProvider() { return NextProvider().get(); }

eng::Handle<IAdProvider> BaseAdManager::NextProvider() {
    if (adProviders.empty()) return {};
    const int count = static_cast<int>(adProviders.size());
    // The list can shrink between calls: the cursor stays a valid index and never overflows.
    const int index = ((tryedIndex % count) + count) % count;
    tryedIndex = (index + 1) % count;
    eng::Handle<IAdProvider> p = AsProvider(adProviders[static_cast<size_t>(index)]);
    // The cursor has already moved on, so an unusable entry costs one turn and does not block the
    // round.
    return p.get() == this ? eng::Handle<IAdProvider>() : p;
}

eng::Task<eng::Handle<IAdProvider>> BaseAdManager::TryingToFindProvider(ProviderTest test, float maxTimeout) {
    return Search(eng::Handle<BaseAdManager>(*this), std::move(test), maxTimeout);
}

// Static and given a handle, so the coroutine can outlive the manager: each pass looks it up again
// and ends empty-handed once it is gone.
eng::Task<eng::Handle<IAdProvider>> BaseAdManager::Search(eng::Handle<BaseAdManager> self, ProviderTest test,
                                                          float maxTimeout) {
    // Real time: at time scale 0 (a paused game) the search must still end.
    const float started = eng::Time::unscaledTime();
    for (;;) {
        BaseAdManager* manager = self.get();
        if (!manager || manager->adProviders.empty()) co_return eng::Handle<IAdProvider>();
        // Checked before a candidate is tested, so a timeout of 0 tests nobody.
        if (eng::Time::unscaledTime() - started >= maxTimeout) co_return eng::Handle<IAdProvider>();
        // One provider is tested per pass, so with three in the list each gets its turn on every
        // third pass.
        if (eng::Handle<IAdProvider> candidate = manager->NextProvider(); candidate && test(*candidate))
            co_return candidate;
        co_await eng::delayMs(SearchRetryMs);
    }
}

eng::Task<void> BaseAdManager::ShowRewardedAd(std::function<void(AdRewardedResult)> callback) {
    std::function<eng::Task<void>(IAdProvider&)> show = [callback](IAdProvider& p) { return p.ShowRewardedAd(callback); };
    // Runs only when no provider was found; otherwise the callback is handed to the provider,
    // which answers for the result.
    std::function<void()> fail = [callback] {
        if (callback) callback(AdRewardedResult::FAIL);
    };
    return ShowWithProvider(eng::Handle<BaseAdManager>(*this), [](IAdProvider& p) { return p.IsRewardedAdReady(); },
                            std::move(show), std::move(fail));
}

eng::Task<void> BaseAdManager::ShowInterstitialAd(std::function<void(bool)> callback) {
    std::function<eng::Task<void>(IAdProvider&)> show = [callback](IAdProvider& p) {
        return p.ShowInterstitialAd(callback);
    };
    std::function<void()> fail = [callback] {
        if (callback) callback(false);
    };
    return ShowWithProvider(eng::Handle<BaseAdManager>(*this),
                            [](IAdProvider& p) { return p.IsInterstitialAdReady(); }, std::move(show), std::move(fail));
}

// Holds the steps common to both ad kinds: ready tells whether a provider can serve, show starts
// the ad and fail reports that none was found. The task ends when the provider's own show task
// does.
eng::Task<void> BaseAdManager::ShowWithProvider(eng::Handle<BaseAdManager> self, ProviderTest ready,
                                                std::function<eng::Task<void>(IAdProvider&)> show,
                                                std::function<void()> fail) {
    eng::Handle<IAdProvider> provider = self ? self->FirstPassing(ready) : eng::Handle<IAdProvider>();
    // A provider ready at once skips the search and its waits. If the manager is gone, there is
    // nothing to search and fail() runs.
    if (!provider && self) {
        eng::Task<eng::Handle<IAdProvider>> search = Search(self, ready, SearchTimeoutSeconds);
        provider = co_await search;
    }
    if (!provider) {
        fail();
        co_return;
    }
    eng::Task<void> shown = show(*provider);
    co_await shown;
}

} // namespace game
