/*
 * Checks how a unit's level, health, experience, death and carried loot work together, on units
 * the fixture spawns into a test field. A test sets up stats or calls ApplyDamage, then reads the
 * results back. Lost health shows at once, while experience, ragdoll freezing and removal need
 * game time, which frames() supplies in steps of 1/60 s.
 */
#include <cmath>

#include "game/units/Avatar.h"
#include "game/units/DeathState.h"
#include "game/units/PlayerBehaviourState.h"
#include "game/fov/DetectableObject.h"
#include "game/loot/DropItem.h"
#include "tests/game/units/UnitsFixture.h"

using namespace spytest;

TEST_F(UnitsTest, DefaultDataGivesGuardsAMeleeWeaponThatReachesAndAGun) {
    const auto& guard = data.persons.at("guard");
    ASSERT_EQ(guard->weaponsMelee.size(), 1u);
    ASSERT_EQ(guard->weaponsRange.size(), 1u);
    // The player's walk toward a guard stops 2.2 m from it; the melee search measures pivots.
    EXPECT_GE(guard->weaponsMelee[0]->attackParams.range, 2.3f);
    EXPECT_GE(data.setup->meleeDefault->attackParams.range, 2.3f);
    EXPECT_GE(data.setup->meleeWithWeapon->attackParams.range, 2.3f);
    EXPECT_FALSE(guard->avatars.empty());
}

TEST_F(UnitsTest, StartingLevelSetsPowerTargetAndFullHealth) {
    game::Unit& g = Spawn(false, {0, 0, 0}, 3);
    EXPECT_EQ(g.stats->level, 3);
    // The expected figures follow 1.5^level and 10 * 2^level: at level 3, 1.5 * 1.5 * 1.5 = 3.375
    // and 10 * 8 = 80.
    EXPECT_FLOAT_EQ(g.stats->levelPower, 3.375f);
    EXPECT_FLOAT_EQ(g.stats->expTarget, 80.0f);
    EXPECT_FLOAT_EQ(g.stats->health, 100.0f);
    // Base health stays at 100 whatever the level; the real amount is base times power, 100 *
    // 3.375 = 337.5.
    EXPECT_FLOAT_EQ(g.stats->healthReal(), 337.5f);
    game::Unit& zero = Spawn(false, {3, 0, 0}, 0);
    EXPECT_EQ(zero.stats->level, 0);
    EXPECT_FLOAT_EQ(zero.stats->levelPower, 1.0f);
}

TEST_F(UnitsTest, KillsGiveExperienceAndLevels) {
    game::Unit& p = Spawn(true, {0, 0, 0}, 0);
    struct Row {
        int guardLevel;
        int worth;
    };
    // A guard of level n is worth 2^(n+1) with the defaults.
    for (Row r : {Row{0, 2}, Row{1, 4}, Row{3, 16}}) {
        game::Unit& g = Spawn(false, {5, 0, 0}, r.guardLevel);
        EXPECT_EQ(g.stats->GetExpOnKill(), r.worth) << r.guardLevel;
    }
    p.stats->health = 50;
    p.stats->CheckExpAndUpgrade(30, 0);  // 10 then 20: two levels at once, healed 15 once
    EXPECT_EQ(p.stats->level, 2);
    // 30 - 10 - 20 leaves nothing over, and the next target is 20 doubled.
    EXPECT_FLOAT_EQ(p.stats->expCurrent, 0.0f);
    EXPECT_FLOAT_EQ(p.stats->expTarget, 40.0f);
    EXPECT_FLOAT_EQ(p.stats->health, 65.0f);

    game::Unit& g = Spawn(false, {1, 0, 0}, 1);
    // The kill is credited to the unit passed as the source. A level 1 guard is worth 4, below the
    // target of 40, so the payment stays visible in expCurrent instead of buying a level. After 10
    // frames about 0.17 s have passed, after 30 frames 0.5 s.
    g.combat->ApplyDamage(&p, 10000, false, 1);
    EXPECT_FALSE(g.stats->isAlive());
    frames(10);
    EXPECT_FLOAT_EQ(p.stats->expCurrent, 0.0f) << "the experience waits 0.3 s of game time";
    frames(20);
    EXPECT_FLOAT_EQ(p.stats->expCurrent, 4.0f);
}

