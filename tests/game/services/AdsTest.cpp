// Advertising: initialisation with and without a provider, the provider search in real time with
// no provider, one that never gets ready and one that does, entries that are no providers, and
// the banner display that subscribes only while enabled.
#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "game/services/ads/AdProviderSettings.h"
#include "game/services/ads/BannerStatusDisplay.h"
#include "game/services/ads/BaseAdManager.h"
#include "game/services/ServicesFixture.h"

using namespace game;

namespace {

// A network whose readiness tests script; it records its calls.
class FakeAdProvider : public eng::Component, public IAdProvider {
public:
    // Answers for both kinds of ad, and readyChecks counts the questions about both together.
    bool ready = false;
    std::vector<std::string> calls;
    int readyChecks = 0;

    void Initialization() override { calls.push_back("init"); }
    bool IsInterstitialAdReady() override { return check(); }
    bool IsRewardedAdReady() override { return check(); }
    eng::Task<void> ShowInterstitialAd(std::function<void(bool)> callback) override {
        // Records the call and reports success before the task ends, without suspending, so a
        // caller has its answer as soon as the show begins.
        calls.push_back("interstitial");
        callback(true);
        co_return;
    }
    eng::Task<void> ShowRewardedAd(std::function<void(AdRewardedResult)> callback) override {
        calls.push_back("rewarded");
        callback(AdRewardedResult::SUCCESS);
        co_return;
    }
    void ShowBanner(bool show) override { calls.push_back(show ? "banner on" : "banner off"); }

private:
    bool check() {
        ++readyChecks;
        return ready;
    }
};

// Opens the provider list and the search cursor to the tests and takes its configured provider
// from a field instead of settings.
class TestAdManager : public BaseAdManager {
public:
    using BaseAdManager::adProviders;
    using BaseAdManager::tryedIndex;
    // Left empty, it stands for a game with no provider. It has to be set before the manager
    // initialises.
    eng::Handle<eng::Component> configured;

protected:
    eng::Handle<eng::Component> GetProviderConfigured() override { return configured; }
};

class AdsTest : public servicestest::ServicesTest {
protected:
    // A manager whose configured provider is the first of `providers` (none when empty); the
    // others join its list after initialisation.
    TestAdManager& makeManager(std::vector<FakeAdProvider*>& providers, int count) {
        TestAdManager* manager = nullptr;
        // Linking the provider inside the load callback puts it in place before the manager
        // starts; the frame afterwards lets initialisation run.
        eng::Scene::instance().load([&] {
            for (int i = 0; i < count; ++i)
                providers.push_back(&eng::Scene::instance().createObject("Ad" + std::to_string(i)).addComponent<FakeAdProvider>());
            manager = &eng::Scene::instance().createObject("Ads").addComponent<TestAdManager>();
            if (count > 0) manager->configured = eng::Handle<eng::Component>(*providers[0]);
        });
        frames(1);
        // Added after initialisation, these providers do not get an Initialization call, so their
        // call lists start empty.
        for (int i = 1; i < count; ++i) manager->adProviders.emplace_back(*providers[static_cast<size_t>(i)]);
        return *manager;
    }

