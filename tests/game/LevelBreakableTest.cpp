// Breakable props: the chance roll, pieces turning into bodies, the alarm, the navigation mesh
// opened through the gap, and what a hit on a whole or a broken prop does.
#include <gtest/gtest.h>

#include "LevelFloorObjectsFixtures.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "game/level/BreakableElement.h"
#include "game/level/BreakableElementExtensions.h"
#include "game/units/CombatMediator.h"
#include "game/units/StatsMediator.h"

using namespace game;
using leveltest::FloorObjectsTest;

namespace {

// Adds a blocked passage and a path query to the floor fixture, so tests can see whether a broken
// prop really opens the way.
class BreakableTest : public FloorObjectsTest {
protected:
    // A wall across a plate at x = 3 whose one gap a vending machine closes.
    BreakableElement& blockedGap() {
        plate(0, 0, 12.8f, 6.4f);
        // Seven wall blocks one unit wide would fill z from 0 to 7. Leaving out the fourth opens z
        // 3 to 4, where the machine is placed.
        for (int z = 0; z < 7; ++z)
            if (z != 3) box("Wall", LevelLayers::kWalls, {3.5f, 1, z + 0.5f}, {1, 2, 1});
        auto& machine = spawn<BreakableElement>("VendingMachine", {3.5f, 0, 3.5f});
        // The mesh is built after the walls and the machine are in place, so the gap starts out
        // closed.
        auto& surface = field->object().addComponent<eng::NavSurface>();
        surface.walkableLayers = LevelLayers::kWalkableMask;
        surface.obstacleLayers = LevelLayers::kObstacleMask;
        // An ASSERT can't be used here, because it returns without a value and this method returns
        // a reference.
        EXPECT_TRUE(surface.build());
        return machine;
    }
    // Asks for a path straight through the gap at z = 3.5. It is Partial while the machine blocks
    // the way and Complete once the far side can be reached.
    eng::NavPathStatus crossing() {
        eng::NavPath path;
        eng::Engine::get<eng::NavMesh>().calculatePath({1, 0, 3.5f}, {10, 0, 3.5f}, path);
        return path.status();
    }
};

} // namespace

TEST_F(BreakableTest, AShotBreaksThePropOpensTheWayAndRaisesTheAlarm) {
    auto& machine = blockedGap();
    ASSERT_EQ(crossing(), eng::NavPathStatus::Partial);
    ASSERT_EQ(machine.rigidbodies.size(), 4u);
    for (const auto& piece : machine.rigidbodies) EXPECT_TRUE(piece->isKinematic());

    // A fixed seed makes the same shots fail and succeed on each run. The loop limit only ends the
    // test if the prop never breaks: fifty misses in a row at 0.3 are next to impossible.
    eng::Random::instance().initState(1);
    // The hits are gathered once, while the prop is whole, and used again for each shot in the
    // loop.
    auto hits = eng::Physics::raycastAll({1, 1, 3.5f}, {1, 0, 0}, 10.0f);
    ASSERT_FALSE(hits.empty());
    // Shots keep coming until one breaks it (each breaks with 0.3).
    int shots = 0;
    while (!machine.IsBroken() && shots < 50) {
        (void)BreakableElementExtensions::PushBreakByRaycastResult({1, 0, 0}, hits, 0.1f);
        // The break comes 0.1 s after the shot. Eight frames are about 0.13 s, so the roll of this
        // shot has been made before the loop looks again.
        frames(8);
        ++shots;
    }
    ASSERT_TRUE(machine.IsBroken());
    // A hit that fails to break plays the plain hit sound, and the one that breaks plays the break
    // sound instead of it, hence one less than the shots.
    EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), "prop_hit"), shots - 1);
    EXPECT_EQ(sounds->played.back(), "vending_break");
    EXPECT_FALSE(machine.getComponent<eng::Collider>()->enabled());
    // Entry 0 holds the whole look and entry 1 the broken one; breaking swaps which of them is
    // shown.
    EXPECT_FALSE(machine.brokenState.entries[0].ShowObjects[0]->activeSelf());
    EXPECT_TRUE(machine.brokenState.entries[1].ShowObjects[0]->activeSelf());

    ASSERT_EQ(field->alarms.size(), 1u);
    EXPECT_FLOAT_EQ(field->alarms[0].second, 6.0f);
    EXPECT_EQ(field->breaks, 1);
    EXPECT_GT(field->tilesRebuilt, 0);
    EXPECT_EQ(crossing(), eng::NavPathStatus::Complete);

    // The pieces are bodies now, children of the prop, thrown along the shot.
    const glm::vec3 before = machine.rigidbodies[0]->transform().position();
    frames(20);
    for (const auto& piece : machine.rigidbodies) {
        EXPECT_FALSE(piece->isKinematic());
        EXPECT_EQ(piece->object().parent(), &machine.object());
    }
    EXPECT_NE(machine.rigidbodies[0]->transform().position(), before);

    // A second hit on the broken prop does nothing, not even a sound.
    const size_t sounded = sounds->played.size();
    machine.TryToBreak(1.0f, glm::vec3(1, 0, 0));
    EXPECT_EQ(sounds->played.size(), sounded);
    EXPECT_EQ(field->alarms.size(), 1u);
}

