// Analytics: the guarded fan-out to every provider, the backend's typed parameters and its journal
// file, keyed events, once-only events and counters across runs, and the game-analytics start-up
// with a tracking authorisation that may never answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/io/Settings.h"
#include "engine/platform/AnalyticsBackend.h"
#include "engine/platform/GameAnalytics.h"
#include "game/services/analytics/GameAnalitycs_InitializerTMP.h"
#include "game/services/analytics/GameAnalyticsManager.h"
#include "game/services/ServicesFixture.h"

using namespace game;
using eng::AnalyticsBackend;
using eng::AnalyticsParameter;

namespace {

// One journal is shared by the recording providers of a manager, so its entries keep the order of
// the fan-out across providers and not just the order within one of them.
struct Journal {
    std::vector<std::string> calls;
};

// Stands in for a real analytics service. Its four methods go through note, so a throwing provider
// fails at start-up as well as on events, properties and flushes.
class RecordingProvider : public IAnalitycsProvider {
public:
    RecordingProvider(std::shared_ptr<Journal> journal, std::string name, bool throws = false)
        : journal_(std::move(journal)), name_(std::move(name)), throws_(throws) {}
    void StartInit() override { note("init"); }
    void LogEvent(const std::string& eventName, const std::optional<AnalyticsParametres>& p) override {
        // The suffix is the number of parameters: a map with one entry gives "event game_start
        // +1", an empty map would give " +0", and an event logged without a map has no suffix at
        // all.
        note("event " + eventName + (p ? " +" + std::to_string(p->size()) : ""));
    }
    void SetProperty(const std::string& n, const std::string& v) override { note("property " + n + "=" + v); }
    void ForceSendEvents() override { note("flush"); }

private:
    void note(const std::string& call) {
        // Thrown before the push, so a broken provider leaves no trace in the journal and can only
        // be counted through the error log.
        if (throws_) throw std::runtime_error(name_ + " is down");
        journal_->calls.push_back(name_ + ": " + call);
    }
    std::shared_ptr<Journal> journal_;
    std::string name_;
    bool throws_;
};

// A manager whose providers are: one that always throws, then two that record.
class FanOutManager : public BaseAnalyticsManager {
public:
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

protected:
    ProviderList GetInitialProviders() override {
        // The throwing provider stands first on purpose: the two after it are reached only if the
        // exception is caught around the single provider and not around the whole loop. New
        // providers are made on each call, while the journal belongs to the manager and so
        // collects from old and new ones alike.
        return {std::make_shared<RecordingProvider>(journal, "broken", true),
                std::make_shared<RecordingProvider>(journal, "a"), std::make_shared<RecordingProvider>(journal, "b")};
    }
};

class AnalyticsTest : public servicestest::ServicesTest {};

TEST_F(AnalyticsTest, EveryCallReachesEveryProviderPastOneThatThrows) {
    FanOutManager& m = make<FanOutManager>();
    std::vector<std::string> logged;
    m.onEventLogged.add([&](std::string name) { logged.push_back(name); });

    m.LogEvent("early");  // before initialisation: nowhere, but still announced
    EXPECT_TRUE(m.Providers().empty());
    frames(1);  // the start hook initialises
    ASSERT_EQ(m.Providers().size(), 3u);

    m.LogEvent("game_start", AnalyticsParametres{{"contract", 2}});
    m.SetProperty("tier", "gold");
    m.ForceSendEvents();
    // The order shows that one call is finished for both providers before the next begins. The
    // early event is missing because the provider list was still empty then, and it is not held
    // back for later delivery.
    EXPECT_EQ(m.journal->calls, (std::vector<std::string>{"a: init", "b: init", "a: event game_start +1",
                                                          "b: event game_start +1", "a: property tier=gold",
                                                          "b: property tier=gold", "a: flush", "b: flush"}));
    // Start, event, property and flush reach the broken provider once each, which makes four
    // errors. The early event adds none, having had no provider to fail.
    EXPECT_EQ(log->count(eng::LogLevel::Error, "Analytics Exception: broken is down\n"), 4u);
    // The announcement is made once for an event, however many providers take it and even when
    // there are none.
    EXPECT_EQ(logged, (std::vector<std::string>{"early", "game_start"}));
}

TEST_F(AnalyticsTest, ManualInitialisationWaitsForItsCallAndASecondCallReplacesTheProviders) {
    FanOutManager* m = nullptr;
    eng::Scene::instance().load([&] {
        auto& o = eng::Scene::instance().createObject("Analytics");
        m = &o.addComponent<FanOutManager>();
        // Set inside the load body, before the first frame runs the start hook. Set after that
        // frame, it would come too late to hold the initialisation back.
        m->manualInitialization = true;
    });
    frames(2);
    EXPECT_TRUE(m->Providers().empty());
    m->StartInitialization();
    // A copy, not a reference, because the second call replaces the manager's list. The copy also
    // keeps the first providers alive, so a new provider cannot land on an old one's address and
    // make the comparison below meaningless.
    const auto first = m->Providers();
    m->StartInitialization();
    EXPECT_NE(m->Providers()[1], first[1]);
    EXPECT_EQ(m->journal->calls.size(), 4u);  // two providers started twice
}

// Sends one parameter of each supported kind and compares what arrives twice, once in the
// backend's memory and once in the journal file.
TEST_F(AnalyticsTest, TheBackendGetsTypedParametersInOrderAndTheJournalHoldsThemAsJsonLines) {
    make<GameAnalyticsManager>("Analytics");
    frames(1);
    GameAnalyticsManager* m = GameAnalyticsManager::Instance();
    ASSERT_NE(m, nullptr);
    // The narrow types are widened on the way: the 32-bit -3 arrives as a 64-bit integer and the
    // float 0.5 as a double. The value 1 << 40 does not fit in 32 bits, so a narrowing step would
    // show. Both fractions are exact in binary, which allows comparing them with plain equality.
    m->LogEvent("mix", AnalyticsParametres{{"i", int32_t{-3}},
                                           {"l", int64_t{1} << 40},
                                           {"f", 0.5f},
                                           {"d", 2.25},
                                           {"s", std::string("x\"y")},
                                           {"none", std::any()}});
    m->LogEvent("bare");
    m->LogEvent("flag", AnalyticsParametres{{"on", true}});  // no bool form: not sent, logged
    m->SetProperty("tier", "gold");

    const auto& events = AnalyticsBackend::instance().events();
    // Three events were logged but two arrived: the bool parameter drops its whole event, not just
    // the one parameter.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].parameters,
              (std::vector<AnalyticsParameter>{{"i", int64_t{-3}},
                                               {"l", int64_t{1} << 40},
                                               {"f", 0.5},
                                               {"d", 2.25},
                                               {"s", std::string("x\"y")},
                                               {"none", std::string()}}));
    EXPECT_FALSE(events[1].withParameters);
    EXPECT_EQ(log->count(eng::LogLevel::Error, "Analytics Exception: "), 1u);

