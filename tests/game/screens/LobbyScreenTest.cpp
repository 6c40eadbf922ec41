// The lobby: the card of the held contract, the start into the pre-game screen, and the settling
// of the last run: loot, stage pay, contract reward and reputation shown and stored, the card
// stamped or punched, the next contract drawn and the next area opened.
#include <gtest/gtest.h>

#include "engine/io/nrbf/Describe.h"
#include "game/core/DataSavesStatic.h"
#include "game/loot/DropItem.h"
#include "game/loot/LootSaves.h"
#include "LobbyFixture.h"
#include "game/ui/IScreenSounds.h"

using namespace game;
using namespace lobbytest;

namespace {

using Status = ContractView::Status;

// Adds two views of the saved state: saves() is what is in memory and onDisk() what has been
// written, so a test can tell a change that was made from one that was also saved.
class LobbyScreenTest : public LobbyFixture {
protected:
    // What the saved file holds, read back from disk.
    static GameSavesData onDisk() {
        std::shared_ptr<GameSavesData> file;
        EXPECT_TRUE(DataSavesStatic::LoadSerrialize("data_GameSavesData.dat", file));
        // A failed read is reported by the check above and then gives default data, so the
        // caller's own checks still run.
        return file ? *file : GameSavesData();
    }
    double reputation() const { return saves().Reputation->Value(); }
    void setReputation(double v) {
        GameSaves::ChangeAndSave([v](GameSavesData& d) { d.Reputation->SetValue(v); });
    }
    ContractView& card(LobbyScreen& lobby) { return *lobby.currentContract; }
};

TEST_F(LobbyScreenTest, AnEmptyListDrawsAContractThatTheStartButtonHandsToThePreGameScreen) {
    LobbyScreen& lobby = openLobby();
    ASSERT_TRUE(saves().contracts);
    ASSERT_EQ(saves().contracts->size(), 1u);
    EXPECT_TRUE(lobby.hasContract.Value());
    seconds(2.0f);  // the card flies in
    const auto drawn = (*saves().contracts)[0];
    EXPECT_EQ(card(lobby).Model()->data, drawn);
    EXPECT_EQ(card(lobby).nameText->text, "Contract #" + std::to_string(drawn->index));
    // These hold once the flight is over; the position has a tolerance because it is the end of an
    // animation.
    EXPECT_EQ(card(lobby).transform().localScale(), glm::vec3(1.0f));
    EXPECT_NEAR(card(lobby).transform().localPosition().x, 0.0f, 1e-3f);
    EXPECT_FALSE(top<LootShowCard>());

    ASSERT_TRUE(lobby.startButton->press());
    seconds(1.0f);
    PreGameCard* pregame = top<PreGameCard>();
    ASSERT_NE(pregame, nullptr);  // by its name, not the first screen of its model type
    EXPECT_EQ(pregame->Model()->contract, drawn);
    // One screen in all, so the pre-game screen has taken the lobby's place and does not lie on
    // top of it.
    EXPECT_EQ(nav->NavigationStack().size(), 1u);
}

TEST_F(LobbyScreenTest, WithNoContractToDrawTheCardStaysHiddenAndTheScreenUnlocked) {
    // Taken away before the lobby opens, so the draw finds the list empty and has nothing to fill
    // it from.
    manager->contractsConfig.reset();
    LobbyScreen& lobby = openLobby();
    seconds(2.0f);
    EXPECT_FALSE(lobby.hasContract.Value());
    EXPECT_EQ(card(lobby).Model(), nullptr);
    EXPECT_TRUE(log->contains("No contract configuration"));
    // The lock taken on opening has to be given back on this path too, or the player would be
    // stuck in a lobby that ignores input.
    EXPECT_EQ(lobby.LockingLevel(), 0);
    lobby.OnStartButton();  // a start without a contract hands none on
    seconds(1.0f);
    ASSERT_NE(top<PreGameCard>(), nullptr);
    EXPECT_EQ(top<PreGameCard>()->Model()->contract, nullptr);
}

TEST_F(LobbyScreenTest, ASelectionPastTheEndIsResetAndNoRunPendingPaysNothing) {
    // One stage is done and unpaid, which would earn a stage pay if a run were pending; the false
    // below is the sole reason that nothing is paid.
    auto held = contract(2, 1, 0, 2);
    holdRun(held, false);
    // One contract is held, so 0 is the only valid selection and 4 points past the end.
    GameSaves::ChangeAndSave([](GameSavesData& d) { d.contractSelected = 4; });
    LobbyScreen& lobby = openLobby();
    seconds(2.0f);
    EXPECT_EQ(saves().contractSelected, 0);
    EXPECT_EQ(card(lobby).Model()->data, held);
    EXPECT_FALSE(top<LootShowCard>());
    EXPECT_EQ(held->milestonesRewarded, 0);  // left for the next run's result check
    EXPECT_EQ(lobby.LockingLevel(), 0);
}

TEST_F(LobbyScreenTest, AWonStageWithStagesLeftPaysTheLootThenTheStagePayAndKeepsTheContract) {
    // One of three stages is done and none paid, so a single stage pay of 100 is due and two
    // stages remain.
    auto held = contract(3, 1, 0, 2);
    holdRun(held);
    auto context = std::make_shared<GameContext>();
    // Money appears twice on purpose: the two drops are merged into 50 + 30 = 80 and keep the
    // place of the first, ahead of the crystals.
    context->collectedDrop = {std::make_shared<DropItem>(loot->dropConfigs.at("money"), 50),
                              std::make_shared<DropItem>(loot->dropConfigs.at("crystals"), 1),
                              std::make_shared<DropItem>(loot->dropConfigs.at("money"), 30)};
    // The context is shared static state that the lobby reads for the collected loot, so it is set
    // before the lobby opens.
    FinalScreen::lastGameContext() = context;
    const double money = saves().Money->Value();
    LobbyScreen& lobby = openLobby();
    const eng::Transform& buttons = lobby.buttonsRect->transform();

    // Waits up to 2 s without closing the show, so the buttons can be looked at while the run is
    // still being settled; nextShow() would close it.
    for (int i = 0; i < 100 && !top<LootShowCard>(); ++i) frames(1, 0.02f);
    EXPECT_EQ(buttons.localScale(), glm::vec3(0.0f));  // folded away while the run is settled
    const Shown collected = nextShow();
    EXPECT_EQ(texts(collected.items), (std::vector<std::string>{"money 80", "crystals 1"}));
    // Saved as handled and paid before the rewards on screen are stored.
    for (int i = 0; i < 100 && !top<LootShowCard>(); ++i) frames(1, 0.02f);
    // Read while the second show is still open, which is what proves the order: the file already
    // says the stage is paid although its money is not stored yet.
    const GameSavesData disk = onDisk();
    EXPECT_FALSE(disk.contractRunned);
    EXPECT_EQ(disk.contractPosted, 0);
    EXPECT_EQ((*disk.contracts)[0]->milestonesRewarded, 1);

    const Shown pay = nextShow();
    EXPECT_EQ(texts(pay.items), (std::vector<std::string>{"money 100"}));
    // Both flags are off for a win, unlike the show for a lost run.
    EXPECT_FALSE(pay.preventNextBox);
    EXPECT_FALSE(pay.isAutoclose);
    seconds(3.0f);
    // 80 collected and 100 for the stage.
    EXPECT_EQ(saves().Money->Value(), money + 180);
    EXPECT_EQ(saves().contracts->size(), 1u);
    EXPECT_EQ((*saves().contracts)[0], held);
    EXPECT_EQ(card(lobby).status.Value(), Status::None);
    EXPECT_EQ(lobby.LockingLevel(), 0);
    EXPECT_EQ(buttons.localScale(), glm::vec3(1.0f));
    // Stays false because two stages are still to be won.
    EXPECT_FALSE(lobby.hasSuccessfulContract);
}

TEST_F(LobbyScreenTest, APauseBeforeTheRewardsAreShownStoresThemAtOnceAndOnlyOnce) {
    auto held = contract(3, 1, 0, 2);
    holdRun(held);
    auto context = std::make_shared<GameContext>();
    context->collectedDrop = {std::make_shared<DropItem>(loot->dropConfigs.at("money"), 50)};
    FinalScreen::lastGameContext() = context;
    const double money = saves().Money->Value();
    LobbyScreen& lobby = openLobby();
    frames(5);  // inside the wait before the collected loot is shown
    // The pause itself stores what is waiting; the game is resumed at once so that the lobby can
    // go on with the next step.
    eng::Loop::instance().setPaused(true);
    eng::Loop::instance().setPaused(false);
    EXPECT_EQ(saves().Money->Value(), money + 50);

    // Stops at the first frame on which the stage counts as paid, up to 4 s, to catch the gap
    // between saving that mark and showing the reward.
    for (int i = 0; i < 200 && held->milestonesRewarded == 0; ++i) frames(1, 0.02f);
    ASSERT_EQ(held->milestonesRewarded, 1);  // the stage pay is saved as paid, not yet shown
    eng::Loop::instance().setPaused(true);
    eng::Loop::instance().setPaused(false);
    // 50 collected and 100 for the stage, each stored by its own pause.
    EXPECT_EQ(saves().Money->Value(), money + 150);
    // Looks at each of 250 frames, 5 s in all, because a show that came and went between two
    // longer waits would be missed.
    for (int i = 0; i < 250; ++i) {
        frames(1, 0.02f);
        ASSERT_EQ(top<LootShowCard>(), nullptr);  // stored already: nothing left to show
    }
    EXPECT_EQ(saves().Money->Value(), money + 150);
    EXPECT_EQ(lobby.LockingLevel(), 0);
}

// Reputation comes as one item of 1 for each star, not as one item with the sum, and stands before
// the stage pay and the contract reward in a single show.
TEST_F(LobbyScreenTest, TheWonFinalStagePaysReputationPerStarStagePayAndRewardThenDrawsTheNext) {
    const struct {
        int32_t stars;
        std::vector<std::string> shown;
    } cases[] = {
        {3, {"reputation 1", "reputation 1", "reputation 1", "money 100", "crystals 3"}},
        {1, {"reputation 1", "money 100", "crystals 3"}},
        {0, {"money 100", "crystals 3"}},  // no stars, no reputation
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        // Set back for each case, since the saves carry over within the test. From 0 even three
        // stars stay below the 10 that would finish the area and bring up other screens.
        setReputation(0);
        // Both stages are done and one was paid earlier, so this run won the last stage.
        auto held = contract(2, 2, 1, c.stars);
        holdRun(held);
        LobbyScreen& lobby = openLobby();
        const Shown shown = nextShow();
        EXPECT_EQ(texts(shown.items), c.shown);
        EXPECT_EQ(card(lobby).status.Value(), Status::Completed);
        EXPECT_TRUE(lobby.hasSuccessfulContract);
        seconds(4.0f);
        EXPECT_EQ(reputation(), c.stars);
        ASSERT_EQ(saves().contracts->size(), 1u);
        // Another object means the finished contract was replaced, not just reset.
        EXPECT_NE((*saves().contracts)[0], held);
        EXPECT_EQ(card(lobby).Model()->data, (*saves().contracts)[0]);
        EXPECT_EQ(lobby.LockingLevel(), 0);
        // Takes this case's lobby away, so the next case opens its own on an empty stack.
        eng::spawn(nav->PopLast(false));
        frames(2);
    }
}

class SoundsDouble : public IScreenSounds {
public:
    std::vector<std::string> played;
    void PlayOnce(const std::string& soundKey) override { played.push_back(soundKey); }
};

TEST_F(LobbyScreenTest, OnlyTheFinishedTutorialContractPlaysItsNarrationAfterTheRewards) {
    auto sounds = std::make_shared<SoundsDouble>();
    IScreenSounds::Register(sounds);
    // The first case has the right contract but a stage left, the second finishes it, and the
    // third finishes a contract with another index; only the second may play.
    const struct {
        int32_t index;
        int32_t done;
        std::vector<std::string> played;
    } cases[] = {{0, 1, {}}, {0, 2, {"zeroMissionAudioContractNarrative"}}, {5, 2, {}}};
    for (const auto& c : cases) {
        // Puts both numbers in one label: index 5 with 2 stages done reads 52.
        SCOPED_TRACE(c.index * 10 + c.done);
        sounds->played.clear();
        // Paid is one less than done, so in each case exactly one won stage is waiting for its
        // pay.
        auto held = contract(2, c.done, c.done - 1, 1);
        held->index = c.index;
        holdRun(held);
        openLobby();
        nextShow();
        EXPECT_EQ(sounds->played, c.played);
        seconds(3.0f);
        eng::spawn(nav->PopLast(false));
        frames(2);
    }
}

// The fail count is raised first and then compared: 0 becomes 1 and the contract stays, 2 becomes
// 3 and it is stamped and replaced.
TEST_F(LobbyScreenTest, ALossCostsOneReputationAndTheThirdStampsTheCardFailed) {
    const struct {
        int32_t failedBefore;
        bool removed;
    } cases[] = {{0, false}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failedBefore);
        setReputation(4);
        // Done equals paid, so the pending run won nothing new and counts as lost.
        auto held = contract(2, 1, 1, 2, c.failedBefore);
        holdRun(held);
        LobbyScreen& lobby = openLobby();
        const Shown shown = nextShow();
        EXPECT_EQ(texts(shown.items), (std::vector<std::string>{"reputation -1"}));
        // The show of a loss offers no loot box and closes by itself.
        EXPECT_TRUE(shown.preventNextBox);
        EXPECT_TRUE(shown.isAutoclose);
        EXPECT_EQ(held->failedCounts, c.failedBefore + 1);
        EXPECT_EQ(card(lobby).status.Value(), c.removed ? Status::Failed : Status::None);
        seconds(3.0f);
        EXPECT_EQ(reputation(), 3);
        ASSERT_EQ(saves().contracts->size(), 1u);
        EXPECT_EQ((*saves().contracts)[0] == held, !c.removed);
        // A kept contract is written with its new count of 1; a removed one has made way for a
        // newly drawn contract whose count is 0.
        EXPECT_EQ(onDisk().contracts->at(0)->failedCounts, c.removed ? 0 : c.failedBefore + 1);
        eng::spawn(nav->PopLast(false));
        frames(2);
    }
}

