// Trigger volumes, kill zones and alarm rings with real units on the field.
#include <gtest/gtest.h>

#include "LevelFloorObjectsFixtures.h"
#include "engine/core/Random.h"
#include "game/level/AlarmTrigger.h"
#include "game/level/DamageTrigger.h"
#include "game/level/EnvironmentTrigger.h"
#include "game/level/ExampleEnvironment.h"
#include "game/units/AIBehaviourState.h"
#include "game/units/StatsMediator.h"

using namespace game;
using leveltest::FloorObjectsTest;

namespace {

class TriggersTest : public FloorObjectsTest {
protected:
    void SetUp() override {
        FloorObjectsTest::SetUp();
        plate(-20, -20, 20, 20);
    }
    // The box is 2 wide and centred 1 above the given point, so it stands on the floor and reaches
    // 1 to each side. A unit at x = 0.5 is inside the volume at the origin.
    EnvironmentTrigger& volume(glm::vec3 at, bool enemies) {
        auto& o = eng::createObject("Trigger");
        o.transform().setPosition(at);
        auto& box = o.addComponent<eng::BoxCollider>();
        box.setIsTrigger(true);
        box.setSize({2, 2, 2});
        box.setCenter({0, 1, 0});
        auto& t = o.addComponent<EnvironmentTrigger>();
        t.isAvailableToEnemies = enemies;
        // Each of a unit's colliders reports; a run of equal reports counts once here.
        auto record = [this](std::string e) {
            // Counts each raw report, while events skips repeats: three "in Player" in a row raise
            // reports by 3 but add one entry.
            ++reports;
            if (events.empty() || events.back() != e) events.push_back(std::move(e));
        };
        t.OnTriggerActivated.add([record](Unit& u) { record("in " + u.object().name()); });
        t.OnTriggerDeactivated.add([record](Unit& u) { record("out " + u.object().name()); });
        return t;
    }
    // Dereferences the state unchecked, so call it only for guards; a player has no
    // AIBehaviourState and yields null.
    static AIBehaviourState::AIMode ModeOf(Unit& guard) { return guard.CurrentBehaviourState<AIBehaviourState>()->mode; }

    std::vector<std::string> events;
    int reports = 0;
};

} // namespace

TEST_F(TriggersTest, ReportsThePlayerAndGuardsOnlyWhenAccepted) {
    auto& playersOnly = volume({0, 0, 0}, false);
    auto& anyone = volume({10, 0, 0}, true);
    auto& player = unit(true, {-5, 0, 0});
    auto& guard = unit(false, {-5, 0, 5});
    frames(2);
    // Nobody stands in a volume yet, so entries found later come from the moves below.
    ASSERT_TRUE(events.empty());

    guard.transform().setPosition({0, 0, 0});
    frames(2);
    EXPECT_TRUE(events.empty()) << "a guard without enemies accepted";
    EXPECT_FALSE(playersOnly.IsTriggered);

    // Half a unit from the guard, who is still inside, so the player is reported while the refused
    // guard shares the volume.
    player.transform().setPosition({0.5f, 0, 0});
    frames(2);
    EXPECT_EQ(events, std::vector<std::string>{"in Player"});
    EXPECT_TRUE(playersOnly.IsTriggered);
    // The guard leaving changes nothing; the flag follows the last report only.
    guard.transform().setPosition({-5, 0, 5});
    frames(2);
    EXPECT_TRUE(playersOnly.IsTriggered);

    // The second volume accepts enemies, so the same guard that went unreported at the origin is
    // reported here.
    guard.transform().setPosition({10, 0, 0});
    frames(2);
    EXPECT_EQ(events.back(), "in Guard");
    EXPECT_TRUE(anyone.IsTriggered);
    player.transform().setPosition({-5, 0, 0});
    frames(2);
    EXPECT_EQ(events.back(), "out Player");
    EXPECT_FALSE(playersOnly.IsTriggered);
}