TEST_F(UnitsTest, AnExperienceTargetOfZeroGivesNoEndlessLevels) {
    // Doubling zero gives zero, so levelling up for as long as experience covers the target would
    // never end. This is set before Spawn so that the guard starts with it.
    data.setup->expStartTarget = 0;
    game::Unit& g = Spawn(false, {0, 0, 0}, 2);
    EXPECT_EQ(g.stats->level, 2) << "hard levels still count";
    g.stats->CheckExpAndUpgrade(50, 0);
    EXPECT_EQ(g.stats->level, 2);
}

TEST_F(UnitsTest, DamageIsRealAndLowersBaseHealthByLevelPower) {
    game::Unit& g = Spawn(false, {0, 0, 0}, 1);
    // A power of 2 keeps the numbers round: 10 real damage takes 10 / 2 = 5 from base health, and
    // 50 base health is 100 real.
    g.stats->levelPower = 2;
    g.combat->ApplyDamage(nullptr, 10, false, 1);
    EXPECT_FLOAT_EQ(g.stats->health, 95.0f);
    // A killing hit of 500 on 100 real health left shows 100.
    g.stats->health = 50;
    g.combat->ApplyDamage(nullptr, 500, true, 2);
    EXPECT_FALSE(g.stats->isAlive());
    EXPECT_FLOAT_EQ(field->hitDamages.back(), 100.0f);
    const float before = g.stats->health;
    g.combat->ApplyDamage(nullptr, 500, true, 2);
    EXPECT_FLOAT_EQ(g.stats->health, before) << "a dead unit takes no more damage";
}

TEST_F(UnitsTest, DeadGuardDropsMoneyFreezesAndIsRemovedOnTime) {
    game::Unit& p = Spawn(true, {0, 0, -3});
    game::Unit& g = Spawn(false, {0, 0, 0}, 1);
    // The weapon must be in the hand before the kill, or the check that it left the hand would
    // prove nothing.
    g.EquipSet(g.combat->shootStats);
    g.combat->ApplyDamage(&p, 10000, false, 1);
    EXPECT_EQ(field->drops, 2) << "levels 0 to 8 drop two money pickups";
    ASSERT_TRUE(std::dynamic_pointer_cast<game::DeathState>(g.behaviour()->active()));
    EXPECT_EQ(g.Bev(), nullptr);
    EXPECT_FALSE(g.detectable->IsInvisible()) << "a dead guard is seen by detectors";
    EXPECT_FALSE(g.equipment.HasElement()) << "the weapon left the hand";
    auto bodies = g.avatar->object().getComponentsInChildren<eng::Rigidbody>(true);
    ASSERT_FALSE(bodies.empty());
    EXPECT_FALSE(bodies[0]->isKinematic()) << "ragdoll on";
    // Two frames beyond 180 absorb rounding, as the summed steps may fall just short of 3 s. The
    // later wait brings the total to 182 + 1802 = 1984 frames, about 33.07 s.
    frames(60 * 3 + 2);
    for (auto* b : bodies) EXPECT_TRUE(b->isKinematic()) << "frozen after 3 s";
    EXPECT_TRUE(g.object().activeSelf());
    frames(60 * 30 + 2);
    EXPECT_FALSE(g.object().activeSelf()) << "removed 33 s after death";
}

