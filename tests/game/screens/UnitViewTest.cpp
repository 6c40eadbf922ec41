// The panel over a unit: its health bar shown once a guard is hurt, the level-ups counted one by
// one with their texts, the guard's alert state, the carried loot, and broken numbers kept on
// the bars.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/Text.h"
#include "game/level/UsageObject.h"
#include "game/screens/HitInfoView.h"
#include "game/units/BaseBehaviourState.h"
#include "WorldViewsFixture.h"

namespace {

using Mode = game::AIBehaviourState::AIMode;

// Reads the panels of the player and the guards on a built floor. The tests change a unit's stats,
// drops or state directly and then look at its panel, running frames only for what is animated.
class UnitViewTest : public screenstest::WorldViewsTest {
protected:
    // A guard without a marker; guards stay inactive, so that only the test drives their panels.
    game::Unit& guard() {
        for (game::Unit& u : field->units())
            if (u.isEnemy() && !markers.GetGoal(u.object())) return u;
        // Throwing lets guard return a reference; the exception fails the test that asked.
        throw std::logic_error("no guard");
    }
    // The bar is hidden through its canvas group's alpha, 0 or 1, so the object's active flag
    // would not tell.
    static float hpAlpha(game::UnitView& v) { return v.hpSliderCanvas->alpha; }
};

TEST_F(UnitViewTest, AGuardShowsItsHealthBarOnlyOnceHurtAndThePlayerAlways) {
    game::Unit& g = guard();
    game::UnitView& view = panel(g);
    EXPECT_FALSE(view.isPlayerState.Value());
    EXPECT_EQ(hpAlpha(view), 0.0f);
    // Health 100 fills the bar. Scaled by levelPower, the loss comes to 10 of those 100 and leaves
    // 0.9.
    g.stats->DecreaseHealth(10 * g.stats->levelPower);
    // No frame runs in between: the panel answers the change of health itself.
    EXPECT_EQ(hpAlpha(view), 1.0f);
    EXPECT_NEAR(view.hpSlider->Value(), 0.9f, 1e-4f);

    game::UnitView& mine = panel(player());
    EXPECT_TRUE(mine.isPlayerState.Value());
    EXPECT_EQ(hpAlpha(mine), 1.0f);
}

TEST_F(UnitViewTest, TwoLevelsGainedAtOnceShowLevelUpTwiceAndTheLevelCountsUp) {
    game::UnitView& view = panel(player());
    const int before = player().stats->level;
    EXPECT_EQ(view.levelText->text, std::to_string(before));
    auto& stats = *player().stats;
    // With a target T and C already earned, this adds 3T - C, for a total of 3T. The first level
    // costs T and the second 2T, so T = 100 and C = 0 need 300 and leave nothing over.
    stats.CheckExpAndUpgrade(stats.expTarget * 3 - stats.expCurrent, 0);  // two levels: the target doubles
    ASSERT_EQ(stats.level, before + 2);

    std::vector<float> shownAt;
    std::vector<std::string> levels{view.levelText->text};
    size_t seen = 0;
    ASSERT_TRUE(runUntil([&] {
        size_t n = 0;
        for (auto* t : live<game::HitInfoView>()) n += t->Model()->text == "<color=white>Level UP!</color>";
        // A time is noted only when more texts are alive than ever before. The second text is
        // therefore counted only if it appears while the first is still there; otherwise the run
        // times out.
        if (n > seen) shownAt.push_back(eng::Time::time());
        seen = std::max(seen, n);
        if (view.levelText->text != levels.back()) levels.push_back(view.levelText->text);
        // Both conditions are needed: the last fill can still be running when the second text
        // appears, and the level label may yet change.
        return !view.isLevelUpRunning() && shownAt.size() == 2;
    }, 3));
    ASSERT_EQ(shownAt.size(), 2u);
    // The second text waits for one whole fill of the bar; the tolerance allows for the frame
    // steps.
    EXPECT_NEAR(shownAt[1] - shownAt[0], game::UnitView::kLevelUpFillTime, 0.05f);
    // The stats jumped two levels at once, but the label has to pass through the level between.
    EXPECT_EQ(levels, (std::vector<std::string>{std::to_string(before), std::to_string(before + 1),
                                                std::to_string(before + 2)}));
    EXPECT_EQ(view.lastKnownLevel, before + 2);
}

TEST_F(UnitViewTest, TheAlertStateShowsItsSignAndRaisesTheGuardsMarker) {
    game::Unit& g = guard();
    game::UnitView& view = panel(g);
    auto goal = std::make_shared<game::GoalItem>();
    game::IGoalMarker* marker = markers.PushGoal(g, goal);
    // The marker interface offers no transform, so the marker is cast to the component behind it.
    auto& markerTransform = dynamic_cast<eng::Component*>(marker)->transform();
    struct Case {
        Mode mode;
        float height;
    };
    // The heights alternate 1, 0, 1, 0, so each mode has to move the marker and cannot pass on the
    // height the previous one left.
    for (const Case c : {Case{Mode::Attack, 1}, Case{Mode::Attention, 0}, Case{Mode::Follow, 1}, Case{Mode::Casual, 0}}) {
        view.RefreshAIState(static_cast<int>(c.mode));
        EXPECT_EQ(view.aiState.Value(), c.mode);
        // Checks every entry, not only the current one, so a sign left on from the mode before is
        // caught.
        for (const auto& entry : view.aiState.entries)
            for (const auto& o : entry.ShowObjects) EXPECT_EQ(o->activeSelf(), entry.Key == c.mode);
        // The signs switch at once, but the marker glides to its height over several frames.
        frames(20);
        EXPECT_NEAR(markerTransform.localPosition().y, c.height, 1e-3f);
    }
}

TEST_F(UnitViewTest, TheLootRowShowsCountsFromTwoAndThePlayerKeepsOnlyDropsThatStayDrops) {
    game::Unit& g = guard();
    g.AppendDrop(std::make_shared<game::DropItem>(kind("money"), 3));
    g.AppendDrop(std::make_shared<game::DropItem>(kind("keycard"), 1));
    auto rows = panel(g).lootItems.Views();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Model()->Image, kind("money")->icon);
    EXPECT_EQ(rows[0]->Model()->Content, "3");
    // A single item shows its icon with an empty text; 3 of a kind showed "3".
    EXPECT_EQ(rows[1]->Model()->Content, "");

