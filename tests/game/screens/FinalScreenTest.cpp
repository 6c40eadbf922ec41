// The final screen: a won last floor spends one use of the run's equipment, shows what was spent
// (a weapon dropping to a lower condition as obsolete, anything used up as broken) and passes the
// contract's stage, once, however often the screen is refreshed; a loss offers a replay only where
// one is possible, and the replay buttons and the lobby button do their part of the run.
#include <gtest/gtest.h>

#include "../mission/MissionFixtures.h"
#include "FinalFixtures.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderers.h"
#include "game/field/SpyField.h"
#include "game/fov/DetectableObject.h"
#include "game/fov/MainFOVGenerator.h"
#include "game/fov/ObjectDetectorBase.h"
#include "game/mission/GameState.h"
#include "game/screens/BasicLayer.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/GameScreen.h"
#include "game/screens/LootItemStatic.h"
#include "game/units/IUnitViews.h"
#include "game/units/Unit.h"

using namespace game;

namespace {

// The in-game screen holding the run, without the mission it would start.
class RunScreen : public GameScreen {
protected:
    void Prepare() override {}
    void Refresh() override {}
};

class FinalScreenTest : public finaltest::ResultScreensTest {
protected:
    using Items = std::vector<std::shared_ptr<LootItem>>;

    // A run of a one-stage contract carrying those inventory items as its equipment.
    void startRun(const Items& inventory, int32_t contractIndex = 4) {
        LootSaves::AppendToStorageGroupAndSave(inventory, false);
        context = std::make_shared<GameContext>();
        context->contract = missiontest::contractOf({3}, 0, contractIndex);
        for (const auto& entry : *LootSaves::Data()->Storage) context->equipment.push_back(entry);
        eng::Object& holder = eng::createObject("Game");
        game = &holder.addComponent<RunScreen>();
        game->SetModel(context, true);
        field = &eng::createObject("Field").addComponent<SpyField>();
        field->state = GameState::Create(context);
        game->field = eng::Handle<SpyField>(*field);
    }
    void placePlayer(float y) {
        Unit& player = eng::createObject("Player").addComponent<Unit>();
        player.transform().setPosition(glm::vec3(1, y, 1));
        field->playerUnit = eng::Handle<Unit>(player);
    }
    eng::Handle<FinalScreen> finish(bool success) {
        auto* screen = nav->Push<FinalScreen>(std::make_shared<FinalIntent>(eng::Handle<GameScreen>(*game), success));
        return screen ? eng::Handle<FinalScreen>(*screen) : eng::Handle<FinalScreen>();
    }
    static std::vector<LootView::SpecialType> specials(const FinalScreen& screen) {
        std::vector<LootView::SpecialType> out;
        for (LootView* v : screen.spendLootList.Views()) out.push_back(v->specialState.Value());
        return out;
    }
    static std::vector<float> scales(const FinalScreen& screen) {
        std::vector<float> out;
        for (LootView* v : screen.spendLootList.Views()) out.push_back(v->transform().localScale().x);
        return out;
    }

    std::shared_ptr<GameContext> context;
    RunScreen* game = nullptr;
    SpyField* field = nullptr;
};

TEST_F(FinalScreenTest, TheFinalFloorWonSpendsTheEquipmentOncePassesTheStageAndShowsWhatWasSpent) {
    startRun({item("knife", 10, 5), item("pistol", 6, 6)});
    // A consumable still carried at the end is used up as well.
    LootSaves::AppendToStorageGroupAndSave({item("pills", 1)}, false);
    context->equipment.push_back(LootSaves::Data()->Storage->back());

    auto screen = finish(true);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->sussessState.Value(), true);
    EXPECT_EQ(screen->buttonsState.Value(), FinalScreen::LoseButtons::None);
    EXPECT_EQ(FinalScreen::lastGameContext(), context);
    EXPECT_EQ(stored("knife"), 9);
    EXPECT_EQ(stored("pistol"), 5);
    EXPECT_EQ(stored("pills"), 0);
    EXPECT_EQ(context->contract->milestonesProgress, 1);
    ASSERT_EQ(context->equipment.size(), 2u);  // what is used up leaves the equipment
    EXPECT_EQ(specials(*screen), (std::vector<LootView::SpecialType>{LootView::SpecialType::Obsolete,
                                                                     LootView::SpecialType::None,
                                                                     LootView::SpecialType::Broke}));
    EXPECT_EQ(scales(*screen), (std::vector<float>{0, 0, 0}));
    seconds(0.6f);
    auto now = scales(*screen);
    EXPECT_GT(now[0], 0.0f);
    EXPECT_EQ(now[2], 0.0f);  // each view comes out 0.5 s after the one before
    seconds(2);
    EXPECT_EQ(scales(*screen), (std::vector<float>{1, 0.85f, 1}));

    // A card shown over the screen and closed again resumes it: it redraws, and spends nothing more.
    auto* card = nav->Push<PresentationScreen>(std::make_shared<PresentationData>(
        LootItemStatic::AsPresentable(item("armor", 1)), nullptr));
    seconds(0.5f);
    card->OnCloseButton();
    seconds(1);
    ASSERT_EQ(top<FinalScreen>(), screen.get());
    EXPECT_EQ(stored("knife"), 9);
    EXPECT_EQ(stored("pistol"), 5);
    EXPECT_EQ(stored("pills"), 0);
    EXPECT_EQ(context->contract->milestonesProgress, 1);
    EXPECT_EQ(screen->spendLootList.Views().size(), 3u);
    EXPECT_EQ(log->count(eng::LogLevel::Error), 0u);
}

