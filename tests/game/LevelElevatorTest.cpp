// Elevators on a small scene with the default template: doors, triggers, the ride that ends the
// floor, the goal-locked panel, and rides cut short by a floor rebuilt early.
#include <gtest/gtest.h>

#include "LevelFloorObjectsFixtures.h"
#include "game/level/Elevator.h"
#include "game/level/EnvironmentTrigger.h"
#include "game/level/UsageObject.h"

using namespace game;
using leveltest::FloorObjectsTest;

namespace {

// The door sits at the origin, the cabin behind it toward -z, the floor toward +z.
constexpr glm::vec3 kOutside{0, 0, 5};
constexpr glm::vec3 kAtDoor{0, 0, 1.5f};
constexpr glm::vec3 kInCabin{0, 0, -1.2f};
constexpr glm::vec3 kAtBack{0, 0, -2.6f};

// Plays elevator rides frame by frame: a unit is put at fixed spots, frames run, and the doors,
// the cabin's height and the field's count of completed floors are checked. SetUp leaves one
// elevator at the origin, but each test ties an elevator to a field itself through Setup, after
// placing a goal if the exit is to be locked. Time is counted at 60 frames a second, and the frame
// counts are chosen to land between the stages of a ride.
class ElevatorTest : public FloorObjectsTest {
protected:
    void SetUp() override {
        FloorObjectsTest::SetUp();
        plate(-10, 0, 10, 10);
        elevator = &spawn<Elevator>("Elevator", {0, 0, 0});
    }
    bool doorsOpen() { return elevator->doorsAnimator->getBool("open"); }
    float cabinHeight() { return elevator->cabine->position().y; }
    // The unit jumps to the spot without crossing what lies between. The two frames let the
    // triggers notice who left and who entered.
    void walk(Unit& u, glm::vec3 to) {
        u.transform().setPosition(to);
        frames(2);
    }

    Elevator* elevator = nullptr;
};

} // namespace

TEST_F(ElevatorTest, ThePlayerRidesTheExitOnceAndTheFloorCompletes) {
    (void)elevator->Setup(*field, false, nullptr);
    auto& player = unit(true, kOutside);
    frames(2);
    EXPECT_FALSE(elevator->openUsage->object().activeSelf()) << "no goal: the panel hides";
    EXPECT_FALSE(doorsOpen());

    walk(player, kAtDoor);
    EXPECT_TRUE(doorsOpen());
    walk(player, kInCabin);
    EXPECT_TRUE(doorsOpen());
    ASSERT_EQ(elevator->unitsInside.size(), 1u);
    walk(player, kAtBack);
    // The flag is set as the ride starts; the field is told only after the door wait and the
    // climb.
    EXPECT_TRUE(elevator->isFloorComplete);
    EXPECT_FALSE(doorsOpen());

    frames(60);  // 1 s: the doors' 800 ms are over and the cabin is on its way
    EXPECT_FALSE(player.enabled());
    // Hanging under the cabin carries the disabled player up; after the ride it is enabled and
    // back under the field.
    EXPECT_EQ(player.object().parent(), &elevator->cabine->object());
    EXPECT_TRUE(elevator->isInMovement());
    // With the two frames from walk this makes 122, about 2.03 s, and the next 30 make 152, about
    // 2.53 s. The floor must complete between those points.
    frames(60);
    EXPECT_EQ(field->floorsCompleted, 0);
    frames(30);  // 2.5 s after entering
    EXPECT_EQ(field->floorsCompleted, 1);
    frames(60);
    EXPECT_NEAR(cabinHeight(), 5.0f, 1e-4f);
    EXPECT_TRUE(player.enabled());
    EXPECT_EQ(player.object().parent(), &field->object());

    // Touching the trigger again does nothing.
    walk(player, kInCabin + glm::vec3(0, 5, 0));
    walk(player, kAtBack + glm::vec3(0, 5, 0));
    // Four seconds outlast a whole ride, so a second completion would have shown up.
    frames(240);
    EXPECT_EQ(field->floorsCompleted, 1);
    EXPECT_EQ(log->count(eng::LogLevel::Error), 0u);
}

TEST_F(ElevatorTest, AGuardOnTheRideTriggerStartsNothing) {
    (void)elevator->Setup(*field, false, nullptr);
    // Even a trigger that accepts guards lets only the player ride.
    elevator->enterTrigger->isAvailableToEnemies = true;
    auto& guard = unit(false, kOutside);
    frames(2);
    walk(guard, kInCabin);
    walk(guard, kAtBack);
    frames(60 * 4);
    EXPECT_FALSE(elevator->isFloorComplete);
    EXPECT_EQ(field->floorsCompleted, 0);
    EXPECT_NEAR(cabinHeight(), 0.0f, 1e-4f);
}

