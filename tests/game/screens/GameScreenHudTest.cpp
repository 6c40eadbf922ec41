// The in-game HUD: goal arrows clamped to the screen edges (and the exit lift's arrow over it while
// on screen), the goal hints' cards and keys, and the first-time drop card.
#include <gtest/gtest.h>

#include "engine/math/Vectors.h"
#include "engine/ui/Screen.h"
#include "game/field/DropData.h"
#include "game/level/CinematicController.h"
#include "game/mission/GameSaves.h"
#include "game/screens/GameArrows.h"
#include "game/screens/GameScreenFixture.h"

using namespace game;

namespace {

// One row for the clamp test. The point is in screen pixels, with its depth in z, and the fields
// after it are the expected result on a screen of 1125 by 2200. The name becomes the suffix of the
// test's name, so it must be unique and hold only letters, digits and underscores.
struct ClampCase {
    const char* name;
    glm::vec3 point;
    glm::vec2 clamped;
    bool onScreen;
    glm::vec3 direction;
};

class GameArrowsClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(GameArrowsClampTest, ClampsToTheMarginsAndPointsFromTheCentre) {
    const ClampCase& c = GetParam();
    // On this size the centre is (562.5, 1100) and the allowed area runs from 46.875 to 1078.125
    // across and from 187.5 to 2012.5 up. The point "right" at x 3000 is cut to 1078.125 and keeps
    // its y of 1100.
    const auto placed = GameArrows::Clamp(c.point, {1125, 2200});
    EXPECT_FLOAT_EQ(placed.clamped.x, c.clamped.x);
    EXPECT_FLOAT_EQ(placed.clamped.y, c.clamped.y);
    EXPECT_EQ(placed.onScreen, c.onScreen);
    // The direction is the unit vector from the centre to the clamped point, not to the goal
    // itself. For "belowLeft" that is about (-0.49, -0.87), while the unclamped point would give
    // (-0.43, -0.90). At the exact centre it has to be zero and not NaN, which would fail the
    // comparison.
    EXPECT_NEAR(placed.direction.x, c.direction.x, 1e-5f);
    EXPECT_NEAR(placed.direction.y, c.direction.y, 1e-5f);
    EXPECT_EQ(placed.direction.z, 0.0f);
}

// Margins: 1125 / 24 = 46.875 at the sides, 1125 / 6 = 187.5 at top and bottom.
INSTANTIATE_TEST_SUITE_P(
    Points, GameArrowsClampTest,
    ::testing::Values(ClampCase{"centre", {562.5f, 1100, 4}, {562.5f, 1100}, true, {0, 0, 0}},
                      ClampCase{"right", {3000, 1100, 4}, {1078.125f, 1100}, false, {1, 0, 0}},
                      ClampCase{"above", {562.5f, 2100, 4}, {562.5f, 2012.5f}, false, {0, 1, 0}},
                      ClampCase{"belowLeft", {-400, -900, 4}, {46.875f, 187.5f}, false,
                                eng::normalized(glm::vec3(46.875f - 562.5f, 187.5f - 1100, 0))},
                      ClampCase{"onTheMargin", {46.875f, 187.5f, 4}, {46.875f, 187.5f}, true,
                                eng::normalized(glm::vec3(46.875f - 562.5f, 187.5f - 1100, 0))}),
    [](const auto& info) { return std::string(info.param.name); });

class GameScreenHudTest : public gametest::GameScreenTest {
protected:
    // Finds an arrow by the identity of the transform it follows, which the view's model carries
    // in its Value. The result is null when no arrow points at the marker, and the tests use that
    // to show that a goal has none.
    SimpleItemView* arrowFor(const GameScreen& screen, const IGoalMarker& marker) {
        const auto* c = dynamic_cast<const eng::Component*>(&marker);
        for (SimpleItemView* view : screen.goalsPanel.Views()) {
            // The pointer form of any_cast gives null for a Value of another type, so such a view
            // is passed over instead of throwing.
            const auto* target = std::any_cast<eng::Handle<eng::Transform>>(&view->Model()->Value);
            if (target && target->get() == &c->transform()) return view;
        }
        return nullptr;
    }
    // Moves the marker to the world point that the camera projects onto the pixel, at a depth of
    // 10. The arrow follows on a later frame, so each caller runs one before it reads the arrow.
    void placeOnScreen(IGoalMarker& marker, glm::vec2 at) {
        auto& t = dynamic_cast<eng::Component&>(marker).transform();
        t.setPosition(camera->screenToWorldPoint(glm::vec3(at, 10)));
    }
    IGoalMarker* elevatorGoal() {
        for (auto* m : markersUnderField())
            if (m->Goal().floorGoal && m->Goal().floorGoal->target == TargetType::ElevatorOpen) return m;
        return nullptr;
    }
    static glm::vec2 local(const SimpleItemView& v) { return glm::vec2(v.transform().localPosition()); }
    // Where the arrow points, read as its rotated y axis: (1, 0, 0) is right and (0, -1, 0) is
    // down.
    static glm::vec3 up(const SimpleItemView& v) { return v.transform().rotation() * glm::vec3(0, 1, 0); }
};

TEST_F(GameScreenHudTest, AnOffScreenGoalsArrowSitsOnTheEdgeAndPointsAtIt) {
    GameScreen* screen = play(context());
    auto goals = floorGoals();
    ASSERT_EQ(goals.size(), 1u);
    SimpleItemView* arrow = arrowFor(*screen, *goals[0]);
    ASSERT_NE(arrow, nullptr);
    // An ordinary goal's arrow carries 0 here, the exit lift's carries 1.
    EXPECT_EQ(arrow->Model()->IntValue, 0);
    EXPECT_TRUE(arrow->Model()->IsActive);

    // x 3000 is past the right margin, so the arrow stops at 1078.125, which is 515.625 from the
    // centre in the panel's space. y is the middle of the screen and becomes 0.
    placeOnScreen(*goals[0], {3000, 1100});
    frames(1);
    // The panel fills the overlay screen, so its local space is the screen's around the centre.
    EXPECT_NEAR(local(*arrow).x, 1078.125f - 562.5f, 0.01f);
    EXPECT_NEAR(local(*arrow).y, 0.0f, 0.01f);
    EXPECT_TRUE(arrow->stateProgress.Value());
    EXPECT_NEAR(up(*arrow).x, 1.0f, 1e-4f);

    // This pixel lies inside the margins, so the arrow sits right on the goal at (-162.5, 400) and
    // leaves its off-screen state.
    placeOnScreen(*goals[0], {400, 1500});
    frames(1);
    EXPECT_NEAR(local(*arrow).x, 400 - 562.5f, 0.01f);
    EXPECT_NEAR(local(*arrow).y, 400.0f, 0.01f);
    EXPECT_FALSE(arrow->stateProgress.Value());
}

TEST_F(GameScreenHudTest, TheExitLiftsArrowFloatsOverItAndHidesWhileItIsUsed) {
    GameScreen* screen = play(context(4, 2, "computer"));
    IGoalMarker* lift = elevatorGoal();
    ASSERT_NE(lift, nullptr);
    SimpleItemView* arrow = arrowFor(*screen, *lift);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->Model()->IntValue, 1);

