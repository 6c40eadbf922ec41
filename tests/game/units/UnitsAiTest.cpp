/*
 * Runs guards through their alarm modes and checks what raises them, what calms them and how they
 * move. Events are mostly fed straight into a guard's behaviour state or combat part, and the mode
 * is read back at once or after a counted number of frames at 60 a second. The fixture's field
 * supplies the guard list for alarm pulses and the rooms to patrol. Walls here are plain
 * colliders, so the patrol test must also build a navigation mesh that agrees with them.
 */
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "game/fov/DetectableObject.h"
#include "game/fov/MainFOVGenerator.h"
#include "game/fov/ObjectDetector.h"
#include "tests/game/units/UnitsFixture.h"

using namespace spytest;
using Mode = game::AIBehaviourState::AIMode;

namespace {

// The position is the centre of the box, so a wall 3 m high stands on the floor when its y is 1.5.
void Wall(glm::vec3 at, glm::vec3 size) {
    auto& w = eng::createObject("Wall");
    w.setLayer(9);
    auto& box = w.addComponent<eng::BoxCollider>();
    box.setSize(size);
    w.transform().setPosition(at);
}

} // namespace

TEST_F(UnitsTest, GuardRisesOnSightAndFallsBackOnItsTimersWhenThePlayerHides) {
    // The player stands at 6 m, just beyond the casual viewing distance of 5.6 m, so the guard
    // starts out calm.
    game::Unit& g = Spawn(false, {0, 0, 0}, 0, true);
    game::Unit& p = Spawn(true, {0, 0, 6});
    auto ai = Ai(g);
    struct Expect {
        Mode mode;
        float length, angle, speed;
    };
    // Compares mode, view and speed together, because each mode sets all of them. Follow keeps the
    // speed of Attack, while Attention keeps only the wide view.
    auto check = [&](Expect e, const char* when) {
        EXPECT_EQ(ai->mode, e.mode) << when;
        EXPECT_NEAR(g.view->ViewingDistance(), e.length, 1e-4f) << when;
        EXPECT_NEAR(g.view->FieldAngle(), e.angle, 1e-4f) << when;
        EXPECT_NEAR(ai->stats.moveSpeed * g.config->baseSpeed, e.speed, 1e-4f) << when;
    };
    check({Mode::Casual, 5.6f, 50, 1.5f}, "start");
    ai->PushAlarmSeenMemory(game::AIBehaviourState::CatchType::Spotted, &p, true, std::nullopt);
    check({Mode::Attack, 7.7f, 100, 2.25f}, "spotted");
    // Set between the two, from x -4 to 4, so the guard gets no new sight of the player that would
    // restart its timers.
    Wall({0, 1.5f, 3}, {8, 3, 0.4f});
    p.transform().setPosition({0, 0, 7});
    // The waits add up to 5, 17 and 32 s, each a little past its limit of 2, 15 and 30 s.
    frames(60 * 5);
    check({Mode::Follow, 7.7f, 100, 2.25f}, "2 s without sight");
    frames(60 * 12);
    check({Mode::Attention, 7.7f, 100, 1.5f}, "15 s after the last memory");
    frames(60 * 15);
    check({Mode::Casual, 5.6f, 50, 1.5f}, "30 s after the last memory");
}

TEST_F(UnitsTest, AlarmPulseRaisesGuardsInRangeOnly) {
    std::vector<game::Unit*> near;
    // All six stand within 5 m of the pulse, well inside its radius of 10, while the far guard is
    // at 30 m.
    for (int i = 0; i < 6; ++i) near.push_back(&Spawn(false, {static_cast<float>(i), 0, 0}, 0));
    game::Unit& far = Spawn(false, {0, 0, 30}, 0);
    field->CreateAlarmTrigger({0, 0, 0}, 10);
    int raised = 0;
    for (auto* g : near) raised += Ai(*g)->mode == Mode::Attention;
    // Each guard reacts by chance, so the bound leaves room for two of the six to miss the alarm.
    EXPECT_GE(raised, 4) << "nine in ten";
    EXPECT_EQ(Ai(far)->mode, Mode::Casual);
}

