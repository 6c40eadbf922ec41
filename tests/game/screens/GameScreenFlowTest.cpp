// A mission through the in-game screen: floor start and the HUD fade, a goal drawn in the floor
// progress and the drops, the lift between floors, the final floor's win with one final screen
// and one finish event, a death ending the run or revived with medicine, and the replay.
#include <gtest/gtest.h>

#include "game/loot/LootItem.h"
#include "game/mission/GameState.h"
#include "game/screens/GameScreenFixture.h"

using namespace game;

namespace {

class GameScreenFlowTest : public gametest::GameScreenTest {
protected:
    static std::vector<bool> progress(const GameScreen& screen) {
        std::vector<bool> out;
        for (const auto& m : screen.progressList.Models()) out.push_back(m->IsActive);
        return out;
    }
    static std::vector<std::string> drops(const GameScreen& screen) {
        std::vector<std::string> out;
        for (const auto& m : screen.dropItems.Models()) out.push_back(m->Image + ":" + m->Content);
        return out;
    }
    std::string sprite(const std::string& kind) const { return drop(kind)->icon; }
};

TEST_F(GameScreenFlowTest, AFloorIsPlayedThroughTheLiftToTheWonFinalFloor) {
    // A player who has seen the drops' cards before.
    PresentationScreen::MarkAsPresent(std::vector<std::string>{"DropItem_documents", "DropItem_case", "DropItem_medicine"});
    auto run = context();
    auto knife = std::make_shared<LootItem>();
    knife->ItemKey = "knife";
    run->equipment.push_back(knife);
    GameScreen* screen = play(run);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(GameScreen::active.get(), screen);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"game_start 4"}));
    EXPECT_TRUE(screen->isFloorActive);
    EXPECT_LT(screen->ui->alpha, 0.1f);  // hidden at once, then faded in
    seconds(0.5f);
    EXPECT_EQ(screen->ui->alpha, 1.0f);
    EXPECT_EQ(progress(*screen), (std::vector<bool>{false, false}));

    auto goals = floorGoals();
    ASSERT_EQ(goals.size(), 1u);
    field->OnGoalCollected(*goals[0], false);
    // Only the exit lift is left: the floor counts as passed, and the documents show as carried.
    EXPECT_EQ(progress(*screen), (std::vector<bool>{true, false}));
    EXPECT_EQ(drops(*screen), (std::vector<std::string>{sprite("documents") + ":"}));

    field->OnFloorComplete();  // the exit lift
    EXPECT_FALSE(screen->isFloorActive);
    EXPECT_TRUE(player().loot.empty());
    EXPECT_EQ(collected(*run, "documents"), 1);
    EXPECT_EQ(drops(*screen), (std::vector<std::string>{sprite("documents") + ":"}));  // now from the run's collection
    seconds(0.15f);
    ASSERT_NE(top<LiftGameScreen>(), nullptr);
    EXPECT_EQ(field->options()->floor, 0);  // built only once the lift is gone
    seconds(1.5f);
    EXPECT_EQ(top<LiftGameScreen>(), nullptr);
    EXPECT_EQ(top<GameScreen>(), screen);
    EXPECT_EQ(field->options()->floor, 1);
    EXPECT_TRUE(screen->isFloorActive);

    field->OnFloorComplete();  // every goal of the final floor taken
    frames(1);
    auto* final = top<gametest::FinalDouble>();
    ASSERT_NE(final, nullptr);
    EXPECT_TRUE(final->Model()->success);
    ASSERT_EQ(final->Model()->screen.get(), screen);
    EXPECT_EQ(final->Model()->screen->Model()->equipment, (std::vector<std::shared_ptr<LootItem>>{knife}));
    EXPECT_TRUE(screen->isSuccessFinished);
    EXPECT_TRUE(screen->goalsPanel.Models().empty());
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"game_start 4", "game_win 4"}));

    // Loot taken after the win still joins the run, but the run does not end a second time.
    player().AppendDrop(std::make_shared<DropItem>(drop("money"), 7));
    field->OnFloorComplete();
    frames(1);
    EXPECT_EQ(collected(*run, "money"), 7);
    EXPECT_EQ(nav->NavigationStack().size(), 2u);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"game_start 4", "game_win 4"}));
}

TEST_F(GameScreenFlowTest, ADeathWithoutMedicineLosesAndTheReplayBuildsTheSameFloorToAWin) {
    auto run = context();
    GameScreen* screen = play(run);
    const int32_t seed = field->options()->seed;
    arrive();
    kill(player());
    frames(1);
    auto* final = top<gametest::FinalDouble>();
    ASSERT_NE(final, nullptr);
    EXPECT_FALSE(final->Model()->success);
    EXPECT_FALSE(screen->isSuccessFinished);
    EXPECT_EQ(analytics.events.back(), "game_fail 4");

    eng::spawn(nav->Pop(eng::Handle<IUIScreen>(*final), false));
    screen->OnRestartFloor();
    frames(1);
    EXPECT_EQ(field->options()->seed, seed);
    EXPECT_TRUE(player().stats->isAlive());
    arrive();
    kill(player());  // a second loss gets its own final screen
    frames(1);
    ASSERT_NE(top<gametest::FinalDouble>(), nullptr);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"game_start 4", "game_fail 4", "game_fail 4"}));

    eng::spawn(nav->Pop(eng::Handle<IUIScreen>(*top<gametest::FinalDouble>()), false));
    field->state->floor = 1;  // replayed up to the final floor
    screen->OnRestartFloor();
    field->OnFloorComplete();
    frames(1);
    ASSERT_NE(top<gametest::FinalDouble>(), nullptr);
    EXPECT_TRUE(top<gametest::FinalDouble>()->Model()->success);
    EXPECT_EQ(analytics.events.back(), "game_win 4");
}

