// The start-up road: the first start straight into the tutorial, later starts in the lobby, a run
// that cannot be played sent to the lobby, the sound option, the area helpers and the events.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioMixer.h"
#include "game/field/GameManager.h"
#include "game/mission/GameContext.h"
#include "game/mission/GameSaves.h"
#include "game/mission/MissionFixtures.h"

namespace {

// Counts lobby openings and keeps the contexts handed to a game, so a test can tell which way the
// start-up went without real screens.
class RecordingLayer : public game::IBasicLayer {
public:
    int lobbies = 0;
    std::vector<std::shared_ptr<game::GameContext>> games;
    void ToLobby() override { ++lobbies; }
    void GoToGame(std::shared_ptr<game::GameContext> context) override { games.push_back(std::move(context)); }
};

class RecordingAnalytics : public game::IGameAnalytics {
public:
    std::vector<std::string> lines;
    eng::Task<void> Initialize() override {
        lines.push_back("init");
        co_return;
    }
    void AddProgressionEvent(Progression status, const std::string& first, const std::string& second) override {
        // Indexed by the numeric value of Progression, so the order here must match that enum.
        const char* names[] = {"Start", "Complete", "Fail"};
        lines.push_back(std::string(names[static_cast<int>(status)]) + " [" + first + "] [" + second + "]");
    }
    void LogEventWithKeying(const std::string& name, const Params& params, const std::string& key) override {
        // Only the first parameter is written down, and at(0) throws if an event arrives with
        // none.
        lines.push_back(name + " " + params.at(0).first + "=" + std::to_string(params.at(0).second) + " keyed " + key);
    }
    void LogEvent(const std::string& name, const Params& params) override {
        lines.push_back(name + " " + params.at(0).first + "=" + std::to_string(params.at(0).second));
    }
};

class GameManagerTest : public missiontest::MissionTest {
protected:
    // The manager as the scene creates it; the start routine runs over the next frames.
    game::GameManager& start(bool withAnalytics = true) {
        auto& root = eng::createObject("Game");
        // The object stays inactive until the data, layer and analytics are assigned, so the start
        // routine finds them in place once it is switched on.
        root.setActive(false);
        auto& gm = root.addComponent<game::GameManager>();
        gm.contractsConfig = contracts;
        gm.areasConfig = areas;
        gm.layer = &layer;
        gm.analytics = withAnalytics ? &analytics : nullptr;
        root.setActive(true);
        frames(3);
        return gm;
    }
    RecordingLayer layer;
    RecordingAnalytics analytics;
};

TEST_F(GameManagerTest, AFirstStartSavesContractZeroAndRunsTheTutorialWithoutTheLobby) {
    auto& gm = start();
    EXPECT_TRUE(gm.isStarted());
    EXPECT_TRUE(std::filesystem::exists(dir / "data_GameSavesData.dat"));
    EXPECT_TRUE(std::filesystem::exists(dir / "data_LootSaveData.dat"));
    // The area index 0 appears as "1. Docks" in the progression event, which counts from one, but
    // as index=0 in the keyed event.
    EXPECT_EQ(analytics.lines, (std::vector<std::string>{"init", "Start [1. Docks] []", "area_open index=0 keyed index"}));
    ASSERT_EQ(layer.games.size(), 1u);
    EXPECT_EQ(layer.lobbies, 0);
    EXPECT_EQ(layer.games[0]->contract->index, 0);
    ASSERT_TRUE(saves().contracts);
    ASSERT_EQ(saves().contracts->size(), 1u);
    // Compares pointers, not contents: the run plays the very contract held in the saves, so
    // progress made in it is progress in the record.
    EXPECT_EQ((*saves().contracts)[0], layer.games[0]->contract);
    EXPECT_TRUE(game::GameManager::IsTutor());
}

TEST_F(GameManagerTest, ALaterStartOpensTheLobby) {
    // One saved contract is enough to make this a later start, so no tutorial run is expected.
    game::GameSaves::ChangeAndSave([](game::GameSavesData& d) {
        d.contracts = eng::nrbf::makeList<std::shared_ptr<game::ContractData>>({missiontest::contractOf({2})});
    });
    start();
    EXPECT_EQ(layer.lobbies, 1);
    EXPECT_TRUE(layer.games.empty());
}

TEST_F(GameManagerTest, ASelectedContractOutOfRangeIsRepairedAndTheLobbyOpens) {
    game::GameSaves::ChangeAndSave([](game::GameSavesData& d) {
        d.contracts = eng::nrbf::makeList<std::shared_ptr<game::ContractData>>({missiontest::contractOf({2})});
        // With a single contract in the list only index 0 is valid, so 9 points well past the end.
        d.contractSelected = 9;
    });
    start();  // loads the saved record again, as a later start does
    EXPECT_EQ(layer.lobbies, 1);
    EXPECT_LT(saves().contractSelected, 1);
}

TEST_F(GameManagerTest, ARunWithoutAPlayableContractGoesToTheLobby) {
    auto& gm = start();
    // Start-up has already sent the tutorial to the layer. Resetting it in place drops that game
    // while the manager's pointer to the layer stays valid.
    layer = {};
    gm.StartRun(std::make_shared<game::GameContext>());  // what a field start hands over
    auto done = std::make_shared<game::GameContext>();
    done->contract = missiontest::contractOf({2}, 1);  // every stage done
    gm.StartRun(done);
    EXPECT_EQ(layer.lobbies, 2);
    EXPECT_TRUE(layer.games.empty());
    // One message for each refused run: the context with no contract and the one whose stages are
    // all done.
    EXPECT_EQ(log->count("A run needs a contract with an active stage"), 2);
}

TEST_F(GameManagerTest, WithoutContractsAFirstStartLogsAndOpensTheLobby) {
    // Must come before start(), which hands this value to the manager.
    contracts = nullptr;  // the contracts' data was refused
    start();
    EXPECT_TRUE(log->contains("No contracts to start the tutorial with"));
    EXPECT_EQ(layer.lobbies, 1);
    EXPECT_TRUE(layer.games.empty());
}

TEST_F(GameManagerTest, WithoutAnalyticsTheRoadStillRunsAndSendsNothing) {
    auto& gm = start(false);
    gm.LogEvent_GameStart(3);
    gm.LogEvent_GameFinish(3, true);
    // The tutorial still reaches the layer, so a missing analytics object silences the events
    // without stopping the start.
    EXPECT_EQ(layer.games.size(), 1u);
    EXPECT_TRUE(analytics.lines.empty());
}

TEST_F(GameManagerTest, GameEventsCarryTheContractIndex) {
    auto& gm = start();
    // Drops the start-up events so that the list below holds just the three calls under test.
    analytics.lines.clear();
    gm.LogEvent_GameStart(4);
    gm.LogEvent_GameFinish(4, false);
    gm.LogEvent_AreaOpen(2);
    // Areas fill the first slot of a progression event and contracts the second. Opening area 2
    // first completes the area before it, "2. Downtown", and then starts "3. The Heights"; opening
    // area 0 at start-up had no earlier area to complete and gave only a Start.
    EXPECT_EQ(analytics.lines, (std::vector<std::string>{"Start [] [4]", "game_start contract=4", "Fail [] [4]",
                                                         "game_fail contract=4", "Complete [2. Downtown] []",
                                                         "Start [3. The Heights] []", "area_open index=2 keyed index"}));
}

TEST_F(GameManagerTest, SoundOptionSetsTheEffectsVolumeAndAreasClampToTheLast) {
    auto& gm = start();
    // The parameter has to be exposed by the mixer under the same name that the manager is given
    // on the next line.
    gm._audioMixer = eng::AudioMixer::create("Main", {"Effects"}, {}, {"EffectsVolume"});
    gm._soundEffectsVolume = "EffectsVolume";
    gm.Settings().soundPrefs.SetValue(false);
    // The option is applied by this call, so it follows each change of the preference: off gives
    // -80, on gives 0.
    gm.OnSoundsSetup();
    EXPECT_EQ(gm._audioMixer->getFloat("EffectsVolume"), -80.0f);
    gm.Settings().soundPrefs.SetValue(true);
    gm.OnSoundsSetup();
    EXPECT_EQ(gm._audioMixer->getFloat("EffectsVolume"), 0.0f);

    // Area 2 is the last one, so asking for the area one step after it returns the same area.
    EXPECT_EQ(gm.GetArea(2, 1), gm.GetArea(2));
    EXPECT_EQ(gm.GetArea(2)->name, "The Heights");
    EXPECT_EQ(gm.GetReputationTarget(0), 10);
    EXPECT_FALSE(gm.IsFinishedCurrentArea());
}

} // namespace
