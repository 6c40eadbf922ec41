// Running a floor: goals taken with their drops, secret goals closed, the cleared floor collected
// on its timing (and not after a rebuild), floor completion with what the player carries on, and
// the final floor's end.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "game/field/SpyFieldRules.h"
#include "game/units/DecalShotEffect.h"
#include "game/units/IGameFieldClearable.h"
#include "game/units/StatsMediator.h"
#include "game/field/FieldFixture.h"

namespace {

// Drives a built floor through the field's own entry points and reads the outcome from the goal
// flags on the markers, from the run's state and from what the recording screen was told. Tests
// that need the final floor write its number into the state and rebuild. Markers belong to the
// floor they were found on, so a test looks them up again after a rebuild. Sequences that take
// time are advanced with frames(), at 60 frames to the second.
class SpyFieldRunTest : public fieldtest::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // A fatal failure here makes gtest skip the test body, so nothing runs against a field
        // without a floor.
        ASSERT_TRUE(startTutorial());
        frames(1);
    }
    // Gives raw pointers to the current floor's markers, or an empty list when nothing matches.
    // They must not be kept across a Rebuild.
    std::vector<game::IGoalMarker*> where(const std::function<bool(game::IGoalMarker&)>& pick) {
        std::vector<game::IGoalMarker*> out;
        for (auto* m : markersUnderField())
            if (pick(*m)) out.push_back(m);
        return out;
    }
    // Death is driven by hand: health drops to zero first, then OnDeath runs. Units already dead
    // are skipped, so this helper never gives them a second OnDeath.
    void killAllGuards() {
        for (game::Unit& u : field->units())
            if (u.isEnemy() && u.stats->isAlive()) {
                u.stats->health = 0;
                u.OnDeath();
            }
    }
    // A kind the player has no entry for counts as 0, so callers need not tell "absent" from "none
    // left".
    int carried(const std::string& kind) {
        for (const auto& [config, count] : field->playerUnit->loot)
            if (config->key == kind) return count;
        return 0;
    }
};

TEST_F(SpyFieldRunTest, TakingTheRealGoalYieldsItsDropPassesItAndClosesItsDecoys) {
    auto real = where([](auto& m) { return m.Goal().floorGoal && !m.Goal().isFake; });
    auto fakes = where([](auto& m) { return m.Goal().floorGoal && m.Goal().isFake; });
    ASSERT_EQ(real.size(), 1u);
    ASSERT_FALSE(fakes.empty());  // the documents hide among computers
    EXPECT_FALSE(field->IsAllGoalsDone());

    field->OnGoalCollected(*fakes[0], false);  // a fake closes nothing else
    EXPECT_TRUE(fakes[0]->Goal().isPassed);
    EXPECT_FALSE(real[0]->Goal().isPassed);
    EXPECT_EQ(carried("documents"), 0);

    field->OnGoalCollected(*real[0], false);
    EXPECT_TRUE(real[0]->Goal().isPassed);
    EXPECT_EQ(carried("documents"), 1);
    // The real goal passes its decoys too, including those nobody touched; fakes[0] was already
    // passed and simply stays so.
    for (auto* f : fakes) EXPECT_TRUE(f->Goal().isPassed);
    ASSERT_FALSE(screen->collected.empty());
    EXPECT_EQ(screen->collected.back().first, real[0]);
    // Without the guard against repeats this call would add a second documents drop and the count
    // would read 2.
    field->OnGoalCollected(*real[0], false);  // a second report is ignored
    EXPECT_EQ(carried("documents"), 1);
}

TEST_F(SpyFieldRunTest, ExperienceLootWhileClearingGivesHalfAndAtLeastOne) {
    auto* player = field->playerUnit.get();
    auto exp = where([&](auto& m) {
        return m.Goal().isBasicLoot && !m.Goal().isSecret &&
               (m.GetOwnerObject()->GetTargetKey() == "computer" || m.GetOwnerObject()->GetTargetKey() == "closet");
    });
    ASSERT_FALSE(exp.empty());
    // A fixed target makes the expected gain a known number.
    player->stats->expTarget = 10;
    const float before = player->stats->expCurrent;
    const int level = player->stats->level;
    // Here the second argument is true, the clearing's way of collecting; the other tests pass
    // false.
    field->OnGoalCollected(*exp[0], true);
    // With a target of 10 the gain is 0.5 * 10 * 0.501 = 2.505, compared exactly. If the gain
    // completes a level instead, the leftover experience is not checked.
    EXPECT_TRUE(player->stats->level > level || player->stats->expCurrent == before + 0.5f * 10 * 0.501f);
}