    // Two events and one property make three lines. The event that was refused leaves nothing in
    // the file either.
    const auto lines = jsonLines(AnalyticsBackend::JournalFile);
    ASSERT_EQ(lines.size(), 3u);
    // Both sides are parsed JSON, so spacing and the order of keys within an object do not matter,
    // while the order of the parameters array does. The key beside the name tells the type: int,
    // double or text, with an empty std::any written as empty text.
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"event":"mix","parameters":[
        {"name":"i","int":-3},{"name":"l","int":1099511627776},{"name":"f","double":0.5},
        {"name":"d","double":2.25},{"name":"s","text":"x\"y"},{"name":"none","text":""}]})"));
    // An event logged without parameters has no parameters key at all, which keeps it distinct
    // from one with an empty list.
    EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"event":"bare"})"));
    EXPECT_EQ(lines[2], nlohmann::json::parse(R"({"property":"tier","value":"gold"})"));
}

// The key to look up among the parameters and the full name the second event should then have.
struct KeyingCase {
    const char* key;
    const char* secondEvent;
};

class AnalyticsKeyingTest : public AnalyticsTest, public ::testing::WithParamInterface<KeyingCase> {};

TEST_P(AnalyticsKeyingTest, TheKeyedEventFollowsTheEventWithoutParameters) {
    make<GameAnalyticsManager>("Analytics");
    frames(1);
    // Sends two events: first the given one with its parameters, then one named after it, an
    // underscore and the value found under the key. With index = 3 the second name is area_open_3.
    GameAnalyticsManager::Instance()->LogEventWithKeying(
        "area_open", AnalyticsParametres{{"index", 3}, {"name", std::string("Docks")}},
        GetParam().key);
    const auto& events = AnalyticsBackend::instance().events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "area_open");
    EXPECT_EQ(events[1].name, GetParam().secondEvent);
    EXPECT_FALSE(events[1].withParameters);
}

