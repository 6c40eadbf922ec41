// The scene-root layer: its fader covers each move in unscaled time, the moves pop every screen
// and push the next, the cover lifts only once that screen has appeared, and a move that fails
// lifts the cover again.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ScreenFixtures.h"
#include "game/ui/IScreenSounds.h"

using namespace game;
using namespace screenstest;

namespace {

// Runs the layer's fades on real frames and reads the fader's alpha at chosen moments.
// makeLayered() builds the scene, and each test then starts a move or a bare FadeWithAction and
// steps the clock past one phase at a time. A fade takes 0.3 s to cover, runs its action at full
// cover and takes 0.3 s to lift. A waiting fade stays covered in between, counted by
// WaitingFades(), until a screen reports that it has appeared. The step lengths sit just before or
// after these limits, so a changed duration breaks several tests at once.
class BasicLayerTest : public LayerFixture {};

// A screen report that is not a real screen.
class ReportingScreen : public IBasicScr {
public:
    // Flipped between two reports of the same object, so the answer of IsAppearing() is the one
    // thing that differs.
    bool appearing = false;
    bool Visible() const override { return true; }
    void SetVisible(bool) override {}
    bool IsAppearing() const override { return appearing; }
    bool CoverScreenUnder() const override { return false; }
};

TEST_F(BasicLayerTest, GoingToTheGamePopsEveryScreenPushesItAndLiftsTheCoverOnceItAppeared) {
    SimpleNavigation& nav = makeLayered();
    // Handles, not raw pointers: they turn false once the screen is destroyed, which is how the
    // pops are observed below.
    eng::Handle<uiframetest::CardScreen> a(*push<uiframetest::CardScreen>(nav));
    eng::Handle<uiframetest::CoverScreen> c(*push<uiframetest::CoverScreen>(nav));
    seconds(0.5f);
    eng::Time::setTimeScale(0.0f);  // a stopped game still moves
    auto game = std::make_shared<GameContext>();

    layer->GoToGame(game);
    EXPECT_TRUE(faderOn());
    seconds(0.15f);
    EXPECT_NEAR(alpha(), 0.75f, 0.05f);  // half way, eased
    EXPECT_EQ(nav.NavigationStack().size(), 2u);  // nothing popped while covering
    // 0.15 + 0.16 = 0.31 s, just past the 0.3 s the cover takes.
    seconds(0.16f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    // Two close animations of 0.25 s, one after the other, then the push.
    seconds(0.3f);
    // The top screen goes first: at about 0.61 s the later push has closed (0.3 + 0.25 = 0.55 s)
    // while the earlier one is still closing, until about 0.8 s.
    EXPECT_FALSE(c);
    EXPECT_TRUE(a);
    seconds(0.3f);
    EXPECT_FALSE(a);
    ASSERT_EQ(screens->gamePushes, 1);
    auto* pushed = dynamic_cast<GameCard*>(nav.LastScreen());
    ASSERT_NE(pushed, nullptr);
    EXPECT_EQ(pushed->Model(), game);
    EXPECT_EQ(nav.NavigationStack().size(), 1u);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);  // still appearing: the cover stays

    seconds(0.35f);  // appeared; the lift has begun
    EXPECT_FALSE(pushed->IsAppearing());
    EXPECT_LT(alpha(), 1.0f);
    seconds(0.35f);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_FALSE(faderOn());
    EXPECT_EQ(layer->WaitingFades(), 0u);
    EXPECT_EQ(log->count(eng::LogLevel::Error), 0u);
}

TEST_F(BasicLayerTest, GoingToTheLobbyReusesItsMoveAndEndsUncovered) {
    SimpleNavigation& nav = makeLayered();
    // The second round starts with the first round's lobby on the stack. It must be popped and
    // replaced, so the stack stays at one screen while the push count reaches two.
    for (int round = 0; round < 2; ++round) {
        layer->ToLobby();
        seconds(2.0f);
        ASSERT_NE(dynamic_cast<LobbyCard*>(nav.LastScreen()), nullptr);
        EXPECT_EQ(nav.NavigationStack().size(), 1u);
        EXPECT_FALSE(faderOn());
    }
    EXPECT_EQ(screens->lobbyPushes, 2);
}

// The parameter is the time scale. With false as the second argument the cover lifts right after
// the action, with no screen to wait for.
class NoWaitFadeTest : public LayerFixture, public ::testing::WithParamInterface<float> {};

TEST_P(NoWaitFadeTest, RunsItsActionAtTheMidpointWhateverTheTimeScale) {
    makeLayered();
    eng::Time::setTimeScale(GetParam());
    layer->_fader->alpha = 0.7f;  // the start is forced to 0
    int ran = 0;
    float alphaAtAction = 0;
    layer->FadeWithAction(
        [&] {
            ++ran;
            // Taken inside the action, because the lift is already under way when the test next
            // looks.
            alphaAtAction = alpha();
        },
        false);
    // One short frame in, a fade that had gone on from 0.7 would still be far above 0.1.
    frames(1, 0.01f);
    EXPECT_LT(alpha(), 0.1f);
    // 0.01 + 0.28 = 0.29 s is just short of full cover, and the next 0.03 s crosses it.
    seconds(0.28f);
    EXPECT_EQ(ran, 0);
    seconds(0.03f);
    EXPECT_EQ(ran, 1);
    EXPECT_FLOAT_EQ(alphaAtAction, 1.0f);
    seconds(0.3f);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_FALSE(faderOn());
    EXPECT_EQ(ran, 1);
}

// If the fade used scaled time, 0.32 s at scale 0.1 would count as 0.032 s and at scale 0 as
// nothing, so the action would not have run.
INSTANTIATE_TEST_SUITE_P(TimeScales, NoWaitFadeTest, ::testing::Values(1.0f, 0.1f, 0.0f));

TEST_F(BasicLayerTest, AWaitingFadeIgnoresScreensStillAppearingAndLiftsOnTheFirstThatHasAppeared) {
    makeLayered();
    eng::Time::setTimeScale(0.1f);
    int ran = 0;
    layer->FadeWithAction([&] { ++ran; }, true);
    seconds(0.31f);
    EXPECT_EQ(ran, 1);
    ReportingScreen report;
    report.appearing = true;
    // A report from a screen that is still appearing must not use up the wait, or the player would
    // see the screen half shown.
    IBasicScr::Internal_OnPageAppearedInvoke(report);
    seconds(1.0f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_EQ(layer->WaitingFades(), 1u);

    report.appearing = false;
    IBasicScr::Internal_OnPageAppearedInvoke(report);
    // The wait ends inside the report itself, before any frame is stepped; only the lift needs
    // time.
    EXPECT_EQ(layer->WaitingFades(), 0u);
    seconds(0.15f);
    EXPECT_NEAR(alpha(), 0.25f, 0.05f);  // the default ease is not linear
    seconds(0.16f);
    EXPECT_FALSE(faderOn());
}

TEST_F(BasicLayerTest, AFadeDuringAnotherRestartsFromZeroAndTheFirstActionIsDropped) {
    makeLayered();
    int first = 0, second = 0;
    layer->FadeWithAction([&] { ++first; }, false);
    seconds(0.2f);
    EXPECT_GT(alpha(), 0.5f);
    // Replaces the running fade before its midpoint at 0.3 s, so the first action has not run yet
    // and never will.
    layer->FadeWithAction([&] { ++second; }, false);
    frames(1, 0.01f);
    EXPECT_LT(alpha(), 0.1f);
    seconds(1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(faderOn());
}

TEST_F(BasicLayerTest, WithoutAFaderTheActionRunsAtOnce) {
    makeLayered({.fader = false});
    int ran = 0;
    layer->FadeWithAction([&] { ++ran; }, true);
    // Checked without stepping a frame: the action runs inside the call, and no wait is recorded
    // although one was asked for.
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(layer->WaitingFades(), 0u);
    layer->FadeWithAction(nullptr, true);  // nothing to run, nothing to fade
}

TEST_F(BasicLayerTest, AMoveThatPushesNothingOrThrowsLogsAnErrorAndLiftsTheCover) {
    SimpleNavigation& nav = makeLayered();
    layer->screens = nullptr;  // no one provides the screens
    push<uiframetest::CardScreen>(nav);
    layer->GoToGame(std::make_shared<GameContext>());
    seconds(1.0f);
    EXPECT_TRUE(log->contains("Screen move failed: no screen was pushed"));
    EXPECT_TRUE(nav.NavigationStack().empty());
    // No screen will ever report here, so the failed move has to end its own wait; otherwise the
    // cover would stay up for good.
    EXPECT_EQ(layer->WaitingFades(), 0u);
    seconds(0.3f);
    EXPECT_FALSE(faderOn());

    layer->FadeWithAction([] { throw std::runtime_error("broken move"); }, true);
    // Enough for the 0.3 s cover, the throw at the midpoint and the 0.3 s lift.
    seconds(0.65f);
    EXPECT_TRUE(log->contains("Screen move failed: std::runtime_error: broken move"));
    EXPECT_EQ(layer->WaitingFades(), 0u);
    EXPECT_FALSE(faderOn());
}

TEST_F(BasicLayerTest, TheRootCanvasTakesTheMainCameraAndTheReferenceResolution) {
    SimpleNavigation& nav = makeLayered();
    auto* root = nav.getComponent<eng::Canvas>();
    EXPECT_EQ(layer->RootCanvas(), root);
    EXPECT_EQ(root->worldCamera.get(), camera.get());
    EXPECT_EQ(nav.getComponent<eng::CanvasScaler>()->referenceResolution, glm::vec2(1125.0f, 2200.0f));
}

TEST_F(BasicLayerTest, ARootCanvasWithACameraKeepsItsSettings) {
    // The root canvas already has a camera, so neither the camera nor the scaler's resolution may
    // be replaced.
    SimpleNavigation& nav = makeLayered({.cameraOnRoot = true});
    auto* root = nav.getComponent<eng::Canvas>();
    EXPECT_NE(root->worldCamera.get(), camera.get());
    EXPECT_EQ(nav.getComponent<eng::CanvasScaler>()->referenceResolution, glm::vec2(1080.0f, 1920.0f));
}

class RecordingSounds : public IScreenSounds {
public:
    void PlayOnce(const std::string& key) override { played.push_back(key); }
    std::vector<std::string> played;
};

TEST_F(BasicLayerTest, ClickAndTouchPlayTheirSoundsWhenSet) {
    makeLayered();
    auto sounds = std::make_shared<RecordingSounds>();
    IScreenSounds::Register(sounds);
    BasicLayer::PlayClick();
    layer->PlayTouch();
    // With an empty key the next click plays nothing, which is why two sounds are expected from
    // three calls.
    layer->_buttonClick.clear();
    layer->PlayClickButton();
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"click", "touch"}));
}

} // namespace