TEST_F(TriggersTest, TriggerCollidersCountOnlyWhenAccepted) {
    auto& t = volume({0, 0, 0}, false);
    auto& player = unit(true, {-5, 0, 0});
    auto& sensor = eng::createObject("Sensor");
    sensor.setParent(&player.object(), false);
    // The sensor is a child of the player, so it enters and leaves the volume with the unit's
    // other colliders.
    sensor.addComponent<eng::SphereCollider>().setIsTrigger(true);
    frames(1);
    player.transform().setPosition({0, 0, 0});
    frames(2);
    // The baseline: how many reports one entry gives while trigger colliders are ignored.
    const int solid = reports;
    ASSERT_GT(solid, 0);
    player.transform().setPosition({-5, 0, 0});
    frames(2);
    // Switched while the player is outside, so the next entry is counted wholly under the new
    // setting.
    t.isAcceptTriggers = true;
    // Also drops the reports of the player leaving, so only the second entry is compared with the
    // baseline.
    reports = 0;
    player.transform().setPosition({0, 0, 0});
    frames(2);
    EXPECT_EQ(reports, solid + 1) << "the unit's trigger collider counts too";
}

TEST_F(TriggersTest, AKillZoneKillsWhoWalksInButNotAFrozenRider) {
    spawn<DamageTrigger>("KillZone", {0, 0, 0});
    auto& guard = unit(false, {-5, 0, 0});
    auto& rider = unit(false, {-5, 0, 5}, "Rider");
    ASSERT_TRUE(guard.stats->isAlive());
    guard.transform().setPosition({0, 0, 0});
    // Only the Unit component is switched off; the object still moves into the zone. That is what
    // spares the rider, who stands as well inside as the guard.
    rider.setEnabled(false);
    rider.transform().setPosition({0.5f, 0, 0});
    frames(3);
    EXPECT_FALSE(guard.stats->isAlive());
    EXPECT_TRUE(rider.stats->isAlive());
}

TEST_F(TriggersTest, AKillZoneGoneBeforeItsBlowStrikesNobody) {
    auto& zone = spawn<DamageTrigger>("KillZone", {0, 0, 0});
    auto& guard = unit(false, {0, 0, 0});
    eng::Loop::instance().step(0.02f);  // the physics step reports the unit, the blow waits 1 ms
    // The blow must still be pending here, or destroying the zone would come too late to show
    // anything.
    ASSERT_TRUE(guard.stats->isAlive());
    // Removed at once rather than at the end of a frame, so the zone is gone before the delayed
    // blow falls due.
    eng::destroyImmediate(zone.object());
    frames(3);
    EXPECT_TRUE(guard.stats->isAlive());
}

TEST_F(TriggersTest, AlarmAlertsGuardsWithinItsRadiusOnly) {
    eng::Random::instance().initState(4);
    // At (2, 0, 1) the distance is about 2.24, well inside the radius of 5. The next two guards
    // sit on the edge: exactly 5 counts as inside, 5.01 doesn't.
    auto& near = unit(false, {2, 0, 1}, "Near");
    auto& rim = unit(false, {5, 0, 0}, "Rim");
    auto& far = unit(false, {5.01f, 0, 0}, "Far");
    auto& player = unit(true, {1, 0, 0});
    // One frame lets the units settle into their starting states before the alarm looks for them.
    frames(1);
    auto& ring = spawn<AlarmTrigger>("AlarmRing", {0, 0, 0});
    const eng::Handle<eng::Object> ringObject(&ring.object());
    ring.Push(*field, 5.0f);
    // No frame has passed since Push, so the guards are alerted within the call and don't wait for
    // the ring to grow.
    EXPECT_EQ(ModeOf(near), AIBehaviourState::AIMode::Attention);
    EXPECT_EQ(ModeOf(rim), AIBehaviourState::AIMode::Attention);
    EXPECT_EQ(ModeOf(far), AIBehaviourState::AIMode::Casual);
    EXPECT_TRUE(player.CurrentBehaviourState<AIBehaviourState>() == nullptr);
    // The ring grows to the radius, fades and removes itself.
    frames(30);
    // After half a second the scale equals the radius passed to Push, so the drawn ring matches
    // the area that was alerted.
    EXPECT_NEAR(ring.transform().localScale().x, 5.0f, 0.05f);
    EXPECT_NEAR(ring.canvas->alpha, 1.0f, 0.05f);
    // 62 frames in all, a little over a second, by which time the ring has to be gone.
    frames(32);
    EXPECT_FALSE(ringObject);
}

TEST_F(TriggersTest, ExampleListenerLogsWhoSetItOff) {
    auto& t = volume({0, 0, 0}, false);
    // Only added next to the trigger; the test doesn't connect the two, so the listener has to
    // find the trigger itself.
    t.object().addComponent<ExampleEnvironment>();
    auto& player = unit(true, {-5, 0, 0});
    player.transform().setPosition({0, 0, 0});
    frames(2);
    EXPECT_TRUE(log->contains("Environment triggered by Player"));
}
