// Backend start-up and remote configuration: the dependency check, defaults handed over and
// logged, a fetched file over them, fetches that fail or read a damaged file closing the actual
// gate with false, the timed gate waits and RunIfConfigUpdated.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Loop.h"
#include "engine/platform/AnalyticsBackend.h"
#include "engine/platform/RemoteConfig.h"
#include "game/core/GameBase.h"
#include "game/services/firebase/BaseFirebaseManager.h"
#include "game/services/firebase/RemoteConfigManager.h"
#include "game/services/ServicesFixture.h"

using namespace game;
using eng::RemoteConfig;
using eng::RemoteValue;

namespace {

// A remote configuration with three keys; each Refresh notes what it read.
class TuningConfig : public BaseFirebaseRemoteConfig<TuningConfig> {
public:
    // One default of each kind used here: a floating-point number, a text and a bool. The log
    // prints them all as quoted text.
    std::optional<eng::RemoteValues> InitDefaults() override {
        return eng::RemoteValues{{"speed", 1.5}, {"title", std::string("Spy")}, {"tutorial", true}};
    }
    // A key without a value is noted as an empty RemoteValue, so the length of reads still equals
    // the number of refreshes and the tests can count them.
    void Refresh() override { reads.push_back(RemoteConfig::instance().getValue("speed").value.value_or(RemoteValue{})); }
    std::vector<RemoteValue> reads;
};

class TuningGame : public GameBase {
public:
    // The backend manager gets its configuration through this hook of the application root;
    // without such a root there are no defaults to hand over.
    IFirebaseRemoteConfig* GetRemoteConfigInsctance() override { return &TuningConfig::Instance(); }
};

class RemoteConfigTest : public servicestest::ServicesTest {
protected:
    // The application root with the tuning configuration (unless bare), then the backend manager.
    void startBackend(bool withConfig = true) {
        // The game is created first, so its configuration can already be found when the backend
        // manager starts.
        eng::Scene::instance().load([&] {
            if (withConfig) eng::Scene::instance().createObject("Game").addComponent<TuningGame>();
            eng::Scene::instance().createObject("Firebase").addComponent<BaseFirebaseManager>();
        });
    }
    // The stream is a temporary that closes at the end of the statement, so the text is fully on
    // disk before a fetch reads it.
    void writeRemote(const std::string& text) { std::ofstream(dir / RemoteConfig::FileName) << text; }
    // True only for a gate that finished normally with the expected value. The order of the tests
    // matters: the value is read only after the task is known to have succeeded. A gate closed
    // with false still counts as succeeded.
    static bool gate(eng::CompletionSource<bool>& g, bool expected) {
        return g.done() && g.task().succeeded() && *g.task().state()->value == expected;
    }
};

TEST_F(RemoteConfigTest, DefaultsAreLoggedHandedOverAndBothGatesOpen) {
    startBackend();
    // Loading the scene alone must not open the gate; the start-up needs frames to run.
    EXPECT_FALSE(BaseFirebaseManager::configReadyTCS().done());
    frames(5);
    EXPECT_TRUE(log->contains("InitializeRemoteConfig Defaults: speed = \"1.5\""));
    EXPECT_TRUE(log->contains("InitializeRemoteConfig Defaults: title = \"Spy\""));
    EXPECT_TRUE(log->contains("InitializeRemoteConfig Defaults: tutorial = \"true\""));
    EXPECT_TRUE(eng::AnalyticsBackend::instance().collectionEnabled());
    EXPECT_TRUE(gate(BaseFirebaseManager::configReadyTCS(), true));
    // The absence of a file is not a failure: the fetch is counted and the actual gate opens with
    // true, unlike with a damaged file.
    EXPECT_TRUE(gate(BaseFirebaseManager::configActualTCS(), true));
    EXPECT_EQ(RemoteConfig::instance().fetches(), 1);
    // Read at the ready gate and again at the actual gate: no file, so the default both times.
    EXPECT_EQ(TuningConfig::Instance().reads, (std::vector<RemoteValue>{1.5, 1.5}));
    EXPECT_EQ(RemoteConfig::instance().getValue("title").source, eng::RemoteValueSource::Default);
}

TEST_F(RemoteConfigTest, TheGamesOwnConfigurationAndTheCoreAloneHandOverNothingAndOpenBothGates) {
    // The comparison holds only for an optional that has a value, so the game's own configuration
    // returns an empty set and not nullopt.
    EXPECT_EQ(RemoteConfigManager::Instance().InitDefaults(), eng::RemoteValues{});
    startBackend(false);
    frames(5);
    EXPECT_TRUE(RemoteConfig::instance().defaults().empty());
    EXPECT_FALSE(log->contains("InitializeRemoteConfig Defaults"));
    EXPECT_TRUE(gate(BaseFirebaseManager::configReadyTCS(), true));
    EXPECT_TRUE(gate(BaseFirebaseManager::configActualTCS(), true));
}

TEST_F(RemoteConfigTest, AFetchedFileOverridesTheDefaultsItNames) {
    writeRemote(R"({"speed": 3, "extra": "on"})");
    startBackend();
    frames(5);
    // The first read is made at the ready gate, before the file counts, and gives the default 1.5.
    // The second, at the actual gate, gives 3 as an integer: the type follows the file and not the
    // default it replaces.
    EXPECT_EQ(TuningConfig::Instance().reads, (std::vector<RemoteValue>{1.5, int64_t{3}}));
    const auto speed = RemoteConfig::instance().getValue("speed");
    EXPECT_EQ(speed.source, eng::RemoteValueSource::Remote);
    EXPECT_EQ(RemoteConfig::instance().getValue("title").value, RemoteValue(std::string("Spy")));
    // Three sources in all: speed is Remote because the file names it, title keeps its default,
    // and a key found in neither place is Static.
    EXPECT_EQ(RemoteConfig::instance().getValue("missing").source, eng::RemoteValueSource::Static);
}

struct BadFetch {
    const char* name;
    const char* file;  // nullptr: the fetch itself fails
};

class RemoteConfigBadFetchTest : public RemoteConfigTest, public ::testing::WithParamInterface<BadFetch> {};

TEST_P(RemoteConfigBadFetchTest, AFailedFetchKeepsTheDefaultsAndClosesTheActualGateWithFalse) {
    if (GetParam().file) writeRemote(GetParam().file);
    else RemoteConfig::instance().fetchFailure = "network down";
    startBackend();
    // A limit of 0 means waiting without one. Begun before the fetch fails, this wait must still
    // end, because a failed fetch closes the gate instead of leaving its waiters hanging.
    eng::Task<void> unlimited = BaseFirebaseManager::WaitConfigActual(0);
    frames(5);
    EXPECT_TRUE(gate(BaseFirebaseManager::configReadyTCS(), true));
    EXPECT_TRUE(gate(BaseFirebaseManager::configActualTCS(), false));
    EXPECT_TRUE(unlimited.done());
    EXPECT_TRUE(log->contains("Remote configuration fetch failed"));
    // A single read, from the ready gate. A second would mean that Refresh had run on a
    // configuration that did not arrive.
    EXPECT_EQ(TuningConfig::Instance().reads, (std::vector<RemoteValue>{1.5}));  // never refreshed from it
    EXPECT_EQ(RemoteConfig::instance().getValue("speed").source, eng::RemoteValueSource::Default);
}

// One failing fetch and five unusable files. Valid JSON is not enough: the top level must be an
// object and its values plain. The huge integer is 2^64 - 1, above the signed 64-bit maximum of
// 9223372036854775807.
INSTANTIATE_TEST_SUITE_P(Faults, RemoteConfigBadFetchTest,
                         ::testing::Values(BadFetch{"Network", nullptr}, BadFetch{"Truncated", R"({"speed": )"},
                                           BadFetch{"NotAnObject", "[1, 2]"},
                                           BadFetch{"NestedValue", R"({"speed": {"x": 1}})"},
                                           BadFetch{"HugeInteger", R"({"speed": 18446744073709551615})"},
                                           BadFetch{"Binary", "\xff\xfe\x00garbage"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, ADamagedOrOversizedFileIsNamedInTheLog) {
    // The second text is one byte over the size limit, the smallest file that must be refused for
    // its length.
    for (const std::string& text : {std::string("{oops"), std::string(RemoteConfig::MaxBytes + 1, ' ')}) {
        writeRemote(text);
        startBackend();
        frames(5);
        EXPECT_EQ(log->count(eng::LogLevel::Warning, "remote_config.json' cannot be read"), 1u);
        // Restarting before clearing the log also drops whatever the shutdown wrote, so the next
        // pass again expects exactly one warning.
        restart();
        log->clear();
    }
}

TEST_F(RemoteConfigTest, AFailedDependencyCheckLogsItsStatusAndQuitsWithoutOpeningAGate) {
    eng::AnalyticsBackend::instance().dependencyStatus = eng::DependencyStatus::UnavailableUpdaterequired;
    startBackend();
    frames(5);
    EXPECT_TRUE(log->contains("Could not resolve all Firebase dependencies: UnavailableUpdaterequired"));
    EXPECT_TRUE(eng::Loop::instance().quitRequested());
    // The gate stays undone instead of closing with false, so a wait without a limit would not end
    // here; the game is quitting anyway.
    EXPECT_FALSE(BaseFirebaseManager::configReadyTCS().done());
    EXPECT_EQ(RemoteConfig::instance().fetches(), 0);
}

TEST_F(RemoteConfigTest, GateWaitsEndAtOnceWhenDoneAtTheGateOrAtTheirTimeLimit) {
    eng::Task<void> limited = BaseFirebaseManager::WaitConfigReady(0.5f);
    eng::Task<void> unlimited = BaseFirebaseManager::WaitConfigReady(0);
    // No backend exists yet, so only the time limit can end a wait. The checks fall at 0.45 and
    // 0.55 seconds, around the limit of 0.5.
    eng::Loop::instance().run(0.45f);
    EXPECT_FALSE(limited.done());
    eng::Loop::instance().run(0.1f);
    EXPECT_TRUE(limited.done());
    EXPECT_FALSE(unlimited.done());
    startBackend();
    frames(5);
    EXPECT_TRUE(unlimited.done());
    EXPECT_TRUE(BaseFirebaseManager::WaitConfigReady(0).done());
    EXPECT_TRUE(BaseFirebaseManager::WaitConfigActual(5).done());
}

TEST_F(RemoteConfigTest, RunIfConfigUpdatedRunsOncePerGateNotYetDone) {
    int both = 0, readyOnly = 0, actualOnly = 0;
    BaseFirebaseManager::RunIfConfigUpdated([&] { ++both; }, true, true);
    BaseFirebaseManager::RunIfConfigUpdated([&] { ++readyOnly; }, true, false);
    BaseFirebaseManager::RunIfConfigUpdated([&] { ++actualOnly; }, false, true);
    startBackend();
    frames(5);
    // The action runs once for the ready gate and once for the actual gate, so whatever is passed
    // with both flags must bear being run twice.
    EXPECT_EQ(both, 2);
    EXPECT_EQ(readyOnly, 1);
    EXPECT_EQ(actualOnly, 1);
    int late = 0;
    BaseFirebaseManager::RunIfConfigUpdated([&] { ++late; }, true, true);
    frames(5);
    // With both gates done beforehand nothing is run, not even once. A caller that may come late
    // has to read the configuration itself as well.
    EXPECT_EQ(late, 0);
}

TEST_F(RemoteConfigTest, RunIfConfigUpdatedWithoutABackendRunsAfterTenAndAFurtherThirtySeconds) {
    int runs = 0;
    BaseFirebaseManager::RunIfConfigUpdated([&] { ++runs; }, true, true);
    // The waits follow one another: ten seconds for the ready gate, then thirty more for the
    // actual one. The checks at 9.9, 10.1, 39.9 and 40.1 seconds expect 0, 1, 1 and 2 runs.
    eng::Loop::instance().run(9.9f);
    EXPECT_EQ(runs, 0);
    eng::Loop::instance().run(0.2f);
    EXPECT_EQ(runs, 1);
    eng::Loop::instance().run(29.8f);
    EXPECT_EQ(runs, 1);
    eng::Loop::instance().run(0.2f);
    EXPECT_EQ(runs, 2);
}

TEST_F(RemoteConfigTest, TheManagerReadsAsNoneOnceDestroyedAndASecondOneStartsNothing) {
    startBackend(false);
    eng::Scene::instance().load([&] { eng::Scene::instance().createObject("Second").addComponent<BaseFirebaseManager>(); });
    frames(5);
    // Two managers were created but one dependency check was made: the second manager reports
    // itself and leaves the start-up alone.
    EXPECT_EQ(eng::AnalyticsBackend::instance().dependencyChecks(), 1);
    EXPECT_TRUE(log->contains("trying initialise twice!"));
    BaseFirebaseManager* m = BaseFirebaseManager::Instance();
    ASSERT_NE(m, nullptr);
    eng::Scene::instance().destroy(m->object());
    frames(1);
    EXPECT_EQ(BaseFirebaseManager::Instance(), nullptr);
}

} // namespace
