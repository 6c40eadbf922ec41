// Basic screens: the opening and its locked appear phase, hiding of covered screens, lock handles,
// screens without an appear phase or animator, close animations that never report their end, and
// screens missing their canvas or raycaster.
#include <gtest/gtest.h>

#include "UiScreenFixtures.h"
#include "engine/ui/Screen.h"

using namespace game;
using namespace uiframetest;

namespace {

// Basic screens are pushed onto a navigation stack built from templates, and the tests step frames
// and read locks, visibility, animator state and the log. A push does its first work at once, so
// several checks come before any frame. The usual appear phase takes 0.3 s of real time, which is
// why 20 frames of 0.02 s, 0.4 s in all, are run to get past it. Pushed screens are held in
// handles, which turn false once the screen is destroyed. The two parameterised fixtures repeat
// one scenario over a table of cases.
class UiScreenTest : public NavFixture {};

TEST_F(UiScreenTest, AScreenOpensWithTheTriggerALockedAppearPhaseAndThenTheReport) {
    SimpleNavigation& nav = makeNavigation({&screenTemplate<CardScreen>("A").object()});
    std::vector<IBasicScr*> appeared;
    // The event is shared by all screens and passes the one that appeared, so the listener can
    // record which it was.
    IBasicScr::OnPageAppeared().add([&](IBasicScr& s) { appeared.push_back(&s); });

    eng::Handle<CardScreen> a(*push<CardScreen>(nav, "x"));
    EXPECT_TRUE(a->IsAppearing());
    EXPECT_TRUE(a->Lock());
    EXPECT_FALSE(a->_raycaster->enabled());
    EXPECT_EQ(a->refreshes, 1);  // drawn from its model before it shows
    EXPECT_TRUE(a->object().activeSelf());
    // The trigger set by the push takes effect when the animator updates, so the state is read
    // after a frame.
    frames(1, 0.1f);
    EXPECT_EQ(a->getComponent<eng::Animator>()->currentStateName(0), "Opening");
    frames(1, 0.1f);
    EXPECT_TRUE(appeared.empty());
    EXPECT_TRUE(a->Lock());
    frames(2, 0.1f);  // 0.3 s of real time have passed
    // Comparing the whole vector also proves that the report came only once.
    EXPECT_EQ(appeared, (std::vector<IBasicScr*>{a.get()}));
    EXPECT_FALSE(a->IsAppearing());
    EXPECT_FALSE(a->Lock());
    EXPECT_TRUE(a->_raycaster->enabled());
}

TEST_F(UiScreenTest, TheAppearPhaseRunsOnRealTime) {
    SimpleNavigation& nav = makeNavigation({&screenTemplate<CardScreen>("A").object()});
    // With scaled time standing still, only unscaled time can bring the appear phase to its end.
    eng::Time::setTimeScale(0.0f);
    eng::Handle<CardScreen> a(*push<CardScreen>(nav));
    frames(20, 0.02f);
    EXPECT_FALSE(a->IsAppearing());
    EXPECT_FALSE(a->Lock());
}

// The first two fields are the cover flags given to the templates, the last two the visibility
// expected once the top screen has appeared.
struct CoverCase {
    bool middleCovers;
    bool topCovers;
    bool bottomShownAfterTop;
    bool middleShownAfterTop;
};

std::ostream& operator<<(std::ostream& os, const CoverCase& c) {
    return os << "middle covers " << c.middleCovers << ", top covers " << c.topCovers;
}

class UiCoverTest : public NavFixture, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(UiCoverTest, ScreensUnderACoveringScreenHideOnceItAppearedAndShowWhenItGoes) {
    const CoverCase c = GetParam();
    SimpleNavigation& nav = makeNavigation({&screenTemplate<CardScreen>("Bottom").object(),
                                            &screenTemplate<CoverScreen>("Middle", c.middleCovers).object(),
                                            &screenTemplate<CardScreenChild>("Top", c.topCovers).object()});
    // Each push is followed by enough frames to finish appearing, because covering takes effect
    // only then.
    eng::Handle<CardScreen> bottom(*push<CardScreen>(nav));
    frames(20, 0.02f);
    eng::Handle<CoverScreen> middle(*push<CoverScreen>(nav));
    frames(20, 0.02f);
    EXPECT_EQ(bottom->Visible(), !c.middleCovers);
    eng::Handle<CardScreenChild> top(*push<CardScreenChild>(nav));
    frames(10, 0.02f);  // appearing: what was shown stays shown
    EXPECT_EQ(bottom->Visible(), !c.middleCovers);
    EXPECT_TRUE(middle->Visible());
    // Together with the ten frames before, 0.4 s have passed and the top screen has appeared.
    frames(10, 0.02f);
    EXPECT_EQ(bottom->Visible(), c.bottomShownAfterTop);
    EXPECT_EQ(middle->Visible(), c.middleShownAfterTop);
    EXPECT_TRUE(top->Visible());