    placeOnScreen(*lift, {500, 900});
    frames(1);
    EXPECT_NEAR(local(*arrow).x, 500 - 562.5f, 0.01f);
    // On screen the lift's arrow floats 150 above the lift: 900 - 1100 + 150 = -50. It points
    // straight down at the lift, whatever the direction from the centre.
    EXPECT_NEAR(local(*arrow).y, 900 - 1100 + 150.0f, 0.01f);
    EXPECT_NEAR(up(*arrow).y, -1.0f, 1e-4f);
    EXPECT_TRUE(arrow->object().activeSelf());
    // The flag is set on the record directly, with no call on the marker, so the arrow has to read
    // the record again on the next frame to disappear.
    lift->Goal().isUsageProccess = true;
    frames(1);
    EXPECT_FALSE(arrow->object().activeSelf());

    // Being in use hides the arrow only while the lift is on screen. Out of view it returns to the
    // edge like any other: x 500 is within the margins and stays, y -2000 is cut to 187.5, and the
    // arrow points away from the centre again.
    placeOnScreen(*lift, {500, -2000});  // off screen again, still in use
    frames(1);
    EXPECT_TRUE(arrow->object().activeSelf());
    EXPECT_NEAR(local(*arrow).y, 187.5f - 1100, 0.01f);
    EXPECT_TRUE(arrow->stateProgress.Value());
    const glm::vec3 towards = eng::normalized(glm::vec3(500 - 562.5f, 187.5f - 1100, 0));
    EXPECT_NEAR(up(*arrow).x, towards.x, 1e-4f);
    EXPECT_NEAR(up(*arrow).y, towards.y, 1e-4f);
}

