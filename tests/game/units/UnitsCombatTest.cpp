/*
 * Checks damage, misses, target choice, tracers and the ragdoll throw. An attack is started either
 * by the units themselves once they stand close enough or by calling AttackProccess with chosen
 * weapon values, and it lands some frames later. Tests therefore step the loop and then read the
 * hits that the field recorded, guards' and player's apart. Several tests destroy a unit between
 * start and impact, which the running attack has to survive.
 */
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderers.h"
#include "game/units/AnimatedLineRenderer.h"
#include "game/units/Avatar.h"
#include "game/units/PlayerBehaviourState.h"
#include "tests/game/units/UnitsFixture.h"

using namespace spytest;

namespace {

// A gun that always fires at once from a still shooter: full damage to 5 m, a tenth from 15 m.
game::CombatMediator::ParamsPtr FadingGun() {
    game::LootWeaponItemConfig::AttackParams p;
    p.damage = 10;
    p.range = 20;
    p.attackTime = 0.2f;
    // Between these distances the share falls evenly from 1 to 0.1. At 10 m it is 1 - 0.9 x 5 / 10
    // = 0.55.
    p.rangeFading = {5, 15};
    return std::make_shared<const game::LootWeaponItemConfig::AttackParams>(p);
}

} // namespace

TEST_F(UnitsTest, PlayerStandingBehindACalmGuardKillsItInOneBlow) {
    game::Unit& g = Spawn(false, {0, 0, 0}, 0);  // faces +z, away from the player
    game::Unit& p = Spawn(true, {0, 0, -1.5f});
    ASSERT_FLOAT_EQ(g.stats->healthReal(), 100.0f);
    // Nobody orders the attack. A second beside the guard is enough for the player to strike by
    // itself.
    frames(60);
    EXPECT_FALSE(g.stats->isAlive()) << "50 bare-hand damage, doubled from behind a casual guard";
    ASSERT_FALSE(field->hitDamages.empty());
    // Reads the first hit only: 50 x 2 = 100, exactly the guard's full health.
    EXPECT_FLOAT_EQ(field->hitDamages.front(), 100.0f);
    EXPECT_TRUE(p.stats->isAlive());
}

TEST_F(UnitsTest, BlowFromTheFrontOfAnAlertGuardIsNotCritical) {
    game::Unit& g = Spawn(false, {0, 0, 0}, 0, false, 180);  // facing the player
    game::Unit& p = Spawn(true, {0, 0, -1.5f}, 0);
    // Makes the guard alert before any blow lands. A casual guard would be open to the doubled
    // damage.
    Ai(g)->PushAlarmSeenMemory(game::AIBehaviourState::CatchType::Spotted, &p, true, std::nullopt);
    frames(60);
    ASSERT_FALSE(field->hitDamages.empty());
    EXPECT_FLOAT_EQ(field->hitDamages.front(), 50.0f);
}

// The first shot of a guard at the player 10 m away.
float FirstShotOnPlayer(game::Unit& g, game::Unit& p, TestField& field) {
    // The two flags choose a ranged attack here. The melee test passes them the other way round.
    g.combat->AttackProccess(g, p, FadingGun(), true, false);
    for (int i = 0; i < 60 && field.playerHitDamages.empty(); ++i) eng::Loop::instance().step(1.0f / 60);
    // With no hit within a second it returns -1, which fails the caller's comparison instead of
    // reading an empty list.
    return field.playerHitDamages.empty() ? -1.0f : field.playerHitDamages.front();
}

TEST_F(UnitsTest, GunDamageFadesWithRange) {
    game::Unit& g = Spawn(false, {0, 0, 0}, 0);
    game::Unit& p = Spawn(true, {0, 0, 10});
    // 10 x 0.55 = 5.5.
    EXPECT_NEAR(FirstShotOnPlayer(g, p, *field), 5.5f, 1e-4f) << "55 % at 10 m of (5, 15)";
    EXPECT_EQ(log->count(eng::LogLevel::Info, "SHOOT DAMAGE FADING dist:10 fading: 0.55"), 1u);
}

TEST_F(UnitsTest, ArmourHalvesAShot) {
    game::Unit& g = Spawn(false, {0, 0, 0}, 0);
    game::Unit& p = Spawn(true, {0, 0, 10});
    p.stats->hasArmor = true;
    // Half of the 5.5 that the same shot deals without armour.
    EXPECT_NEAR(FirstShotOnPlayer(g, p, *field), 2.75f, 1e-4f);
}

TEST_F(UnitsTest, AShotKeepsItsTargetThroughTheAttackingMode) {
    game::Unit& g = Spawn(false, {0, 0, 0}, 0);
    game::Unit& p = Spawn(true, {0, 0, 10});
    FirstShotOnPlayer(g, p, *field);
    // No further attack is ordered, so a second hit within these 2 s can only come from the guard
    // shooting again by itself.
    frames(120);
    EXPECT_GE(field->playerHitDamages.size(), 2u) << "the last target is shot again within 3 s";
}

TEST_F(UnitsTest, MeleeBeyondReachAlwaysMisses) {
    game::Unit& g = Spawn(false, {0, 0, 0}, 0);
    game::Unit& p = Spawn(true, {0, 0, 3.5f});
    // A copy, because the guard's own melee values must stay as they are. With a range of 1 the
    // player at 3.5 m is out of reach, and the short attack time brings the blow within the 30
    // frames.
    game::LootWeaponItemConfig::AttackParams quick = *g.combat->meleeStats;
    quick.range = 1;
    quick.attackTime = 0.02f;
    g.combat->AttackProccess(g, p, std::make_shared<const decltype(quick)>(quick), false, true);
    frames(30);
    // A miss carries no damage value, so the field files it under texts and not under hits.
    ASSERT_EQ(field->hitTexts.size(), 1u);
    EXPECT_EQ(field->hitTexts[0], "<color=#eee>MISS</color>");
    EXPECT_FLOAT_EQ(p.stats->health, 100.0f);
}

