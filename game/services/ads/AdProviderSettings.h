/*
 * Exposes each network's identifiers to data visitors through describe(), which hands every listed
 * field over by name and descends into the nested platform records. Two of the components get
 * their settings, Android lookup and log filter from the LeveledAdSettings base, while the other
 * two hold their records directly.
 */
#pragma once
// The settings holders of four ad networks. No network is wired in this game: they hold only
// their identifiers, which stay empty designer data (never built in).
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/tasks/CompletionSource.h"
#include "game/core/SceneSingleton.h"

namespace game {

class AdMobAdProvider : public eng::Component {
public:
    // The same record serves both platforms, so a new identifier needs one field and one line in
    // describe().
    struct AdMobPlatformIDs {
        std::string AppID, RewardedID, InterstitialID;
        template <class V>
        void describe(V& v) {
            v("AppID", AppID);
            v("RewardedID", RewardedID);
            v("InterstitialID", InterstitialID);
        }
    };
    struct AdMobSettings {
        AdMobPlatformIDs PlatformIOS, PlatformAndroid;
        template <class V>
        void describe(V& v) {
            v("PlatformIOS", PlatformIOS);
            v("PlatformAndroid", PlatformAndroid);
        }
    };

    AdMobSettings settings;
    template <class V>
    void describe(V& v) {
        v("settings", settings);
    }

    // The last one created, or none once it is destroyed.
    static AdMobAdProvider* Instance() { return instance().get(); }
    // Returns the Android record on every platform; the iOS one is reachable through settings.
    const AdMobPlatformIDs& GetIDs() const { return settings.PlatformAndroid; }

    // A later component replaces an earlier one. The slot holds a handle, so Instance() gives null
    // after destruction instead of a stale pointer.
    void awake() override { instance() = eng::Handle<AdMobAdProvider>(*this); }

private:
    // Per engine run, like every scene reference.
    struct Slot : eng::Subsystem {
        eng::Handle<AdMobAdProvider> instance;
    };
    // Differs from the public Instance() only in case: this one returns the slot itself for
    // awake() to write, the public one a plain pointer.
    static eng::Handle<AdMobAdProvider>& instance() { return eng::Engine::get<Slot>().instance; }

    // Read by nothing.
    eng::CompletionSource<bool> rewardedLoadingTCS, rewardedShowingTCS;
    bool rewardedIsLoading = false, rewardedSuccess = false;
};

// The part two networks share: their settings record, read for Android, and a log level below
// which their lines are dropped.
template <class TSettings>
class LeveledAdSettings {
public:
    TSettings settings;
    // With the default of 1, a line of level 0 is dropped and lines of level 1 and 2 are written.
    int logLevel = 1;

    template <class V>
    void describe(V& v) {
        v("settings", settings);
        v("logLevel", logLevel);
    }

    // TSettings must have a member named platformAndroid, or a call to this does not compile. The
    // return type follows that member, so each network gets its own record type.
    const auto& Ids() const { return settings.platformAndroid; }
    void Log(const std::string& text, int level) const {
        if (level >= logLevel) eng::Log::info(text);
    }
};

// The key sits outside the platform records, so one value serves all three of them.
struct ApplovinMAXSettings {
    struct PlatformIDs {
        std::string rewardedUnitId, interstitialUnitId, bannerUnitId;
        template <class V>
        void describe(V& v) {
            v("rewardedUnitId", rewardedUnitId);
            v("interstitialUnitId", interstitialUnitId);
            v("bannerUnitId", bannerUnitId);
        }
    };
    std::string sdkKey;
    PlatformIDs platformIOS, platformIOSTest, platformAndroid;
    template <class V>
    void describe(V& v) {
        v("sdkKey", sdkKey);
        v("platformIOS", platformIOS);
        v("platformIOSTest", platformIOSTest);
        v("platformAndroid", platformAndroid);
    }
};

class ApplovinMAXAdProvider : public SceneSingleton<ApplovinMAXAdProvider>,
                              public LeveledAdSettings<ApplovinMAXSettings> {
public:
    using Settings = ApplovinMAXSettings;
    using PlatformIDs = ApplovinMAXSettings::PlatformIDs;
    static constexpr bool readyOnlyWhenLoaded = true;

    template <class V>
    void describe(V& v) {
        // Named explicitly, because an unqualified call would find this class's own describe() and
        // recurse.
        LeveledAdSettings::describe(v);
    }
};

// The identifier for interstitial demand is shared by both platforms; only the app key differs
// between them.
struct IronSourceSettings {
    struct PlatformIDs {
        std::string appKey;
        template <class V>
        void describe(V& v) {
            v("appKey", appKey);
        }
    };
    PlatformIDs platformIOS, platformAndroid;
    std::string instanceIdInterstitialDemand;
    template <class V>
    void describe(V& v) {
        v("platformIOS", platformIOS);
        v("platformAndroid", platformAndroid);
        v("instanceIdInterstitialDemand", instanceIdInterstitialDemand);
    }
};

// A plain component without the singleton base that its sibling has, so it offers no static access
// here.
class IronSourceAdProvider : public eng::Component, public LeveledAdSettings<IronSourceSettings> {
public:
    using Settings = IronSourceSettings;
    using PlatformIDs = IronSourceSettings::PlatformIDs;
    static constexpr bool bannerHideOnUnshowing = false;
    static constexpr bool readyOnlyWhenLoaded = true;

    template <class V>
    void describe(V& v) {
        // Component has a describe() too, so without this override the inherited name would be
        // ambiguous between the two bases.
        LeveledAdSettings::describe(v);
    }
};

// Keeps its two platform records as direct fields, so they are visited at the top level and not
// under a settings entry.
class PlatformAdsAdProvider : public eng::Component {
public:
    struct PlatformOptions {
        std::string gameId, interstitialID, rewardedID, bannerID;
        template <class V>
        void describe(V& v) {
            v("gameId", gameId);
            v("interstitialID", interstitialID);
            v("rewardedID", rewardedID);
            v("bannerID", bannerID);
        }
    };
    static constexpr int _WaitAdsTimeoutSec = 2;
    static constexpr int _ReloadAttemptDelay = 10;

    PlatformOptions PlatformAndroid, PlatformIOS;
    template <class V>
    void describe(V& v) {
        v("PlatformAndroid", PlatformAndroid);
        v("PlatformIOS", PlatformIOS);
        // Both switches are private but still open to data through this visitor.
        v("testMode", testMode);
        v("verboseLog", verboseLog);
    }

    bool IsInitialized() const { return isInitialized; }

private:
    bool testMode = false;
    bool verboseLog = true;
    // Runtime state, left out of describe() so that data cannot set it.
    bool isInitialized = false;
};

} // namespace game