TEST_F(GameScreenHudTest, AKeyLyingOnTheFloorForALockedGoalGetsAnArrow) {
    GameScreen* screen = play(context());
    // The final floor with the safe whose keycard the boss carries.
    field->state->floor = 1;
    // The floor and the target key have to be in place before the restart, because the restart
    // builds the floor whose safe is looked for below.
    field->state->milestone->targetKey = "keycards";
    screen->OnRestartFloor();
    IGoalMarker* safe = nullptr;
    for (auto* m : markersUnderField())
        if (m->Goal().requiredItem) safe = m;
    ASSERT_NE(safe, nullptr);
    EXPECT_EQ(arrowFor(*screen, *safe), nullptr);  // locked: no arrow
    field->dropPrefab = eng::Handle<DropViewBase>(
        *eng::Assets::instance().findTemplate("DropView")->getComponent<DropViewBase>());
    // The pickup is made from the very config the safe asks for, so it matches the goal's
    // requirement by key and by identity.
    auto keycard = safe->Goal().requiredItem->config;
    auto* pickup = field->CreateDrop(std::make_shared<DropItem>(keycard, 1), {}, player().transform().position() + glm::vec3(3, 0, 3));
    field->CreateDrop(std::make_shared<DropItem>(drop("money"), 5), {}, player().transform().position() + glm::vec3(-3, 0, 3));
    ASSERT_NE(pickup, nullptr);
    screen->RefreshDrop();
    std::vector<std::string> toPickups;
    // The by-value any_cast throws on a Value of another type, so here every view in the panel has
    // to follow a transform. Collecting the images of all arrows on the pickup checks two things
    // at once: that there is exactly one, and that it shows the keycard's icon.
    for (SimpleItemView* view : screen->goalsPanel.Views())
        if (std::any_cast<eng::Handle<eng::Transform>>(view->Model()->Value).get() ==
            &dynamic_cast<eng::Component*>(pickup)->transform())
            toPickups.push_back(view->Model()->Image);
    EXPECT_EQ(toPickups, (std::vector<std::string>{keycard->icon}));
}

TEST_F(GameScreenHudTest, AnArrowWhoseGoalIsGoneIsReportedAndSkipped) {
    GameScreen* screen = play(context());
    auto goals = floorGoals();
    // The arrow has to exist first, or the message below would not show that it was the arrow that
    // lost its goal.
    ASSERT_NE(arrowFor(*screen, *goals[0]), nullptr);
    eng::destroy(dynamic_cast<eng::Component&>(*goals[0]).object());
    frames(2);
    EXPECT_TRUE(log->contains("GoalView is null or invalid."));
}

TEST_F(GameScreenHudTest, EachFloorGoalGetsOneHintKeyedWithItsMarkerCountSavedWithTheFloor) {
    // The first card has to stay up so that its model can be read. Closing is switched on again
    // further down to let the tour run to its end.
    closeHints = false;
    GameScreen* screen = play(context(4, 2, "computer"));
    const LevelFloorGoal* master = nullptr;
    for (auto* m : markersUnderField())
        if (m->Goal().floorGoal && m->Goal().floorGoal->isMasterGoal) master = m->Goal().floorGoal;
    ASSERT_NE(master, nullptr);
    // Three markers of the goal in all: the card's level is 2.
    while (true) {
        // The markers are counted afresh on each pass and one is added to the first enemy that has
        // none, so the result is three however many the floor started with. The goal's key then
        // ends in 2, one less than the count.
        size_t count = 0;
        for (auto* m : markersUnderField()) count += m->Goal().floorGoal == master;
        if (count >= 3) break;
        auto goal = std::make_shared<GoalItem>();
        goal->floorGoal = master;
        for (Unit& u : field->units())
            if (u.isEnemy() && !markers.GetGoal(u.object())) {
                markers.PushGoal(u, goal);
                break;
            }
    }
    screen->RefreshDrop();
    const std::string masterKey = "GoalItem_documents_2";
    // The order matters: the list of hints shown on the floor is compared with it element by
    // element, the master goal before the exit.
    const std::vector<std::string> keys{masterKey, "GoalItem_Leave"};

    // The card comes between 0.9 and 1.1 seconds after the refresh above. If the refresh in
    // between started the wait again, no card would be up at 1.1 seconds.
    seconds(0.9f);
    EXPECT_EQ(top<PresentationInGameScreen>(), nullptr);
    screen->RefreshDrop();  // the same goals again, as after a loot change: the tour keeps its time
    seconds(0.2f);
    auto* card = top<PresentationInGameScreen>();
    ASSERT_NE(card, nullptr);
    // The card does not record itself as seen. The keys stay with the floor and are saved only
    // when it is completed, as the checks at the end show.
    EXPECT_TRUE(card->Model()->nonMarkAsPresent);
    EXPECT_EQ(PresentationStatic::GetKeyWithLevel(*card->Model()->objectData, true), masterKey);

    closeHints = true;
    // Repeated refreshes while a card is up must not queue the same goals again, or the count
    // below would pass 2.
    for (int i = 0; i < 3; ++i) screen->RefreshDrop();
    seconds(2.0f * 3 + 4);
    EXPECT_EQ(hintCards, 2);  // one card per floor goal
    EXPECT_EQ(screen->presetedOnFloor, keys);
    for (const auto& key : keys) EXPECT_FALSE(PresentationScreen::IsWasPresent(key));

    field->OnFloorComplete();
    for (const auto& key : keys) EXPECT_TRUE(PresentationScreen::IsWasPresent(key));
}