TEST_F(UnitsTest, HitsRaiseTheGuard) {
    game::Unit& p = Spawn(true, {0, 0, -2});
    game::Unit& a = Spawn(false, {0, 0, 0}, 3);
    game::Unit& b = Spawn(false, {5, 0, 0}, 3);
    // Both blows pass the same arguments, so this flag on the attacker is all that tells the guard
    // a melee hit from a shot.
    p.combat->isRangeAttack = false;
    a.combat->ApplyDamage(&p, 1, false, 1);
    EXPECT_EQ(Ai(a)->mode, Mode::Attack) << "a melee blow finds the attacker";
    p.combat->isRangeAttack = true;
    b.combat->ApplyDamage(&p, 1, false, 1);
    EXPECT_EQ(Ai(b)->mode, Mode::Follow) << "a shot sends a calm guard searching";
    EXPECT_EQ(Ai(b)->enemyLastSeePosition, p.transform().position());
}

TEST_F(UnitsTest, SpottingSomethingThatIsNoUnitIsIgnored) {
    game::Unit& g = Spawn(false, {0, 0, 0}, 0);
    auto& thing = eng::createObject("Thing").addComponent<game::DetectableObject>();
    // The spotting hook is called directly, with an object that carries no unit. The guard must
    // not build a memory around it.
    auto& detector = g.object().addComponent<game::ObjectDetector>();
    Ai(g)->ViewOnObjectSpotted(detector, thing);
    EXPECT_EQ(Ai(g)->mode, Mode::Casual);
}

TEST_F(UnitsTest, DestroyedGuardReleasesItsLookMarker) {
    game::Unit& g = Spawn(false, {0, 0, 0}, 0);
    game::Unit& p = Spawn(true, {0, 0, 6});
    Ai(g)->PushAlarmSeenMemory(game::AIBehaviourState::CatchType::Spotted, &p, true, std::nullopt);
    eng::Transform* marker = Ai(g)->GetCustomLookTarget();
    ASSERT_NE(marker, nullptr);
    // The marker is an object of its own, so a handle is needed to see whether it goes when the
    // guard does.
    const eng::Handle<eng::Object> markerObject(marker->object());
    eng::destroy(g.object());  // as a floor rebuild does: the state is not closed
    frames(2);
    EXPECT_FALSE(markerObject);
}

TEST_F(UnitsTest, PatrollingGuardWalksNavigationPathsBetweenRoomsAndNeverThroughTheWall) {
    // Two rooms split by a wall across z = 10 from x = 0 to 14; the way round is at x > 14.
    eng::NavBuildInput in;
    // Centre and half sizes: the floor spans 0 to 20 in x and z, with its top at y 0.
    in.walkable.push_back(eng::NavBox{{10, -0.1f, 10}, glm::identity<glm::quat>(), {10, 0.1f, 10}});
    for (int x = 0; x < 14; ++x) {
        // Fourteen boxes 1 m wide join up from x 0 to 14, each 0.4 m thick like the collider
        // below. If the two differed, paths would lead into the wall or shun open floor.
        in.obstacles.push_back(eng::NavBox{{x + 0.5f, 1.0f, 10.0f}, glm::identity<glm::quat>(), {0.5f, 1.0f, 0.2f}});
    }
    ASSERT_TRUE(eng::Engine::get<eng::NavMesh>().build(in));
    Wall({7, 1, 10}, {14, 2, 0.4f});
    // One room on each side of the wall, so a patrol that visits both has to go round its end.
    field->rooms = {eng::Bounds({5, 0, 4}, {8, 1, 6}), eng::Bounds({5, 0, 16}, {8, 1, 6})};
    game::Unit& g = Spawn(false, {4, 0, 4}, 0);
    auto ai = Ai(g);
    bool usedPath = false, crossed = false, inWall = false;
    // Two minutes of play, checked every frame, since a short cut through the wall would show for
    // a few frames only.
    for (int i = 0; i < 60 * 120; ++i) {
        frames(1);
        const glm::vec3 p = g.transform().position();
        usedPath |= ai->navState == game::AIBehaviourState::NavigateState::NavPath;
        // Well past the wall's far face at z 10.2, so touching the wall does not count as
        // crossing.
        crossed |= p.z > 11;
        // Sliding along the face is fine; the pivot inside the 0.4 m wall is not.
        inWall |= p.x < 13.95f && std::abs(p.z - 10.0f) < 0.15f;
    }
    EXPECT_TRUE(usedPath);
    EXPECT_TRUE(crossed) << "both rooms patrolled";
    EXPECT_FALSE(inWall);
}