TEST_F(UnitsTest, AttackEndsQuietlyWhenTheAttackerIsDestroyed) {
    game::Unit& g = Spawn(false, {0, 0, 0}, 0);
    game::Unit& p = Spawn(true, {0, 0, 5});
    g.combat->AttackProccess(g, p, FadingGun(), true, false);
    // The shot needs 0.2 s, or 12 frames, so after 2 frames it is still pending when the guard
    // goes.
    frames(2);
    eng::destroy(g.object());
    frames(120);
    EXPECT_FLOAT_EQ(p.stats->health, 100.0f);
    EXPECT_EQ(log->count(eng::LogLevel::Error), 0u);
}

TEST_F(UnitsTest, AShotWithNoLengthMakesNoTracer) {
    game::Unit& g = Spawn(false, {0, 0, 0}, 0);
    // Aimed at the guard's own transform, the shot has length zero and no direction. Normalising
    // that would give NaN positions.
    g.combat->SpawnRangeAttackEffects(g.transform(), false, std::nullopt);
    EXPECT_TRUE(eng::findObjectsOfType<game::AnimatedLineRenderer>(true).empty());
    game::Unit& p = Spawn(true, {0, 0, 6});
    g.combat->SpawnRangeAttackEffects(p.transform(), false, std::nullopt);
    auto tracers = eng::findObjectsOfType<game::AnimatedLineRenderer>(true);
    ASSERT_EQ(tracers.size(), 1u);
    const glm::vec3 head = tracers[0]->line->getPosition(0);
    EXPECT_FALSE(std::isnan(head.x));
    // 12 frames are 0.2 s, just past the tracer's life.
    frames(12);
    EXPECT_TRUE(eng::findObjectsOfType<game::AnimatedLineRenderer>(true).empty()) << "gone 0.15 s after the shot";
}

TEST_F(UnitsTest, TargetListsAreNearestFirstAndOtherSideOnly) {
    game::Unit& p = Spawn(true, {0, 0, 0});
    // The farther guard is spawned first, so the expected order can only come from sorting by
    // distance. The one at 20 m lies outside the radius of 6.
    game::Unit& far = Spawn(false, {0, 0, 5}, 0);
    game::Unit& near = Spawn(false, {0, 0, 2}, 0);
    Spawn(false, {0, 0, 20}, 0);
    const auto found = p.combat->FindTargets(p.transform().position(), 6, nullptr);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], &near);
    EXPECT_EQ(found[1], &far);
    // Seen from a guard only the player counts, although another guard stands 3 m away.
    EXPECT_TRUE(near.combat->FindTargets(near.transform().position(), 6, nullptr).size() == 1u);
}

TEST_F(UnitsTest, AFadingOfOneDistanceDealsTheMinimumShareEverywhere) {
    // Kept as designed: with (a, a) every hit is a tenth.
    game::Unit& g = Spawn(false, {0, 0, 0}, 0);
    game::Unit& p = Spawn(true, {0, 0, 3});
    game::LootWeaponItemConfig::AttackParams gun = *FadingGun();
    // Equal ends leave no span to interpolate over. The player at 3 m is nearer than both, yet
    // gets 10 x 0.1 = 1.
    gun.rangeFading = {5, 5};
    g.combat->AttackProccess(g, p, std::make_shared<const decltype(gun)>(gun), true, false);
    frames(40);
    ASSERT_FALSE(field->playerHitDamages.empty());
    EXPECT_NEAR(field->playerHitDamages.front(), 1.0f, 1e-4f);
}

TEST_F(UnitsTest, AttackEndsQuietlyWhenTheTargetIsDestroyed) {
    game::Unit& g = Spawn(false, {0, 0, 0}, 0);
    game::Unit& p = Spawn(true, {0, 0, 5});
    g.combat->AttackProccess(g, p, FadingGun(), true, false);
    frames(2);
    eng::destroy(p.object());
    frames(120);
    // The flag must drop even though the shot never landed, or the guard would count as still
    // attacking.
    EXPECT_FALSE(g.combat->isAttackProccess());
    EXPECT_EQ(log->count(eng::LogLevel::Error), 0u);
}

TEST_F(UnitsTest, DeathThrowWithNoBodyAboveHalfHeightSkipsTheImpulse) {
    game::Unit& g = Spawn(false, {0, 0, 0}, 0);
    // Every body at 0.4 m, under half the avatar's height (0.65 m at scale 1.3), clear of the floor.
    for (auto* b : g.avatar->object().getComponentsInChildren<eng::Rigidbody>(true)) {
        b->transform().setPosition(glm::vec3(b->transform().position().x, 0.4f, b->transform().position().z));
        // Without gravity the vertical speed can change only through an impulse, which is what the
        // last check looks for.
        b->setUseGravity(false);
    }
    g.avatar->EnableRagdoll(true, glm::vec3(1, 0, 0));
    // A single physics step, so that the speeds are read before the bodies travel far enough to
    // touch anything.
    eng::Loop::instance().step(eng::Time::fixedDeltaTime());
    for (auto* b : g.avatar->object().getComponentsInChildren<eng::Rigidbody>(true)) {
        EXPECT_GT(b->velocity().x, 0.0f);
        EXPECT_NEAR(b->velocity().y, 0.0f, 1e-4f) << "only the sideways throw, no upward impulse";
    }
}