    // Popped without the close animation, so the screens below are updated before the call returns
    // and no frame is needed. The returned task is dropped on purpose.
    static_cast<void>(nav.PopLast(false));
    EXPECT_TRUE(middle->Visible());
    // The bottom screen goes back to what the middle one dictates. It is not simply shown because
    // the top one left.
    EXPECT_EQ(bottom->Visible(), !c.middleCovers);
}

// The third case shows that covering reaches through the stack: the middle screen covers nothing,
// yet the top one hides both. In the second, the bottom stays hidden because of the middle
// although the top covers nothing.
INSTANTIATE_TEST_SUITE_P(Covers, UiCoverTest,
                         ::testing::Values(CoverCase{false, false, true, true}, CoverCase{true, false, false, true},
                                           CoverCase{false, true, false, false}, CoverCase{true, true, false, false}));

TEST_F(UiScreenTest, InputReturnsOnlyWhenEveryLockIsReleased) {
    // An instant screen starts with no lock of its own, so the locks taken below are the only ones
    // counted.
    SimpleNavigation& nav = makeNavigation({&screenTemplate<InstantScreen>("A").object()});
    eng::Handle<InstantScreen> a(*push<InstantScreen>(nav));
    int ended = 0;
    // Two locks bring the level to 2. Disposing the first handle twice must lower it to 1, not 0,
    // and run its callback once.
    auto first = a->LockProccess([&] { ++ended; });
    auto second = a->LockProccess();
    first->Dispose();
    first->Dispose();  // a second release unlocks nothing more
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(a->_raycaster->enabled());
    second->Dispose();
    EXPECT_TRUE(a->_raycaster->enabled());
    a->SetLock(false);  // never below zero
    // If the release before had taken the level to -1, this lock would only bring it back to 0 and
    // input would stay on.
    a->SetLock(true);
    EXPECT_FALSE(a->_raycaster->enabled());
}

TEST_F(UiScreenTest, WithoutAnAppearPhaseTheReportFollowsAtOnceAndNothingLocks) {
    SimpleNavigation& nav = makeNavigation({&screenTemplate<InstantScreen>("A").object()});
    int appeared = 0;
    // The listener has to be added before the push, because the report comes during that call.
    IBasicScr::OnPageAppeared().add([&](IBasicScr&) { ++appeared; });
    eng::Handle<InstantScreen> a(*push<InstantScreen>(nav));
    EXPECT_EQ(appeared, 1);
    EXPECT_FALSE(a->IsAppearing());
    EXPECT_EQ(a->LockingLevel(), 0);
}

TEST_F(UiScreenTest, AScreenWithoutAnimatorClosesAtOnce) {
    auto& t = screenTemplate<CardScreen>("A");
    // Set on the template before the push, so the copy is pushed with the flag. The second
    // template covers the other case, having no animator at all.
    t.ignoreAnimator = true;
    SimpleNavigation& nav = makeNavigation({&t.object(), &screenTemplate<InstantScreen>("Plain", false, "").object()});
    push<CardScreen>(nav);
    // The pop asks for the close animation, yet its task is already done without a frame being
    // run.
    EXPECT_TRUE(nav.PopLast(true).done());
    push<InstantScreen>(nav);
    EXPECT_TRUE(nav.PopLast(true).done());
}

// One close that yields no end report: the controller of the popped screen, the wait expected and
// the time scale during it.
struct SilentCase {
    const char* controller;
    float endsAfter;  // seconds of real time
    float timeScale;  // while closing
};

std::ostream& operator<<(std::ostream& os, const SilentCase& c) {
    return os << "controller '" << c.controller << "' at time scale " << c.timeScale;
}

class UiSilentCloseTest : public NavFixture, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(UiSilentCloseTest, ACloseClipThatNeverReportsEndsAfterItsLengthWithAWarning) {
    const SilentCase c = GetParam();
    SimpleNavigation& nav = makeNavigation(
        {&screenTemplate<CardScreen>("A").object(), &screenTemplate<CoverScreen>("Silent", false, c.controller).object()});
    // A second screen lies below so that something remains to become the last one after the pop.
    eng::Handle<CardScreen> a(*push<CardScreen>(nav));
    eng::Handle<CoverScreen> silent(*push<CoverScreen>(nav));
    // The appear phase is finished before the time scale changes, so only the close runs under it.
    frames(20, 0.02f);
    eng::Time::setTimeScale(c.timeScale);
    eng::Task<void> pop = nav.PopLast(true);
    // Stops five frames early: for 0.5 s that is 25 - 5 = 20 frames, or 0.4 s, and the pop is
    // still waiting. The ten frames that follow reach 0.6 s, past the end. The margin also absorbs
    // rounding in the division.
    frames(static_cast<int>(c.endsAfter / 0.02f) - 5, 0.02f);
    EXPECT_FALSE(pop.done());
    EXPECT_TRUE(silent);
    frames(10, 0.02f);
    EXPECT_TRUE(pop.done());
    EXPECT_FALSE(silent);
    EXPECT_TRUE(a->IsLastScreen().Value());
    // Exactly one warning, carrying the name of the pushed copy and not that of the template.
    EXPECT_EQ(log->count(eng::LogLevel::Warning, "Screen 'Silent(Clone)': the close animation did not report its end"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Clips, UiSilentCloseTest,
                         ::testing::Values(SilentCase{"SilentClose", 0.5f, 1.0f},  // the clip's length
                                           SilentCase{"-", 2.0f, 1.0f},            // no clip known
                                           // a paused game still completes the pop
                                           SilentCase{"SilentClose", 0.5f, 0.0f}, SilentCase{"-", 2.0f, 0.0f}));

TEST_F(UiScreenTest, AScreenWithoutCanvasFailsItsShowWithAnError) {
    // The root gets no canvas either, so the screen cannot find one on a parent.
    SimpleNavigation& nav =
        makeNavigation({&screenTemplate<CardScreen>("Bare", false, "", Parts{false, false}).object()}, false);
    int appeared = 0;
    IBasicScr::OnPageAppeared().add([&](IBasicScr&) { ++appeared; });
    eng::Handle<CardScreen> s(*push<CardScreen>(nav));
    frames(30);
    // The failure ends up in the log and does not escape from the push, and the screen still stays
    // on the stack.
    EXPECT_EQ(log->count(eng::LogLevel::Error, "MissingReference"), 1u);
    EXPECT_EQ(appeared, 0);
    EXPECT_EQ(nav.NavigationStack().size(), 1u);
}

TEST_F(UiScreenTest, AScreenWithoutRaycasterSkipsItsAppearStep) {
    SimpleNavigation& nav = makeNavigation({&screenTemplate<CardScreen>("NoRay", false, "", Parts{true, false}).object()});
    int appeared = 0;
    IBasicScr::OnPageAppeared().add([&](IBasicScr&) { ++appeared; });
    eng::Handle<CardScreen> s(*push<CardScreen>(nav));
    frames(30);
    EXPECT_EQ(appeared, 0);
    // The end of the phase belongs to the skipped step, so after 30 frames the screen still counts
    // as appearing.
    EXPECT_TRUE(s->IsAppearing());
}

TEST_F(UiScreenTest, TheSafeAreaPanelRefitsWhenTheScreenChangesSize) {
    auto& t = screenTemplate<CardScreen>("A");
    eng::Object& panel = eng::Scene::instance().createTemplate("Panel");
    panel.setParent(&t.object(), false);
    auto& rect = panel.addComponent<eng::RectTransform>();
    // The handle is set on the template and points at the template's panel. In the pushed copy it
    // must point at the copy's own panel, which the check against child(0) confirms.
    t._safeArea._panel = eng::Handle<eng::RectTransform>(rect);
    SimpleNavigation& nav = makeNavigation({&t.object()});
    eng::Handle<CardScreen> a(*push<CardScreen>(nav));
    frames(1);
    eng::Screen::setSize(1000, 2000);
    frames(1);
    const eng::RectTransform& fitted = *a->_safeArea._panel;
    EXPECT_EQ(&fitted.object(), &a->object().child(0));
    EXPECT_EQ(fitted.anchorMin(), glm::vec2(0, 0));
    EXPECT_FLOAT_EQ(fitted.anchorMax().x, 1.0f);
    // The new height is 2000 and the top 72 pixels stay out: 1928 / 2000 = 0.964.
    EXPECT_FLOAT_EQ(fitted.anchorMax().y, 1928.0f / 2000.0f);
}

} // namespace