TEST_F(SpyFieldRunTest, ACarriedGoalBlocksTheFloorUntilItsGuardIsTaken) {
    // The final floor: the boss carries the keycard that opens the safe.
    field->state->floor = 1;
    // Rebuild builds the floor the state names, so the number has to be written first. Floors
    // count from zero, which makes 1 the second floor.
    ASSERT_TRUE(field->Rebuild(false));
    frames(1);
    auto keycard = where([](auto& m) { return m.Goal().floorGoal && m.GetOwnerObject()->GetTargetType() == game::TargetType::Enemy; });
    auto safe = where([](auto& m) { return m.Goal().floorGoal && m.GetOwnerObject()->GetTargetType() != game::TargetType::Enemy; });
    ASSERT_EQ(keycard.size(), 1u);
    ASSERT_EQ(safe.size(), 1u);
    EXPECT_FALSE(safe[0]->Goal().CanActivate(*field->playerUnit));  // no keycard yet
    // Reporting the goal directly does not wait for CanActivate, so the safe is dealt with and
    // only the keycard can hold the floor open.
    field->OnGoalCollected(*safe[0], false);
    EXPECT_FALSE(field->IsAllGoalsDone());  // the guard's marker is still open

    // The marker's owner is the unit itself seen through another interface, hence the cast.
    auto* boss = dynamic_cast<game::Unit*>(keycard[0]->GetOwnerObject());
    ASSERT_NE(boss, nullptr);
    boss->stats->health = 0;
    boss->OnDeath();  // the carrier's death hands over its goal
    EXPECT_TRUE(keycard[0]->Goal().isPassed);
    EXPECT_TRUE(field->IsAllGoalsDone());
}

TEST_F(SpyFieldRunTest, TheClearedFloorIsCollectedNearestFirstOnItsTiming) {
    // A boss's case goes with the boss; the props' loot waits for the clearing.
    auto open = where([](auto& m) {
        return m.Goal().isBasicLoot && !m.Goal().isSecret && m.GetOwnerObject()->GetTargetType() != game::TargetType::Enemy;
    });
    ASSERT_GE(open.size(), 2u);
    const glm::vec3 at = field->playerUnit->transform().position();
    std::sort(open.begin(), open.end(), [&](auto* a, auto* b) {
        const glm::vec3 da = a->MarkerPosition() - at, db = b->MarkerPosition() - at;
        // Squared distances sort in the same order as distances and need no square root.
        return glm::dot(da, da) < glm::dot(db, db);
    });
    killAllGuards();
    EXPECT_TRUE(field->IsAllEnemyKilled());
    // The clock starts after the last guard falls, because that is what sets the clearing off.
    const float start = eng::Time::unscaledTime();
    std::vector<float> times(open.size(), -1);
    // With n goals the last is due at 1.0 + 0.1 * (n - 1) seconds, so the loop runs 1.1 s longer
    // than needed. For two goals that is 1.1 s due and 2.2 s watched.
    while (eng::Time::unscaledTime() - start < 1.0f + 0.1f * static_cast<float>(open.size()) + 1) {
        frames(1);
        // Keeps the first moment each goal is seen passed. A goal never taken stays at -1 and
        // fails the timing checks below.
        for (size_t i = 0; i < open.size(); ++i)
            if (times[i] < 0 && open[i]->Goal().isPassed) times[i] = eng::Time::unscaledTime() - start;
    }
    // 600 + 300 + 100 ms to the first, then 100 ms apart, nearest first.
    EXPECT_NEAR(times[0], 1.0f, 0.05f);
    for (size_t i = 1; i < open.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.1f, 0.05f);
}

TEST_F(SpyFieldRunTest, AClearingStartedOnAFloorStopsOnceTheFloorIsRebuilt) {
    // The final floor, where a finished clearing would also report the floor's goals.
    field->state->floor = 1;
    ASSERT_TRUE(field->Rebuild(false));
    killAllGuards();
    // 30 frames are 0.5 s, so the rebuild lands inside the first wait, before anything has been
    // collected.
    frames(30);  // the sequence waits its first 600 ms
    ASSERT_TRUE(field->Rebuild(false));
    // About 3.3 s, well past the 1 s at which the old sequence would have taken its first goal.
    frames(200);
    // The new floor's props keep their loot.
    for (auto* m : markersUnderField())
        EXPECT_TRUE(!m->Goal().isBasicLoot || m->GetOwnerObject()->GetTargetType() == game::TargetType::Enemy ||
                    !m->Goal().isPassed);
    // A null goal is how the end of the final floor is reported, so finding one would mean the old
    // clearing had ended the new floor.
    for (const auto& [goal, won] : screen->collected) EXPECT_NE(goal, nullptr);
}

TEST_F(SpyFieldRunTest, TheExitRideMovesTheRunOnWithWhatThePlayerCarries) {
    auto* player = field->playerUnit.get();
    player->stats->health = 40;
    player->stats->expCurrent = 3;
    const int level = player->stats->level;
    // Copies the player's health, experience and level into the state and moves the floor number
    // on, but builds nothing yet; the rebuild below reads them back.
    field->OnFloorComplete();
    EXPECT_EQ(field->state->floor, 1);
    EXPECT_EQ(field->state->playerHealth, 40);
    EXPECT_EQ(field->state->playerExp, 3);
    EXPECT_EQ(field->state->playerLevel, level);
    EXPECT_EQ(screen->finishedFloors, 1);

    ASSERT_TRUE(field->Rebuild(false));  // what the screen does after the lift
    // The seed depends only on these inputs, the last being the floor just entered, so the same
    // run gives the same floor again.
    EXPECT_EQ(field->options()->seed, game::SpyFieldRules::FloorSeed(field->basicSeed, field->contractSeed, 0, 0, 1));
    EXPECT_TRUE(field->options()->isFinalFloor);
    EXPECT_GE(generator().mapHeight, 5);
    EXPECT_LE(generator().mapHeight, 8);  // the tutorial's 5, up to 3 more on its final floor
    // Read through the field and not through the earlier pointer, so the check is on whichever
    // unit plays the new floor.
    EXPECT_EQ(field->playerUnit->stats->health, 40);
    EXPECT_EQ(field->playerUnit->stats->expCurrent, 3);
}