TEST_F(BreakableTest, ASphereBehindAVictimBreaksWhatItTouches) {
    auto& machine = blockedGap();
    eng::Random::instance().initState(2);
    for (int i = 0; i < 30 && !machine.IsBroken(); ++i) {
        (void)BreakableElementExtensions::PushBreakSphere({4.5f, 1, 3.5f}, 1.5f, true, 0.1f);
        EXPECT_FALSE(machine.IsBroken()) << "waits its delay in game time";
        frames(8);
    }
    EXPECT_TRUE(machine.IsBroken());
    EXPECT_EQ(crossing(), eng::NavPathStatus::Complete);
}

TEST_F(BreakableTest, ChanceZeroNeverBreaksAndAHitShakesTheWholeLook) {
    auto& machine = blockedGap();
    auto& whole = *machine.unbrokenHolder;
    // Twenty hits with no frame between them: each gives its sound, and the shakes they start
    // overlap.
    for (int i = 0; i < 20; ++i) machine.TryToBreak(0.0f, glm::vec3(0, 0, 1));
    EXPECT_FALSE(machine.IsBroken());
    EXPECT_EQ(sounds->played.size(), 20u);
    frames(6);
    EXPECT_NE(whole.localPosition(), glm::vec3(0.0f));
    frames(40);
    // The comparison is exact, so overlapping shakes must not add up to an offset that stays.
    EXPECT_EQ(whole.localPosition(), glm::vec3(0.0f));
    // With chance 1 the break happens within the call, and it needs no direction.
    machine.TryToBreak(1.0f, std::nullopt);
    EXPECT_TRUE(machine.IsBroken());
}

TEST_F(BreakableTest, AScaledPropBreaksIntoPiecesOfTheSameWorldSize) {
    auto& machine = spawn<BreakableElement>("VendingMachine", {0, 0, 0});
    machine.transform().setLocalScale({2, 1.5f, 2});
    std::vector<glm::vec3> sizes;
    // World sizes are taken before the break. Breaking sets the prop's own scale back to 1, so the
    // pieces must take the factor over: 2 across and 1.5 in height.
    for (const auto& piece : machine.rigidbodies) sizes.push_back(piece->transform().lossyScale());
    machine.TryToBreak(1.0f, std::nullopt);
    ASSERT_TRUE(machine.IsBroken());
    EXPECT_EQ(machine.transform().localScale(), glm::vec3(1.0f));
    for (size_t i = 0; i < sizes.size(); ++i) {
        const glm::vec3 now = machine.rigidbodies[i]->transform().lossyScale();
        EXPECT_NEAR(now.x, sizes[i].x, 1e-5f);
        EXPECT_NEAR(now.y, sizes[i].y, 1e-5f);
    }
}

TEST_F(BreakableTest, PiecesAtRestOnTheFloorSettleAfterFourSeconds) {
    plate(-5, -5, 5, 5);
    auto& machine = spawn<BreakableElement>("VendingMachine", {0, 0, 0});
    machine.transform().setLocalScale({0.4f, 0.2f, 0.4f});
    machine.TryToBreak(1.0f, std::nullopt);
    // Three seconds in, the pieces must still be bodies. The 70 frames further down bring the
    // total to 250, about 4.2 s, just past the settling time.
    frames(60 * 3);
    for (const auto& piece : machine.rigidbodies) EXPECT_FALSE(piece->isKinematic());
    // A piece gone before the pass ends it there.
    eng::destroyImmediate(machine.rigidbodies[2]->object());
    frames(70);
    EXPECT_TRUE(machine.rigidbodies[0]->isKinematic());
    EXPECT_TRUE(machine.rigidbodies[1]->isKinematic());
    EXPECT_FALSE(machine.rigidbodies[3]->isKinematic());
}

// Only a floor goal that has not been passed protects the prop. A passed goal, or one that is not
// a floor goal, lets the first hit through.
TEST_F(BreakableTest, APropHoldingAnUnpassedGoalWithstandsAnyHit) {
    const struct {
        bool floorGoal;
        bool passed;
        bool breaks;
    } cases[] = {{true, false, false}, {true, true, true}, {false, false, true}};
    float x = -6;
    for (const auto& c : cases) {
        auto& machine = spawn<BreakableElement>("VendingMachine", {x, 0, 0});
        x += 3;
        auto& goal = field->PutGoal(machine.object());
        goal.floorGoal = c.floorGoal;
        goal.passed = c.passed;
        // The chance is 1, so a prop that is still whole after ten hits was held by its goal and
        // not by luck.
        for (int i = 0; i < 10; ++i) machine.TryToBreak(1.0f, glm::vec3(1, 0, 0));
        EXPECT_EQ(machine.IsBroken(), c.breaks) << c.floorGoal << " " << c.passed;
        if (!c.breaks) {
            // Once its goal is collected it can break.
            goal.passed = true;
            machine.TryToBreak(1.0f, std::nullopt);
            EXPECT_TRUE(machine.IsBroken());
        }
    }
}