    player().AppendDrop(std::make_shared<game::DropItem>(kind("money"), 2));  // the run's collection
    player().AppendDrop(std::make_shared<game::DropItem>(kind("keycard"), 2));
    player().AppendDrop(std::make_shared<game::DropItem>(nullptr, 1));  // a kind no record names: skipped
    rows = panel(player()).lootItems.Views();
    // Of three drops only the keycards get a row: money leaves the player's drops for the
    // collection, and the drop without a config is left out.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Model()->Image, kind("keycard")->icon);
    EXPECT_EQ(rows[0]->Model()->Content, "2");
}

TEST_F(UnitViewTest, BrokenNumbersKeepTheBarsInRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float health, expCurrent, expTarget;
        float hp, exp;
    };
    game::UnitView& view = panel(player());
    auto& stats = *player().stats;
    // Not-a-number gives an empty bar, infinity a full one and a negative value an empty one. A
    // target of 0 also gives 0, although 5 / 0 is infinite in floating point. The last case keeps
    // a sound value working beside a broken one: health 50 still gives 0.5.
    for (const Case c : {Case{nan, nan, 10, 0, 0}, Case{inf, 5, 0, 1, 0}, Case{-5, inf, 10, 0, 1}, Case{50, 5, nan, 0.5f, 0}}) {
        // The fields are written directly, past the stats' own methods, so the panel has to be
        // refreshed by hand.
        stats.health = c.health;
        stats.expCurrent = c.expCurrent;
        stats.expTarget = c.expTarget;
        view.Refresh();
        // A bar holding not-a-number fails here too, since no comparison with it is true.
        EXPECT_NEAR(view.hpSlider->Value(), c.hp, 1e-4f) << c.health;
        EXPECT_NEAR(view.expSliderImage->fillAmount(), c.exp, 1e-4f) << c.expCurrent << "/" << c.expTarget;
    }
}

} // namespace