    // Empty until the callback runs, which keeps "no answer yet" apart from FAIL.
    std::optional<AdRewardedResult> rewarded;
    std::function<void(AdRewardedResult)> onRewarded = [this](AdRewardedResult r) { rewarded = r; };
};

TEST_F(AdsTest, WithoutAProviderInitialisationFailsOnceAndAdsFailAtOnce) {
    std::vector<FakeAdProvider*> providers;
    TestAdManager& m = makeManager(providers, 0);
    // The manager has already tried to initialise during makeManager. This second call must not
    // log the error again.
    m.StartInitialization();
    EXPECT_EQ(log->count(eng::LogLevel::Error, "AD INITIALISE FAIL. NO PROVIDER AVAILABLE!"), 1u);
    EXPECT_FALSE(m.IsRewardedAdReady());
    EXPECT_EQ(m.GetNextProvider(), nullptr);
    eng::Task<void> show = m.ShowRewardedAd(onRewarded);
    // With no providers there is nothing to wait for: the task is done before the loop has run at
    // all.
    EXPECT_TRUE(show.done());
    EXPECT_EQ(rewarded, AdRewardedResult::FAIL);
    // Starts as true so that false proves the callback was called.
    bool interstitial = true;
    static_cast<void>(m.ShowInterstitialAd([&](bool ok) { interstitial = ok; }));
    EXPECT_FALSE(interstitial);
    EXPECT_EQ(m.bannerShowed.Value(), BoolWithProccess::OFF);
}

TEST_F(AdsTest, AProviderNeverReadyIsTriedEvery300MsAndFailsAfterTenSecondsOfRealTimeEvenAtTimeScaleZero) {
    std::vector<FakeAdProvider*> providers;
    TestAdManager& m = makeManager(providers, 1);
    EXPECT_EQ(providers[0]->calls, (std::vector<std::string>{"init"}));
    // Stops game time, so a search that measured it would wait forever; only real time moves on in
    // the loop.
    eng::Time::setTimeScale(0.0f);
    eng::Task<void> show = m.ShowRewardedAd(onRewarded);
    // Stops just short of the ten-second limit, and the further 0.5 s goes past it.
    eng::Loop::instance().run(9.9f);
    EXPECT_FALSE(rewarded.has_value());
    eng::Loop::instance().run(0.5f);
    EXPECT_EQ(rewarded, AdRewardedResult::FAIL);
    EXPECT_TRUE(show.done());
    // The first look, then one try at once and one every 300 ms for 10 s.
    EXPECT_EQ(providers[0]->readyChecks, 1 + 34);
}

TEST_F(AdsTest, TheSearchPassesAFailingProviderAndShowsWithTheOneThatGetsReady) {
    std::vector<FakeAdProvider*> providers;
    TestAdManager& m = makeManager(providers, 2);
    eng::Task<void> show = m.ShowRewardedAd(onRewarded);
    eng::Loop::instance().run(1.0f);
    EXPECT_FALSE(rewarded.has_value());
    // The provider becomes ready in the middle of a running search, so each round has to ask again
    // instead of keeping an earlier answer.
    providers[1]->ready = true;
    eng::Loop::instance().run(1.0f);
    EXPECT_EQ(rewarded, AdRewardedResult::SUCCESS);
    EXPECT_TRUE(providers[0]->calls == std::vector<std::string>{"init"});
    // No "init" here, because this provider joined the list after initialisation.
    EXPECT_EQ(providers[1]->calls, (std::vector<std::string>{"rewarded"}));
    // A provider ready at once is used without a search.
    bool shown = false;
    static_cast<void>(m.ShowInterstitialAd([&](bool ok) { shown = ok; }));
    EXPECT_TRUE(shown);
}

TEST_F(AdsTest, EntriesThatAreNoProvidersOrAreDestroyedFailTheTestWithoutACrash) {
    std::vector<FakeAdProvider*> providers;
    TestAdManager& m = makeManager(providers, 2);
    eng::Object& plain = eng::Scene::instance().createObject("NotAnAd");
    // A component that does not implement IAdProvider: the list accepts it, but it resolves to
    // null.
    m.adProviders.emplace_back(plain.addComponent<AdMobAdProvider>());
    eng::Scene::instance().destroy(providers[0]->object());
    frames(1);
    // Unusable entries keep their place as null instead of being removed, so the indexes of the
    // others do not shift.
    EXPECT_EQ(m.Providers().size(), 3u);
    EXPECT_EQ(m.Providers()[0], nullptr);
    EXPECT_EQ(m.Providers()[2], nullptr);

    m.tryedIndex = 2147483600;  // far out of range: the cursor comes back into the list
    std::vector<IAdProvider*> seen;
    // Four steps through three entries reach one of them twice. Here that is an unusable one,
    // which makes one real provider and three nulls.
    for (int i = 0; i < 4; ++i) seen.push_back(m.GetNextProvider());
    EXPECT_EQ(std::count(seen.begin(), seen.end(), providers[1]), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), nullptr), 3);

    providers[1]->ready = true;
    eng::Task<eng::Handle<IAdProvider>> found =
        m.TryingToFindProvider([](IAdProvider& p) { return p.IsRewardedAdReady(); }, 10.0f);
    // Time enough for several tries 300 ms apart, so the search can step over the unusable entries
    // to the ready one.
    eng::Loop::instance().run(1.0f);
    ASSERT_TRUE(found.succeeded());
    EXPECT_EQ(found.state()->value->get(), providers[1]);
}