TEST_F(BreakableTest, APropClearedBeforeItsPiecesSettleLeavesNothingBehind) {
    plate(-5, -5, 5, 5);
    auto& machine = spawn<BreakableElement>("VendingMachine", {0, 0, 0});
    // The returned handle stands for the settling still to come. The prop is destroyed after half
    // a second, so the wait has to be cancelled rather than run on pieces that are gone.
    auto settle = machine.Break(glm::vec3(0, 0, 1));
    frames(30);
    eng::destroy(machine.object());
    frames(60 * 5);
    EXPECT_TRUE(settle.canceled());
    EXPECT_EQ(log->count(eng::LogLevel::Error), 0u);
}

TEST_F(BreakableTest, ShotsThroughAPropBreakIt) {
    plate(-5, -5, 12, 5);
    // The prop stands halfway between the player at x = 0 and the guard at x = 7, right in the
    // line of fire.
    auto& machine = spawn<BreakableElement>("VendingMachine", {3.5f, 0, 0});
    game::Unit& player = unit(true, {0, 0, 0});
    game::Unit& guard = unit(false, {7, 0, 0});
    eng::Random::instance().initState(3);
    // Each shot that passes the prop breaks it with 0.3, a moment after the shot.
    for (int shot = 0; shot < 50 && !machine.IsBroken(); ++shot) {
        player.combat->SpawnRangeAttackEffects(guard.transform(), false, std::nullopt);
        // Checked before any frame runs, which shows that the break is delayed and does not happen
        // inside the attack call.
        EXPECT_FALSE(machine.IsBroken());
        frames(8);
    }
    EXPECT_TRUE(machine.IsBroken());
    EXPECT_EQ(field->breaks, 1);
}

TEST_F(BreakableTest, AKillingBlowBreaksThePropsBehindTheVictimOnly) {
    plate(-6, -6, 6, 6);
    auto& behind = spawn<BreakableElement>("VendingMachine", {0, 0, 2});
    // This one stands behind the player, away from the direction of the blow, so it must stay
    // whole however many kills are needed.
    auto& elsewhere = spawn<BreakableElement>("VendingMachine", {0, 0, -4});
    eng::Random::instance().initState(5);
    // A stealth blow from behind a calm guard kills it; the props in its way break with 0.66.
    for (int kill = 0; kill < 8 && !behind.IsBroken(); ++kill) {
        game::Unit& guard = unit(false, {0, 0, 0});  // faces +z, away from the player
        game::Unit& player = unit(true, {0, 0, -1.5f});
        // One second is enough for the player to strike without being told to; the assertion after
        // it makes sure that the kill took place.
        frames(60);
        ASSERT_FALSE(guard.stats->isAlive());
        // Both units are removed at once, so each round starts with one fresh, calm guard and one
        // player.
        eng::destroyImmediate(guard.object());
        eng::destroyImmediate(player.object());
    }
    EXPECT_TRUE(behind.IsBroken());
    EXPECT_FALSE(elsewhere.IsBroken());
}

TEST_F(BreakableTest, AShotLeavesItsDecalOnTheWallBehindAPropNotOnTheProp) {
    plate(-5, -5, 12, 5);
    spawn<BreakableElement>("VendingMachine", {3.5f, 0, 0});
    // The wall is one unit thick around x = 5.5, so the face towards the player is at x = 5, where
    // the decal is expected. It stands between the prop and the guard.
    box("Wall", LevelLayers::kWalls, {5.5f, 1, 0}, {1, 2, 6});
    field->decalTemplate = eng::Assets::instance().findTemplate("ShotDecal");
    ASSERT_NE(field->decalTemplate, nullptr);
    game::Unit& player = unit(true, {0, 0, 0});
    game::Unit& guard = unit(false, {7, 0, 0});
    eng::Random::instance().initState(4);
    player.combat->SpawnRangeAttackEffects(guard.transform(), false, std::nullopt);
    auto decals = field->object().getComponentsInChildren<game::DecalShotEffect>(true);
    // A single decal is allowed for the shot, so a second one on the prop would fail here before
    // its place is checked.
    ASSERT_EQ(decals.size(), 1u);
    EXPECT_NEAR(decals[0]->transform().position().x, 5.0f, 0.01f) << "on the wall's face";
}