TEST_F(SpyFieldRunTest, TheFinalFloorEndsAsWonAndKeepsItsFloorNumber) {
    field->state->floor = 1;
    ASSERT_TRUE(field->Rebuild(false));
    eng::Input::instance().pressKey(eng::KeyCode::F);
    // The key has to be down during a frame for the field to notice it, so the release comes
    // afterwards.
    frames(1);
    eng::Input::instance().releaseKey(eng::KeyCode::F);
    EXPECT_TRUE(log->contains("Game Complete!"));
    EXPECT_EQ(field->state->floor, 1);
    ASSERT_FALSE(screen->collected.empty());
    // The run's end is recorded as no marker plus a win. The cast is needed because a bare nullptr
    // would give the pair a different type.
    EXPECT_EQ(screen->collected.back(), std::make_pair(static_cast<game::IGoalMarker*>(nullptr), true));
    EXPECT_EQ(screen->finishedFloors, 0);
}

TEST_F(SpyFieldRunTest, DebugKeysRebuildFromAFreshSeedOrTheSameOne) {
    const int32_t ruled = field->options()->seed;
    // One frame with the key down and one after its release, so the next press counts as a new
    // one.
    const auto press = [&](eng::KeyCode key) {
        eng::Input::instance().pressKey(key);
        frames(1);
        eng::Input::instance().releaseKey(key);
        frames(1);
    };
    press(eng::KeyCode::N);
    EXPECT_NE(field->options()->seed, ruled);
    EXPECT_EQ(screen->startedFloors, 2);
    press(eng::KeyCode::B);
    // B goes back to the seed the rules give, even though N had replaced it. The count of started
    // floors goes from 1 in SetUp to 2 and then 3.
    EXPECT_EQ(field->options()->seed, ruled);
    EXPECT_EQ(field->state->floor, 0);
    EXPECT_EQ(screen->startedFloors, 3);
}

TEST_F(SpyFieldRunTest, TwoBreaksWithinTheTimerCauseOneNavigationRebuild) {
    field->OnBreakElement();
    field->OnBreakElement();
    // Both breaks raise the same flag, which stays up until the timer has run out.
    EXPECT_TRUE(field->needRebuildNavMesh);
    frames(130);  // past the 2 s timer
    EXPECT_FALSE(field->needRebuildNavMesh);
}

TEST_F(SpyFieldRunTest, ShotDecalsStandUnderTheFieldAndGoWithTheFloor) {
    game::DecalShotEffect* decal = field->CreateShotDecal();
    ASSERT_NE(decal, nullptr);
    EXPECT_EQ(decal->object().parent(), &field->object());
    // A handle turns false once its component is gone, so it can be tested after the rebuild where
    // the raw pointer could not.
    const eng::Handle<game::DecalShotEffect> handle(*decal);
    ASSERT_TRUE(field->Rebuild(false));
    frames(2);
    EXPECT_FALSE(handle);
}

// Anything under the field that a floor build must end, however deep and even when hidden.
class ClearableProbe : public eng::Component, public game::IGameFieldClearable {
public:
    // A count and not a flag, so that being cleared twice would show.
    int cleared = 0;
    void Clear() override { ++cleared; }
};

TEST_F(SpyFieldRunTest, AFloorBuildClearsEveryClearableUnderTheField) {
    auto& holder = eng::createObject("Holder");
    holder.setParent(&field->object(), false);
    auto& hidden = eng::createObject("Hidden");
    hidden.setParent(&holder, false);
    // An inactive object two levels down: a search limited to direct children or active objects
    // would miss it.
    hidden.setActive(false);
    auto& deep = hidden.addComponent<ClearableProbe>();
    auto& outside = eng::createObject("Outside").addComponent<ClearableProbe>();
    ASSERT_TRUE(field->Rebuild(false));
    // Exactly one call for one build. The probe outside the field stays at 0, so the search must
    // start at the field and not at the scene.
    EXPECT_EQ(deep.cleared, 1);
    EXPECT_EQ(outside.cleared, 0);
}

TEST_F(SpyFieldRunTest, ClosingTheGameRemovesTheUnitsAndHidesTheField) {
    field->CloseGame();
    frames(1);
    EXPECT_EQ(field->playerUnit.get(), nullptr);
    EXPECT_FALSE(field->object().activeSelf());
    int left = 0;
    // Counts by walking the units; void(u) only keeps the unused variable from causing a warning.
    for (game::Unit& u : field->units()) left += (void(u), 1);
    EXPECT_EQ(left, 0);
}

} // namespace