namespace {

using Using = game::UnitView::UsingState;

// Adds the use of goal spots: a test picks a marker, puts the player on it and follows the panel's
// usage state.
class UnitViewUsageTest : public UnitViewTest {
protected:
    // Returns the first match in the field's order, or null when there is none, which callers must
    // check before use.
    game::IGoalMarker* first(const std::function<bool(game::IGoalMarker&)>& pick) {
        for (auto* m : markersUnderField())
            if (pick(*m)) return m;
        return nullptr;
    }
    // The player steps up to the marker's spot and starts using it.
    game::UsageObject& use(game::IGoalMarker& m) {
        eng::Object& carrier = m.GetOwnerObject()->targetObject();
        auto* usage = carrier.getComponentInChildren<game::UsageObject>(true);
        if (!usage) throw std::logic_error("the carrier has no spot");
        player().transform().setPosition(m.MarkerPosition());
        // The use runs as a task of its own, so the test can watch its bar while it is under way.
        eng::spawn(player().Bev()->StartUsage(*usage));
        return *usage;
    }
};

TEST_F(UnitViewUsageTest, AUseRunsItsBarAndEndsInSuccessOrInFailForAFake) {
    struct Case {
        bool fake;
        Using end;
    };
    // The fake first: taking the real goal closes its decoys.
    for (const Case c : {Case{true, Using::Fail}, Case{false, Using::Success}}) {
        game::IGoalMarker* m = first([&](auto& g) {
            // Passed goals are skipped, so the second round cannot pick up a goal the first has
            // used.
            return g.Goal().floorGoal && g.Goal().isFake == c.fake && !g.Goal().isPassed && g.Goal().CanActivate(player());
        });
        ASSERT_NE(m, nullptr);
        use(*m);
        game::UnitView& view = panel(player());
        EXPECT_EQ(view.usageState.Value(), Using::Active);
        EXPECT_TRUE(m->Goal().isUsageProccess);
        frames(30);
        // The wide range only proves that the bar is somewhere in the middle, not exactly how far
        // it has come.
        EXPECT_GT(view.usageFiller->fillAmount(), 0.1f);
        EXPECT_LT(view.usageFiller->fillAmount(), 0.9f);
        ASSERT_TRUE(runUntil([&] { return view.usageState.Value() != Using::Active; }, 4));
        // A fake ends in Fail yet still counts as passed, just like the real goal.
        EXPECT_EQ(view.usageState.Value(), c.end);
        EXPECT_TRUE(m->Goal().isPassed);  // reported to the spot, which hands the goal to the field
        EXPECT_FALSE(m->Goal().isUsageProccess);
        EXPECT_EQ(view.activeProccess, nullptr);
        // Ends the first use so that the second round starts with a free player.
        player().Bev()->EndUsage(true);
        frames(60);
    }
}

TEST_F(UnitViewUsageTest, AGoalWithoutItsItemShowsTheItemAndFailsTheUse) {
    // The final floor: the safe needs the boss's keycard.
    field->state->floor = 1;
    ASSERT_TRUE(field->Rebuild(false));
    // The rebuilt floor has new guards, which SetUp did not switch off.
    for (game::Unit& u : field->units())
        if (u.isEnemy()) u.object().setActive(false);
    frames(1);
    game::IGoalMarker* safe = first([](auto& g) { return g.Goal().floorGoal && g.Goal().requiredItem; });
    ASSERT_NE(safe, nullptr);
    use(*safe);
    game::UnitView& view = panel(player());
    EXPECT_EQ(view.usageState.Value(), Using::RequiredItem);
    EXPECT_EQ(view.usageIcon->sprite, safe->Goal().requiredItem->config->icon);
    // A finished use clears the active process, but a refused one stays, marked as failed, while
    // the panel shows the item's icon.
    ASSERT_NE(view.activeProccess, nullptr);
    EXPECT_TRUE(view.activeProccess->isFailed);
    // Long enough for a use to have finished, so a goal that passed late would be noticed.
    frames(300);
    EXPECT_FALSE(safe->Goal().isPassed);
}

} // namespace