struct MedicineCase {
    int medicine;
    int left;  // in the run's collection after the revival
};

class GameScreenReviveTest : public GameScreenFlowTest, public ::testing::WithParamInterface<MedicineCase> {};

TEST_P(GameScreenReviveTest, MedicineRevivesThePlayerWhenTheCardCloses) {
    auto run = context();
    run->collectedDrop.push_back(std::make_shared<DropItem>(drop("medicine"), GetParam().medicine));
    GameScreen* screen = play(run);
    arrive();
    kill(player());
    seconds(1.4f);
    EXPECT_EQ(collected(*run, "medicine"), GetParam().medicine);
    EXPECT_EQ(top<PresentationInGameScreen>(), nullptr);
    seconds(0.2f);
    EXPECT_EQ(collected(*run, "medicine"), GetParam().left);
    EXPECT_EQ(drops(*screen).size(), GetParam().left > 0 ? 1u : 0u);
    auto* card = top<PresentationInGameScreen>();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(player().stats->isAlive());
    card->OnCloseButton();
    seconds(0.5f);
    EXPECT_TRUE(player().stats->isAlive());
    EXPECT_EQ(top<gametest::FinalDouble>(), nullptr);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"game_start 4"}));
}

INSTANTIATE_TEST_SUITE_P(Counts, GameScreenReviveTest, ::testing::Values(MedicineCase{1, 0}, MedicineCase{2, 1}));

TEST_F(GameScreenFlowTest, ADeathOutsideTheBuildingLosesEvenWithMedicine) {
    auto run = context();
    run->collectedDrop.push_back(std::make_shared<DropItem>(drop("medicine"), 1));
    play(run);
    arrive();
    player().transform().setPosition({0, -5, 0});  // fallen off the building
    kill(player());
    frames(1);
    ASSERT_NE(top<gametest::FinalDouble>(), nullptr);
    EXPECT_EQ(collected(*run, "medicine"), 1);
}

TEST_F(GameScreenFlowTest, AFloorWhoseOnlyOpenGoalIsTheExitLiftCountsAsDoneExceptTheLift) {
    GameScreen* screen = play(context(4, 2, "computer"));
    EXPECT_FALSE(screen->IsAllGoalsCompleted(true));
    bool lift = false;
    for (auto* m : markersUnderField()) {
        const auto* goal = m->Goal().floorGoal;
        if (goal && goal->target == TargetType::ElevatorOpen) lift = true;
        else m->MarkPassed();
    }
    ASSERT_TRUE(lift);
    EXPECT_TRUE(screen->IsAllGoalsCompleted(true));
    EXPECT_FALSE(screen->IsAllGoalsCompleted(false));
}

TEST_F(GameScreenFlowTest, ClosingTheScreenEndsTheMission) {
    GameScreen* screen = play(context());
    eng::spawn(nav->Pop(eng::Handle<IUIScreen>(*screen), false));
    frames(2);
    EXPECT_EQ(GameScreen::active.get(), nullptr);
    EXPECT_FALSE(field->object().activeSelf());
    EXPECT_EQ(field->playerUnit.get(), nullptr);
}

TEST_F(GameScreenFlowTest, TheNextFloorIsBuiltUnderTheCoverOnceTheLiftHasGone) {
    play(context());
    const float start = eng::Time::unscaledTime();
    field->OnFloorComplete();
    float coveredAt = -1, builtAt = -1, coverThen = 0;
    while (builtAt < 0 && eng::Time::unscaledTime() - start < 3) {
        frames(1);
        const float t = eng::Time::unscaledTime() - start;
        if (coveredAt < 0 && layer->_fader->object().activeSelf()) coveredAt = t;
        if (field->options()->floor == 1) {
            builtAt = t;
            coverThen = layer->_fader->object().activeSelf() ? layer->_fader->alpha : 0;
        }
    }
    // 100 ms to the lift, 500 ms on it, then the cover's 0.3 s fade before it closes.
    EXPECT_NEAR(coveredAt, 0.6f, 0.05f);
    EXPECT_GT(builtAt, 0.9f);
    EXPECT_LT(builtAt, 1.5f);
    EXPECT_GT(coverThen, 0.0f);  // the cover is still lifting
    EXPECT_EQ(top<LiftGameScreen>(), nullptr);
}

TEST_F(GameScreenFlowTest, TheLiftIgnoresTheBackKeyAndANextPressWhenCovered) {
    GameScreen* screen = play(context());
    field->OnFloorComplete();
    seconds(0.15f);
    auto* lift = top<LiftGameScreen>();
    ASSERT_NE(lift, nullptr);
    EXPECT_EQ(lift->states.Value(), LiftGameScreen::State::Empty);
    lift->OnAndroidBack();
    seconds(0.2f);
    EXPECT_EQ(top<LiftGameScreen>(), lift);
    // Something over the lift: its own timed close must not pop the wrong screen.
    nav->Push<gametest::FinalDouble>(std::make_shared<FinalIntent>(eng::Handle<GameScreen>(*screen), false));
    seconds(1.5f);
    EXPECT_NE(top<gametest::FinalDouble>(), nullptr);
    EXPECT_EQ(nav->NavigationStack().size(), 3u);
}

} // namespace
