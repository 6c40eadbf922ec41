// The game's road end to end on the default data: the first start into the tutorial, its floors
// walked with the joystick axes and ended, the lift between them, the tutorial won; a second start
// into the lobby; and what the program's scene holds on the way (camera, joystick, screens).
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/entities/CameraFollow.h"
#include "game/entities/JoystickView.h"
#include "game/field/GameManager.h"
#include "game/field/SpyField.h"
#include "game/mission/GameSaves.h"
#include "game/mission/GameState.h"
#include "game/screens/GameScreen.h"
#include "game/screens/LiftGameScreen.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/LobbyScreen.h"
#include "game/screens/LootShowScreen.h"
#include "game/screens/PreGameScreen.h"
#include "game/units/PlayerBehaviourState.h"
#include "game/units/Unit.h"
#include "game/road/RoadFixture.h"

using roadtest::RoadTest;

namespace {

class GameRoadTest : public RoadTest {
protected:
    game::SpyField* field() const {
        game::GameManager* manager = scene->Manager();
        return manager ? manager->gameField.get() : nullptr;
    }
    eng::Handle<game::LootShowScreen> lastShow;
    game::Unit* player() const { return field() ? field()->playerUnit.get() : nullptr; }
    // The player takes the joystick (the first mission's fly-over locks it for about 28 s).
    bool playerHasControl() const {
        auto state = player() ? std::dynamic_pointer_cast<game::PlayerBehaviourState>(player()->GetCurrentState()) : nullptr;
        return state && !state->lockInput;
    }
    // Holds the axes for `seconds` (the entry elevator opens toward +z, into the floor); returns
    // how far the player went.
    float walk(glm::vec2 axes, float seconds) {
        if (!player()) return 0;
        const glm::vec3 from = player()->transform().position();
        holdAxes(axes.x, axes.y);
        step(static_cast<int>(seconds / kFrame));
        holdAxes(0, 0);
        step();
        return player() ? glm::distance(from, player()->transform().position()) : 0;
    }
};

} // namespace

TEST_F(GameRoadTest, AFirstStartRunsIntoTheTutorialAndTheNextStartContinuesInTheLobby) {
    startProgram();
    ASSERT_TRUE(waitForTop<game::GameScreen>(3));
    ASSERT_TRUE(stepUntil([&] { return log->contains("Floor 0 built"); }, 2));
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(field()->state->contract()->index, 0);
    EXPECT_TRUE(game::GameSaves::Data()->contractRunned);
    EXPECT_FALSE(log->contains("Lobby"));
    // The scene's camera follows (the fly-over first), and the joystick is there to walk with.
    step(30);
    auto* camera = eng::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto* follow = camera->getComponent<game::CameraFollow>();
    ASSERT_NE(follow, nullptr);
    EXPECT_NE(follow->target.get(), nullptr);
    EXPECT_NE(game::JoystickView::Static(), nullptr);

    startProgram();
    ASSERT_TRUE(waitForTop<game::LobbyScreen>(3));
    EXPECT_TRUE(log->contains("Lobby"));
    EXPECT_FALSE(field()->object().activeSelf()) << "no run started";
}

TEST_F(GameRoadTest, KeyBTakesTheScreensOffTheGameAndBuildsTheSameFloorAgain) {
    startProgram();
    ASSERT_TRUE(waitForTop<game::GameScreen>(3));
    ASSERT_TRUE(stepUntil([&] { return player() != nullptr; }, 2));
    pressKey(eng::KeyCode::F);  // the lift opens over the game
    ASSERT_TRUE(waitForTop<game::LiftGameScreen>(2));
    const int32_t floor = field()->state->floor;
    pressKey(eng::KeyCode::B);
    ASSERT_TRUE(stepUntil([&] { return topAs<game::GameScreen>() != nullptr; }, 1));
    EXPECT_EQ(field()->state->floor, floor);
    EXPECT_TRUE(log->contains("Floor 1 built"));
}

// The whole road through the screens: the tutorial's two floors walked with the axes and left, the
// lift between them, the tutorial won on the final screen, its pay on the loot-show screens in the
// lobby, the pre-game screen, and the second contract started.
TEST_F(GameRoadTest, TheTutorialIsPlayedThroughToTheSecondContract) {
    startProgram();
    ASSERT_TRUE(waitForTop<game::GameScreen>(3));
    ASSERT_TRUE(stepUntil([&] { return player() != nullptr; }, 2));
    step(60);
    EXPECT_FALSE(playerHasControl()) << "the first mission opens with the fly-over";

    for (int32_t floor = 0; floor < 2; ++floor) {
        // Control comes back once the fly-over and any kill-cam shot have handed the main camera back.
        ASSERT_TRUE(stepUntil([&] { return playerHasControl() && field()->state->floor == floor && eng::Camera::main(); }, 40))
            << floor;
        auto* follow = eng::Camera::main()->getComponent<game::CameraFollow>();
        EXPECT_EQ(follow->target.get(), &player()->transform()) << "the camera follows the player";
        EXPECT_GT(walk({0, 1}, 1.5f), 0.5f) << "the axes walk the player on floor " << floor;
        // The ride out of the floor, as the exit elevator's end does.
        pressKey(eng::KeyCode::F);
        if (floor == 0) {
            ASSERT_TRUE(waitForTop<game::LiftGameScreen>(2));
            ASSERT_TRUE(waitForTop<game::GameScreen>(10)) << "the lift closes by itself";
        }
    }
    EXPECT_TRUE(log->contains("Game Complete!"));
    auto* game = game::GameScreen::active.get();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isSuccessFinished);

    ASSERT_TRUE(waitForTop<game::FinalScreen>(5));
    ASSERT_TRUE(stepUntil([&] { return !topAs<game::FinalScreen>()->IsAppearing(); }, 2));
    topAs<game::FinalScreen>()->OnBackLobbyButton();
    ASSERT_TRUE(waitForTop<game::LobbyScreen>(5));
    // The lobby settles the run (any pay on loot-show screens over it, each closed once it allows).
    float quiet = 0;
    ASSERT_TRUE(stepUntil([&] {
        if (auto* show = topAs<game::LootShowScreen>()) {
            quiet = 0;
            if (show != lastShow.get() && show->CheckCloseIsAvailable()) {
                lastShow = eng::Handle<game::LootShowScreen>(*show);
                show->OnBackButton();
            }
            return false;
        }
        quiet += topAs<game::LobbyScreen>() ? kFrame : 0;
        return !game::GameSaves::Data()->contractRunned && quiet > 2;
    }, 60)) << "the lobby settles the run";

    // The lobby's start leads to the pre-game screen, whose start begins the next contract.
    topAs<game::LobbyScreen>()->OnStartButton();
    ASSERT_TRUE(waitForTop<game::PreGameScreen>(5));
    ASSERT_TRUE(stepUntil([&] { return !topAs<game::PreGameScreen>()->IsAppearing(); }, 2));
    topAs<game::PreGameScreen>()->OnStartButton();
    ASSERT_TRUE(waitForTop<game::GameScreen>(5));
    ASSERT_TRUE(stepUntil([&] { return player() != nullptr; }, 2));
    EXPECT_GT(field()->state->contract()->index, 0) << "a second contract runs";
    EXPECT_TRUE(game::GameSaves::Data()->contractRunned);
}