TEST_F(UnitsTest, RevivalRestoresHealthCoverAndAction) {
    game::Unit& p = Spawn(true, {0, 0, 0});
    p.detectable->ChangeDetectionRate(0.3f);  // as inside a hiding spot
    p.avatar->SetAction(2);
    p.combat->ApplyDamage(nullptr, 99999, true, 2);
    ASSERT_FALSE(p.stats->isAlive());
    // Unlike a dead guard, a dead player is hidden from detectors until Respawn.
    EXPECT_TRUE(p.detectable->IsInvisible());
    frames(240);
    EXPECT_TRUE(p.object().activeSelf()) << "the player's body stays";
    p.Respawn();
    EXPECT_FLOAT_EQ(p.stats->health, 100.0f);
    EXPECT_FLOAT_EQ(p.transform().position().y, 0.5f);
    EXPECT_FLOAT_EQ(p.detectable->DetectionMultiplier(), 1.0f);
    EXPECT_FALSE(p.detectable->IsInvisible());
    EXPECT_TRUE(p.CurrentBehaviourState<game::PlayerBehaviourState>());
    p.Respawn();  // a living unit is left alone
    EXPECT_FLOAT_EQ(p.stats->health, 100.0f);
}

TEST_F(UnitsTest, APersonWithoutAvatarBuildsAUnitWithAWarning) {
    auto* prefab = eng::Assets::instance().findTemplate<game::Unit>("Guard");
    // A default-built person holds no avatar and no weapons, so the model is put together here
    // instead of through Spawn.
    auto person = std::make_shared<game::PersonUnitValue>();
    auto model = std::make_shared<game::SpyEntityModel>(eng::Handle<game::ISpyField>(*field), person,
                                                        std::make_shared<game::UnitSet>(), std::nullopt, 1,
                                                        data.stats.at("guard"), nullptr);
    game::Unit& made = eng::instantiate(*prefab, &field->object());
    game::Unit& g = field->list->Append(model, made, nullptr, glm::vec3(0), std::nullopt, false);
    EXPECT_FALSE(g.avatar);
    EXPECT_TRUE(log->count(eng::LogLevel::Warning, "has no avatar template") == 1u);
    ASSERT_TRUE(g.combat->meleeStats) << "falls back to bare hands";
    // Half a second alive and four seconds dead run the per-frame code without an avatar, past the
    // 3 s mark at which a body is frozen.
    frames(30);
    g.combat->ApplyDamage(nullptr, 10000, false, 1);
    frames(60 * 4);
    EXPECT_FALSE(g.stats->isAlive());
}

TEST_F(UnitsTest, EmptyPersonListsWarnAndPickNothing) {
    game::PersonUnitConfig empty;
    eng::SeededRandom r(1);
    // With nothing to choose from, the constructor has to leave each pick null instead of indexing
    // an empty list.
    game::PersonUnitValue v(&empty, &r);
    EXPECT_FALSE(v.weaponMeleeParams);
    EXPECT_FALSE(v.weaponRangeParams);
    EXPECT_FALSE(v.avatar);
}

TEST_F(UnitsTest, CarriedDropsCountByKind) {
    game::Unit& p = Spawn(true, {0, 0, 0});
    auto key = std::make_shared<game::DropItemConfig>();
    auto coin = std::make_shared<game::DropItemConfig>();
    EXPECT_TRUE(p.CheckRequiredLoot(nullptr));
    game::DropItem needTwo(key, 2);
    EXPECT_FALSE(p.CheckRequiredLoot(&needTwo));
    p.AppendDrop(std::make_shared<game::DropItem>(key, 0));  // counts as one
    p.AppendDrop(std::make_shared<game::DropItem>(coin, 5));
    EXPECT_FALSE(p.CheckRequiredLoot(&needTwo));
    // This raises the key entry from 1 to 2 instead of adding a third entry; the five coins never
    // counted toward the keys.
    p.AppendDrop(std::make_shared<game::DropItem>(key, 1));
    EXPECT_TRUE(p.CheckRequiredLoot(&needTwo));
    p.AppendDrop(nullptr);
    ASSERT_EQ(p.loot.size(), 2u);
    EXPECT_EQ(p.loot[0].second, 2);
    EXPECT_EQ(p.loot[1].second, 5);
}