struct LossCase {
    const char* name;
    int32_t contractIndex;
    int32_t failReplays;
    double knifeUses;  // 1: the last use is spent, no weapon is left
    float playerY;     // below -2 the player is outside the building
    FinalScreen::LoseButtons buttons;
};

class FinalScreenLossTest : public FinalScreenTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(FinalScreenLossTest, ALossOffersAReplayOnlyWhereOneIsPossible) {
    const LossCase c = GetParam();
    startRun({item("knife", c.knifeUses, 5)}, c.contractIndex);
    field->state->failReplaysCount = c.failReplays;
    placePlayer(c.playerY);
    auto screen = finish(false);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->sussessState.Value(), false);
    EXPECT_EQ(screen->buttonsState.Value(), c.buttons);
    EXPECT_EQ(context->contract->milestonesProgress, 0);
    EXPECT_EQ(stored("knife"), c.knifeUses - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FinalScreenLossTest,
    ::testing::Values(LossCase{"FirstContractAlways", 0, 3, 1, -5, FinalScreen::LoseButtons::Lose_ReplayAD},
                      LossCase{"InsideWithAWeapon", 4, 2, 8, 0, FinalScreen::LoseButtons::Lose_ReplayAD},
                      LossCase{"ThreeReplaysUsed", 4, 3, 8, 0, FinalScreen::LoseButtons::Lose_NoReplay},
                      LossCase{"NoWeaponLeft", 4, 0, 1, 0, FinalScreen::LoseButtons::Lose_NoReplay},
                      LossCase{"OutsideTheBuilding", 4, 0, 8, -5, FinalScreen::LoseButtons::Lose_NoReplay}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FinalScreenTest, TheReplayButtonsCloseTheScreenSpendAMedicineAndCountTheReplay) {
    startRun({item("knife", 8, 5)}, 0);
    LootSaves::AppendToStorageGroupAndSave({item("medicine", 2)}, false);
    GameState& state = *field->state;
    state.hasMedicine = true;

    auto screen = finish(false);
    seconds(0.5f);
    screen->OnReplayByAdButton();
    screen->OnReplayByAdButton();  // a second tap while it closes does nothing
    EXPECT_EQ(state.failReplaysCount, 1);
    EXPECT_FALSE(state.hasMedicine);
    EXPECT_EQ(state.floorUsedMedicine, 1);
    EXPECT_EQ(stored("medicine"), 1);
    seconds(1);
    EXPECT_FALSE(screen);

    auto again = finish(false);
    seconds(0.5f);
    again->OnReplayButton();
    EXPECT_EQ(state.failReplaysCount, 1);
    EXPECT_EQ(state.floorUsedMedicine, 2);
    EXPECT_EQ(stored("medicine"), 0);
    seconds(1);
    EXPECT_FALSE(again);
}

TEST_F(FinalScreenTest, TheScreenShowsTheChosenButtonsAndTheirClicksReachIt) {
    startRun({item("knife", 8, 5)}, 0);
    auto screen = finish(false);
    seconds(0.5f);
    EXPECT_TRUE(screen->replayByAdButton->object().activeSelf());
    EXPECT_FALSE(screen->replayButton->object().activeSelf());
    EXPECT_TRUE(screen->backLobbyButton->object().activeSelf());
    EXPECT_TRUE(screen->replayByAdButton->press());
    EXPECT_EQ(field->state->failReplaysCount, 1);
    seconds(1);
    EXPECT_FALSE(screen);
}

// Counts the moves to the lobby; it has no lobby to push.
class LobbyMoves : public ILayerScreens {
public:
    IUIScreen* PushGameScreen(SimpleNavigation&, std::shared_ptr<GameContext>) override { return nullptr; }
    IUIScreen* PushLobbyScreen(SimpleNavigation&) override {
        ++lobbyPushes;
        return nullptr;
    }
    int lobbyPushes = 0;
};

class FinalScreenLeaveTest : public FinalScreenTest, public ::testing::WithParamInterface<bool> {};

// The lobby button and the back key leave the mission; the back key never leaves the player on
// the finished mission's screen.
TEST_P(FinalScreenLeaveTest, TheLobbyButtonAndTheBackKeyLeaveTheMission) {
    BasicLayer& layer =
        *eng::instantiate(*eng::Assets::instance().findTemplate("UIBasicLayer"), &nav->Content().object()).getComponent<BasicLayer>();
    frames(1);
    ASSERT_EQ(BasicLayer::Instance(), &layer);
    auto moves = std::make_shared<LobbyMoves>();
    layer.screens = moves;
    startRun({item("knife", 8, 5)});
    auto screen = finish(false);
    seconds(0.5f);
    if (GetParam()) eng::Input::instance().pressKey(eng::Input::kBackKey);
    else screen->OnBackLobbyButton();
    seconds(2);
    EXPECT_FALSE(screen);
    EXPECT_EQ(moves->lobbyPushes, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, FinalScreenLeaveTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "BackKey" : "LobbyButton"); });

} // namespace