// Covers an integer value, a text value and a key that is not among the parameters, which ends in
// "unknown" instead of dropping the second event.
INSTANTIATE_TEST_SUITE_P(Keys, AnalyticsKeyingTest,
                         ::testing::Values(KeyingCase{"index", "area_open_3"}, KeyingCase{"name", "area_open_Docks"},
                                           KeyingCase{"missing", "area_open_unknown"}));

TEST_F(AnalyticsTest, OnceOnlyEventsAreSentOnceAcrossRunsAndCountersKeepRising) {
    // One run of the game: a new manager, the same once-only event twice and some increments. It
    // returns what the increments returned, which is the count before each was added.
    auto run = [&](int increments) {
        make<GameAnalyticsManager>("Analytics");
        frames(1);
        GameAnalyticsManager& m = *GameAnalyticsManager::Instance();
        m.LogEventUnique("tutorial_done", std::nullopt, "v1", false);
        // The second call in the same run must already be stopped by the mark the first one left
        // in the settings.
        m.LogEventUnique("tutorial_done", std::nullopt, "v1", false);
        std::vector<int32_t> before;
        for (int i = 0; i < increments; ++i) before.push_back(m.IncrementNumberEvent("wins"));
        return before;
    };
    // Two increments from zero return 0 and 1 and leave 2 stored, which is the value the next run
    // begins with.
    EXPECT_EQ(run(2), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(AnalyticsBackend::instance().events().size(), 1u);
    // The mark's key is the prefix, the event name and the version joined without a separator
    // between the last two: tutorial_done and v1 give tutorial_donev1.
    EXPECT_EQ(eng::Settings::instance().getInt("ANALYTIC_EVT_tutorial_donev1"), 1);

    // Ends the first run. The backend's list of events starts empty again, while the settings and
    // the journal file carry over, and the rest of the test relies on that difference.
    restart();
    EXPECT_EQ(run(1), (std::vector<int32_t>{2}));
    EXPECT_TRUE(AnalyticsBackend::instance().events().empty());
    GameAnalyticsManager& m = *GameAnalyticsManager::Instance();
    EXPECT_TRUE(m.IsEventLogged("tutorial_done", "v1"));
    // The mark belongs to the name and version together, so a new version lets the same event be
    // sent once more.
    EXPECT_FALSE(m.IsEventLogged("tutorial_done", "v2"));
    // Two increments in the first run and one in the second make 3. Reading does not count up, and
    // a counter that was not used before reads as 0.
    EXPECT_EQ(m.GetNumberEvent("wins"), 3);
    EXPECT_EQ(m.GetNumberEvent("losses"), 0);
    m.LogEventUnique("tutorial_done", std::nullopt, "v1", true);  // checked by the caller: always sent
    EXPECT_EQ(AnalyticsBackend::instance().events().size(), 1u);
    // Both runs' events are in the one journal file.
    EXPECT_EQ(jsonLines(AnalyticsBackend::JournalFile).size(), 2u);
}

TEST_F(AnalyticsTest, AJournalThatCannotBeWrittenIsLoggedOnceAndEventsStillGoOut) {
    std::filesystem::create_directories(dir / AnalyticsBackend::JournalFile);  // a folder where the file goes
    make<GameAnalyticsManager>("Analytics");
    frames(1);
    for (int i = 0; i < 3; ++i) GameAnalyticsManager::Instance()->LogEvent("game_start");
    EXPECT_EQ(AnalyticsBackend::instance().events().size(), 3u);
    // The three events meet the same failure, but one warning is enough; a warning for each event
    // would flood the log in a long session.
    EXPECT_EQ(log->count(eng::LogLevel::Warning, "cannot be written"), 1u);
}

TEST_F(AnalyticsTest, TheManagerReadsAsNoneOnceDestroyed) {
    GameAnalyticsManager& m = make<GameAnalyticsManager>("Analytics");
    ASSERT_EQ(GameAnalyticsManager::Instance(), &m);
    eng::Scene::instance().destroy(m.object());
    // The frame lets the destruction take effect before Instance is read again.
    frames(1);
    EXPECT_EQ(GameAnalyticsManager::Instance(), nullptr);
    EXPECT_EQ(BaseAnalyticsManager::Instance(), nullptr);
    // Another manager kind is no game manager.
    make<FanOutManager>("Other");
    // The base accessor returns whichever manager kind is registered, while the game's accessor
    // gives null unless it is the game's own kind. Callers of the latter must therefore check for
    // null even when a manager exists.
    EXPECT_NE(BaseAnalyticsManager::Instance(), nullptr);
    EXPECT_EQ(GameAnalyticsManager::Instance(), nullptr);
}

TEST_F(AnalyticsTest, GameAnalyticsStartsAtOnceWhereNoAuthorisationIsAsked) {
    GameAnalitycs_InitializerTMP starter;
    eng::Task<bool> started = starter.Start();
    // No frame has run since Start, so the task must have finished within the call itself.
    ASSERT_TRUE(started.done());
    EXPECT_EQ(eng::GameAnalytics::instance().initializations(), 1);
    EXPECT_EQ(eng::GameAnalytics::instance().authorizationRequests(), 0);
}

TEST_F(AnalyticsTest, GameAnalyticsStartsOnTheAuthorisationAnswer) {
    auto& service = eng::GameAnalytics::instance();
    // Set before Start, which chooses between starting at once and waiting for the answer.
    service.askTrackingAuthorization = true;
    GameAnalitycs_InitializerTMP starter;
    eng::Task<bool> started = starter.Start();
    EXPECT_FALSE(started.done());
    frames(2);
    ASSERT_TRUE(started.succeeded());
    EXPECT_EQ(service.initializations(), 1);
    EXPECT_EQ(service.authorizationRequests(), 1);
    // 660 frames are eleven seconds at sixty frames a second, past the limit of about ten. The
    // pending timeout must find the start-up already done.
    frames(60 * 11);  // the time limit passing later starts nothing more
    EXPECT_EQ(service.initializations(), 1);
}

TEST_F(AnalyticsTest, AnAuthorisationThatNeverAnswersStillStartsGameAnalyticsAfterTheTimeLimit) {
    auto& service = eng::GameAnalytics::instance();
    service.askTrackingAuthorization = true;
    service.authorizationAnswers = false;
    GameAnalitycs_InitializerTMP starter;
    eng::Task<bool> started = starter.Start();
    // 9.9 seconds and then 0.2 more put the two checks on either side of a ten-second limit, with
    // enough room that rounding in the summed frame times does not matter.
    eng::Loop::instance().run(9.9f);
    EXPECT_FALSE(started.done());
    eng::Loop::instance().run(0.2f);
    ASSERT_TRUE(started.succeeded());
    EXPECT_EQ(service.initializations(), 1);
    EXPECT_TRUE(log->contains("Tracking authorisation did not answer in time"));
    // The answer and the time limit can both arrive, in either order, so the start-up has to
    // ignore the second of them.
    starter.RunInitialize();  // a late answer
    EXPECT_EQ(service.initializations(), 1);
}

} // namespace