TEST_F(GameScreenHudTest, AReplayedFloorShowsItsHintsAgainUntilTheFloorIsPassed) {
    GameScreen* screen = play(context(4, 2, "computer"));
    seconds(8);
    const int first = hintCards;
    EXPECT_EQ(first, 2);
    screen->OnRestartFloor();
    seconds(8);
    // The second run shows both hints again, 4 in all, since a restart forgets what was shown on
    // the floor and nothing was saved as seen.
    EXPECT_EQ(hintCards, 2 * first);
}

TEST_F(GameScreenHudTest, TwoNewDropsAtOnceGiveOneCardAndTheSecondKindOneLater) {
    GameScreen* screen = play(context());
    seconds(5);  // past the floor's hints
    hintCards = 0;
    closeHints = false;
    // Only the first of these calls gets a card. The one for the case comes while that card is
    // pending and is let go without being marked as seen, which is why the same kind can still get
    // its card at the end.
    screen->OnPlayerDropCollected(DropItem(drop("documents"), 1));
    screen->OnPlayerDropCollected(DropItem(drop("case"), 1));
    screen->OnPlayerDropCollected(DropItem(drop("keycard"), 1));  // not presentable
    seconds(0.6f);
    auto* card = top<PresentationScreen>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Model()->objectData->GetKey(), "DropItem_documents");
    // A drop's card is saved as seen while it is still up, unlike a goal's hint.
    EXPECT_TRUE(PresentationScreen::IsWasPresent("DropItem_documents"));
    card->OnCloseButton();
    seconds(0.5f);
    // No card for the case follows the first one by itself; it takes another pickup of that kind.
    EXPECT_EQ(top<GameScreen>(), screen);

    screen->OnPlayerDropCollected(DropItem(drop("documents"), 1));  // seen already
    seconds(0.6f);
    EXPECT_EQ(top<GameScreen>(), screen);
    screen->OnPlayerDropCollected(DropItem(drop("case"), 1));
    seconds(0.6f);
    ASSERT_NE(top<PresentationScreen>(), nullptr);
    EXPECT_EQ(top<PresentationScreen>()->Model()->objectData->GetKey(), "DropItem_case");
}

TEST_F(GameScreenHudTest, ADropCardEndsTheKillCamAndSlowsTimeWhileItIsUp) {
    GameScreen* screen = play(context());
    seconds(5);  // past the floor's hints
    closeHints = false;
    auto& cinematic = eng::createObject("KillCam").addComponent<CinematicController>();
    cinematic.SetCinematicMode(true, false);
    ASSERT_TRUE(cinematic.isActive());

    screen->OnPlayerDropCollected(DropItem(drop("case"), 1));
    // The kill cam ends within the call itself, before any frame runs, while the card comes later.
    EXPECT_FALSE(cinematic.isActive());
    seconds(0.45f);
    // The card waits longer than 0.45 seconds, and time keeps its full speed until then.
    EXPECT_EQ(top<PresentationScreen>(), nullptr);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    seconds(1.2f);
    auto* card = top<PresentationScreen>();
    ASSERT_NE(card, nullptr);
    EXPECT_NEAR(eng::Time::timeScale(), 0.1f, 1e-4f);
    card->OnCloseButton();
    // Closing the card has to bring the time scale back from 0.1 to 1, or the mission would go on
    // in slow motion.
    seconds(3);
    EXPECT_EQ(top<GameScreen>(), screen);
    EXPECT_NEAR(eng::Time::timeScale(), 1.0f, 1e-4f);
}

} // namespace