class BannerTest : public AdsTest {
protected:
    // The object is inactive while the component is added, so isNonSupported is set before the
    // display is enabled and acts on it.
    BannerStatusDisplay& display(bool unsupported) {
        eng::Object& o = eng::Scene::instance().createObject("Banner");
        o.setActive(false);
        auto& d = o.addComponent<BannerStatusDisplay>();
        d.isNonSupported = unsupported;
        o.setActive(true);
        return d;
    }
};

TEST_F(BannerTest, AnUnsupportedScreenHidesTheBannerAndMirrorsTheState) {
    std::vector<FakeAdProvider*> providers;
    TestAdManager& m = makeManager(providers, 1);
    BannerStatusDisplay& d = display(true);
    EXPECT_TRUE(log->contains("HIDE BANNER by unsuperted screen"));
    // The display asks the manager to hide the banner, and the manager passes that on to its
    // provider.
    EXPECT_EQ(providers[0]->calls.back(), "banner off");
    EXPECT_EQ(d.bannerStatus.Value(), BoolWithProccess::OFF);
    m.bannerShowed.SetValue(BoolWithProccess::ON);
    EXPECT_EQ(d.bannerStatus.Value(), BoolWithProccess::ON);
    // Disabling ends the subscription but keeps the last value: the display stays ON while the
    // manager moves to PROCCESS.
    d.setEnabled(false);
    m.bannerShowed.SetValue(BoolWithProccess::PROCCESS);
    EXPECT_EQ(d.bannerStatus.Value(), BoolWithProccess::ON);
}

TEST_F(BannerTest, ADisplayDisabledWhileWaitingForTheManagerNeverSubscribes) {
    BannerStatusDisplay& d = display(false);  // no manager yet: it waits
    // The manager comes during the wait, and the display is switched off before it ends.
    TestAdManager& m = eng::Scene::instance().createObject("Ads").addComponent<TestAdManager>();
    // The manager is registered as soon as it is added, so the waiting display could find it on
    // its next check.
    ASSERT_EQ(BaseAdManager::Instance(), &m);
    d.setEnabled(false);
    // Lets the pending wait come to its end; it must notice that the display is disabled and not
    // subscribe.
    frames(3);
    EXPECT_FALSE(d.Subscribed());
    m.bannerShowed.SetValue(BoolWithProccess::ON);
    EXPECT_EQ(d.bannerStatus.Value(), BoolWithProccess::OFF);

    d.setEnabled(true);  // enabled again with the manager there: subscribes at once
    EXPECT_TRUE(d.Subscribed());
    // Subscribing also takes over the manager's current value, so the display need not wait for
    // the next change.
    EXPECT_EQ(d.bannerStatus.Value(), BoolWithProccess::ON);
}

TEST_F(AdsTest, SettingsHoldersAnswerWithTheirAndroidEntriesAndTheNetworkInstanceDoesNotDangle) {
    AdMobAdProvider& admob = make<AdMobAdProvider>("AdMob");
    admob.settings.PlatformAndroid.AppID = "android";
    EXPECT_EQ(AdMobAdProvider::Instance(), &admob);
    EXPECT_EQ(admob.GetIDs().AppID, "android");
    eng::Scene::instance().destroy(admob.object());
    frames(1);
    // The instance pointer is cleared with the object, so later callers get null instead of a
    // destroyed component.
    EXPECT_EQ(AdMobAdProvider::Instance(), nullptr);

    ApplovinMAXAdProvider& max = make<ApplovinMAXAdProvider>("Max");
    // The second argument decides whether a message gets through: with the default settings 0 is
    // dropped and 1 is logged.
    max.Log("quiet", 0);
    max.Log("heard", 1);
    EXPECT_FALSE(log->contains("quiet"));
    EXPECT_TRUE(log->contains("heard"));
}

} // namespace