TEST_F(ElevatorTest, TheArrivalCabinRisesAndNeverReopensOrRides) {
    auto& player = unit(true, kOutside);
    (void)elevator->Setup(*field, true, &player);
    // No frame has run and the unit was created outside, so it is Setup itself that counts the
    // player as inside.
    EXPECT_EQ(elevator->unitsInside.size(), 1u);
    EXPECT_EQ(elevator->viewState.Value(), Elevator::ViewOpenType::ShowInsideInMovement);
    frames(2);
    EXPECT_LT(cabinHeight(), -4.0f);
    EXPECT_LT(player.transform().position().y, -4.0f) << "rides up with the cabin";
    frames(130);
    EXPECT_NEAR(cabinHeight(), 0.0f, 1e-4f);
    EXPECT_EQ(elevator->viewState.Value(), Elevator::ViewOpenType::ShowInside);
    EXPECT_TRUE(player.enabled());
    EXPECT_TRUE(doorsOpen()) << "the inside trigger opened them for the arrival";

    walk(player, kAtDoor);
    walk(player, kOutside);
    // Leaving is the turning point: once shut behind the arrival, the doors ignore the player's
    // return.
    EXPECT_FALSE(doorsOpen());
    walk(player, kAtDoor);
    EXPECT_FALSE(doorsOpen()) << "the entered elevator stays shut";
    // Nor does its own ride trigger end the floor.
    walk(player, kAtBack);
    frames(60 * 4);
    EXPECT_FALSE(elevator->isFloorComplete);
    EXPECT_EQ(field->floorsCompleted, 0);
}

TEST_F(ElevatorTest, AGoalLockedExitOpensOnlyOnceItsPanelIsUsed) {
    auto& goal = field->PutGoal(elevator->object());
    (void)elevator->Setup(*field, false, nullptr);
    auto& player = unit(true, kOutside);
    frames(2);
    auto* panel = elevator->openUsage.get();
    ASSERT_TRUE(panel->object().activeSelf());
    EXPECT_TRUE(panel->isRestrictedForEnemy);
    walk(player, kAtDoor);
    EXPECT_FALSE(doorsOpen());

    auto process = std::static_pointer_cast<UsageObject::Proccess>(panel->StartProccess(player));
    EXPECT_FLOAT_EQ(process->time, UsageObject::kGoalTime);
    frames(60);
    EXPECT_FALSE(process->CheckIsDone());
    EXPECT_FALSE(doorsOpen());
    // 185 frames since the start, about 3.1 s, while after 1 s the process was still running.
    frames(125);
    ASSERT_TRUE(process->CheckIsDone());
    // The test makes the finishing call itself; that call has to collect the goal, open the doors
    // and hide the panel.
    panel->OnProccessDone(*process);
    EXPECT_EQ(field->collected, std::vector<const IGoalView*>{&goal});
    EXPECT_TRUE(doorsOpen());
    EXPECT_FALSE(panel->object().activeSelf());
    goal.passed = true;

    walk(player, kOutside);
    EXPECT_FALSE(doorsOpen());
    walk(player, kAtDoor);
    EXPECT_TRUE(doorsOpen());
}

TEST_F(ElevatorTest, AFloorRebuiltMidRideEndsNothingAndBreaksNothing) {
    // Seconds into the ride, one per stage: 0.3 is 18 frames, inside the 800 ms door wait; 1.2 is
    // 72, during the climb; 2.2 is 132, before the floor completes at about 2.5 s.
    const struct {
        const char* what;
        float after;
    } cases[] = {{"during the doors' wait", 0.3f}, {"during the climb", 1.2f}, {"before the last wait ends", 2.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& e = spawn<Elevator>("Elevator", {0, 0, 0});
        (void)e.Setup(*field, false, nullptr);
        auto& player = unit(true, kInCabin);
        frames(2);
        player.transform().setPosition(kAtBack);
        frames(2);
        ASSERT_TRUE(e.isFloorComplete);
        frames(static_cast<int>(c.after * 60));
        // The rebuild clears the holder with the cabin and whoever rides in it.
        eng::destroy(e.object());
        frames(60 * 4);
        EXPECT_EQ(field->floorsCompleted, 0);
        EXPECT_EQ(log->count(eng::LogLevel::Error), 0u);
    }
}

TEST_F(ElevatorTest, ARideWhoseFieldChangedOrWhoseRiderDiedStaysQuiet) {
    (void)elevator->Setup(*field, false, nullptr);
    auto& player = unit(true, kInCabin);
    frames(2);
    walk(player, kAtBack);
    ASSERT_TRUE(elevator->isFloorComplete);
    frames(60);
    // The rider is gone mid-climb; another field took the elevator over.
    eng::destroy(player.object());
    // The old ride is still running when the new field arrives. Neither field may be told of a
    // completion, yet the cabin still finishes its climb to 5.
    auto& other = eng::createObject("OtherField").addComponent<leveltest::FieldDouble>();
    (void)elevator->Setup(other, false, nullptr);
    frames(60 * 4);
    EXPECT_EQ(field->floorsCompleted, 0);
    EXPECT_EQ(other.floorsCompleted, 0);
    EXPECT_NEAR(cabinHeight(), 5.0f, 1e-4f);
    EXPECT_EQ(log->count(eng::LogLevel::Error), 0u);
}
