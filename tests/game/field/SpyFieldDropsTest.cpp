// The field's pickups: a goal's drop flies to the player and pays on arrival, a fake shows its
// "Nothing" at the marker, a killed guard throws money, the cleared floor collects the pickups
// lying about, and a rebuilt floor removes them.
#include <gtest/gtest.h>

#include "game/screens/HitInfoView.h"
#include "game/screens/WorldViewsFixture.h"

namespace {

// Builds on the world views fixture and adds ways to pick markers by their goal, count the pickups
// on the field and move the player to a marker.
class SpyFieldDropsTest : public screenstest::WorldViewsTest {
protected:
    std::vector<game::IGoalMarker*> where(const std::function<bool(game::IGoalMarker&)>& pick) {
        std::vector<game::IGoalMarker*> out;
        for (auto* m : markersUnderField())
            if (pick(*m)) out.push_back(m);
        return out;
    }
    size_t lying() {
        size_t n = 0;
        // Counts by walking the range; the cast only keeps the unused loop variable from raising a
        // warning.
        for (auto& d : field->drops()) (void)d, ++n;
        return n;
    }
    // The player steps up to the marker, as a use of its spot would have it.
    void standAt(game::IGoalMarker& m) { player().transform().setPosition(m.MarkerPosition()); }
};

TEST_F(SpyFieldDropsTest, AGoalsDropFliesToThePlayerAndIsCarriedOnArrival) {
    auto real = where([](auto& m) { return m.Goal().floorGoal && !m.Goal().isFake; });
    ASSERT_EQ(real.size(), 1u);
    // Standing at the marker keeps the flight short enough to end within the time limit below.
    standAt(*real[0]);
    field->OnGoalCollected(*real[0], false);
    EXPECT_EQ(lying(), 1u);
    EXPECT_EQ(carried("documents"), 0);
    ASSERT_TRUE(runUntil([&] { return carried("documents") == 1; }, 3));
    // The drop is paid on arrival, and the pickup is given one more frame to leave the field's
    // list.
    frames(1);
    EXPECT_EQ(lying(), 0u);
}

TEST_F(SpyFieldDropsTest, ExperienceLootPaysWhenItsPickupArrives) {
    // Selects open basic loot on computers and closets, leaving out secret loot and what guards
    // carry.
    auto exp = where([](auto& m) {
        const std::string key = m.GetOwnerObject()->GetTargetKey();
        return m.Goal().isBasicLoot && !m.Goal().isSecret && (key == "computer" || key == "closet");
    });
    ASSERT_FALSE(exp.empty());
    standAt(*exp[0]);
    auto& stats = *player().stats;
    const float before = stats.expCurrent;
    const int level = stats.level;
    field->OnGoalCollected(*exp[0], false);
    EXPECT_EQ(stats.expCurrent, before);
    ASSERT_EQ(lying(), 1u);
    // A pickup with no drop shows the marker's icon.
    EXPECT_EQ(field->drops().begin()->Model()->icon(), exp[0]->Goal().icon);
    // Either change counts as payment, since a gain that raises the level may also reset the
    // current experience.
    ASSERT_TRUE(runUntil([&] { return stats.expCurrent != before || stats.level != level; }, 3));
}

TEST_F(SpyFieldDropsTest, AFakeGoalShowsNothingAtItsMarkerAndThrowsNoPickup) {
    auto fakes = where([](auto& m) { return m.Goal().floorGoal && m.Goal().isFake; });
    ASSERT_FALSE(fakes.empty());
    field->OnGoalCollected(*fakes[0], false);
    EXPECT_EQ(lying(), 0u);
    auto texts = live<game::HitInfoView>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->Model()->textValue(), "<color=white>Nothing</color>");
    const glm::vec3 d = texts[0]->transform().position() - fakes[0]->MarkerPosition();
    // Only the horizontal distance is limited, to about half a unit; the height of the text is
    // left open.
    EXPECT_LT(glm::length(glm::vec2(d.x, d.z)), 0.51f);
}

TEST_F(SpyFieldDropsTest, AKilledGuardThrowsMoneyThatLandsOnTheFloor) {
    game::Unit* guard = nullptr;
    for (game::Unit& u : field->units())
        if (u.isEnemy()) guard = &u;
    ASSERT_NE(guard, nullptr);
    guard->OnHit(&player(), true, glm::vec3(1, 0, 0), 100);
    const size_t thrown = lying();
    // Integer division, then limits: level 3 gives 1 and is raised to 2, level 12 gives 4, level
    // 30 gives 10 and is cut to 7.
    EXPECT_EQ(static_cast<int>(thrown), std::clamp(guard->stats->level / 3, 2, 7));
    for (auto& d : field->drops()) EXPECT_EQ(d.Model()->dropItem->config, kind("money"));
    // The money is still in flight right after the hit, so its height is checked only after enough
    // frames for it to land.
    frames(120);
    for (auto& d : field->drops()) EXPECT_NEAR(d.transform().position().y, 0.0f, 1e-4f);
}

TEST_F(SpyFieldDropsTest, TheClearedFloorCollectsThePickupsLyingAboutNearestFirst) {
    game::DropView& near = spawnDrop(player().transform().position() + glm::vec3(1.5f, 0, 0), kind("money"));
    auto open = where([](auto& m) {
        return m.Goal().isBasicLoot && !m.Goal().isSecret && m.GetOwnerObject()->GetTargetType() != game::TargetType::Enemy;
    });
    ASSERT_FALSE(open.empty());
    for (game::Unit& u : field->units())
        if (u.isEnemy() && u.stats->isAlive()) {
            // Kills each living guard directly, without a hit, so that the floor counts as
            // cleared.
            u.stats->health = 0;
            u.OnDeath();
        }
    ASSERT_TRUE(runUntil([&] { return near.isCollected; }, 2));
    // When the near pickup is taken, the open loot on props must still be uncollected, which shows
    // that loose pickups go first.
    for (auto* m : open) EXPECT_FALSE(m->Goal().isPassed);
    ASSERT_TRUE(runUntil([&] { return carried("money") == 1; }, 2));
}

TEST_F(SpyFieldDropsTest, ARebuiltFloorRemovesItsPickups) {
    // A handle, unlike a reference, can still be tested after its object is gone.
    const eng::Handle<game::DropView> drop(spawnDrop(player().transform().position() + glm::vec3(3, 0, 0), kind("money")));
    ASSERT_EQ(lying(), 1u);
    ASSERT_TRUE(field->Rebuild(false));
    EXPECT_EQ(lying(), 0u);
    // The list is empty as soon as the rebuild returns, but the handle is checked a frame later,
    // when the object itself has been destroyed.
    frames(1);
    EXPECT_FALSE(drop);
}

} // namespace