TEST_F(LobbyScreenTest, ReachingTheTargetShowsTheNextAreaThenOpensItWithTheReputationCarriedOver) {
    setReputation(8);  // the first area needs 10
    // A contract of a single stage, so this win finishes it and its three stars bring the
    // reputation to 11, past the target.
    auto held = contract(1, 1, 0, 3);
    holdRun(held);
    openLobby();
    nextShow();
    PresentationScreen* areaCard = nullptr;
    // Looks after each frame for up to 8 s, because the card's arrival depends on the animations
    // before it.
    for (int i = 0; i < 400 && !areaCard; ++i) {
        frames(1, 0.02f);
        areaCard = top<PresentationScreen>();
    }
    ASSERT_NE(areaCard, nullptr);
    EXPECT_EQ(areaCard->Model()->objectData->GetKey(), "Area_Downtown");
    EXPECT_TRUE(saves().contracts->empty());  // drawn first: none while the area is finished
    // Showing the card changes nothing yet; the area moves on after the card is closed.
    EXPECT_EQ(saves().areaNum, 0);
    areaCard->Close();
    seconds(1.5f);
    EXPECT_EQ(saves().areaNum, 1);
    EXPECT_EQ(reputation(), 1);  // 8 + 3 - 10
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"area_open=1"}));
    seconds(2.0f);
    // Looked up again, since opening the area puts a new lobby in the place of the one opened
    // above.
    LobbyScreen* fresh = top<LobbyScreen>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(nav->NavigationStack().size(), 1u);
    ASSERT_EQ(saves().contracts->size(), 1u);  // drawn by the new lobby
    EXPECT_EQ(fresh->currentContract->Model()->data, (*saves().contracts)[0]);
    // The reputation carried over is below the next target, so the new lobby does not open another
    // area.
    EXPECT_EQ(saves().areaNum, 1);
}

TEST_F(LobbyScreenTest, WithoutALootShowScreenTheRewardsAreStoredAtOnce) {
    // Clears only the module's reference; the double still exists but can no longer be reached
    // from the lobby.
    loot->lootScreens.reset();
    auto held = contract(2, 1, 0, 2);
    holdRun(held);
    const double money = saves().Money->Value();
    LobbyScreen& lobby = openLobby();
    // Plain waiting and not nextShow(), which would fail here because no show ever comes.
    seconds(4.0f);
    EXPECT_EQ(saves().Money->Value(), money + 100);
    EXPECT_TRUE(log->contains("No loot-show screen"));
    EXPECT_EQ(lobby.LockingLevel(), 0);
}

} // namespace
