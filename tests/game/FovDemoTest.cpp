// The demonstration components: triggers that widen and lengthen a cone or put a target into
// shadow and light, the sliding door, the patrolling guards and the example switcher.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include <nlohmann/json.hpp>
#include "engine/input/Input.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/fov/MainFOVGenerator2D.h"
#include "game/fov/demo/CameraChanger.h"
#include "game/fov/demo/CameraMover.h"
#include "game/fov/demo/ConeTriggers.h"
#include "game/fov/demo/DoorOpen.h"
#include "game/fov/demo/LightTriggers.h"
#include "game/fov/demo/MovementCamera.h"
#include "game/fov/demo/MovementNPC.h"
#include "game/fov/demo/PointAI.h"
#include "game/fov/demo/PointFingerAnimation.h"
#include "FovFixtures.h"

using namespace game;
using namespace fovtest;

namespace {

// Sets up demonstration components in small scenes, moves an object or presses a key, runs frames
// and compares the outcome. Sixty frames make one second, so expected values follow from speed
// times time, with tolerances for the few frames a trigger or state change may take. triggerBox,
// demoGuard and point build the scenes. Components that read their settings on activation are
// added to an inactive object, which is switched on once complete.
class FovDemoTest : public FovTest {
protected:
    template <class T>
    T& triggerBox(glm::vec3 center, glm::vec3 size) {
        eng::Object& o = eng::createObject("Trigger");
        o.transform().setPosition(center);
        auto& box = o.addComponent<eng::BoxCollider>();
        box.setSize(size);
        box.setIsTrigger(true);
        return o.addComponent<T>();
    }
    // A kinematic body so that trigger volumes notice the object.
    static void makeBody(eng::Object& o) { o.addComponent<eng::Rigidbody>().setIsKinematic(true); }

    // A guard as the demonstration scenes build it: a body with three children, the cone on the
    // third, and a small collider on the cone's object.
    MainFOVGenerator& demoGuard(glm::vec3 position) {
        eng::Object& root = eng::createObject("Guard");
        root.transform().setPosition(position);
        root.addComponent<eng::SphereCollider>().setRadius(0.3f);
        makeBody(root);
        // Child order matters: Body and Marker are attached first, which leaves the third place
        // for the cone.
        for (const char* name : {"Body", "Marker"}) eng::createObject(name).setParent(&root, false);
        MainFOVGenerator& gen = cone(position, 0.0f);
        gen.object().setParent(&root, true);
        gen.object().addComponent<eng::SphereCollider>().setRadius(0.2f);
        return gen;
    }
    PointAI& point(glm::vec3 at, float time, eng::Transform* lookAt = nullptr) {
        eng::Object& o = eng::createObject("Point");
        o.transform().setPosition(at);
        auto& p = o.addComponent<PointAI>();
        p.time = time;
        if (lookAt) p.lookAt = eng::Handle<eng::Transform>(*lookAt);
        return p;
    }
};

TEST_F(FovDemoTest, ScanerTriggerWidensTheConeWhileInsideAndShrinksItAfter) {
    triggerBox<ScanerTrigger>({0, 0, 5}, {4, 4, 4});
    MainFOVGenerator& gen = demoGuard({0, 0, 0});
    frames(3);
    EXPECT_FLOAT_EQ(gen.FieldAngle(), 80.0f);
    // Moves the root, and the cone follows as its child into the box, which spans z from 3 to 7.
    gen.object().parent()->transform().setPosition({0, 0, 5});
    frames(60);
    EXPECT_NEAR(gen.FieldAngle(), 80.0f + 90.0f, 4.0f);  // 90 degrees a second
    // Four more seconds would lead to 530 degrees, so the angle is held at the limit of 360.
    frames(240);
    EXPECT_FLOAT_EQ(gen.FieldAngle(), 360.0f);
    gen.object().parent()->transform().setPosition({0, 0, 20});
    frames(60);
    // The angle shrinks by 360 degrees a second, 6 per frame, until a step reaches or passes the
    // start value. From 360, 47 steps end at 78, so the result may lie under 80 but stays above
    // 74.
    EXPECT_LE(gen.FieldAngle(), 80.0f);
    EXPECT_GT(gen.FieldAngle(), 80.0f - 360.0f / 60.0f - 1e-3f);  // at most one frame's shrink below
}

TEST_F(FovDemoTest, SeeDistanceTriggerLengthensTheConeAndNeverGoesBelowItsStart) {
    triggerBox<SeeDistanceTrigger>({0, 0, 5}, {4, 4, 4});
    MainFOVGenerator& gen = demoGuard({0, 0, 0});
    frames(3);
    gen.object().parent()->transform().setPosition({0, 0, 5});
    frames(120);
    EXPECT_NEAR(gen.ViewingDistance(), 20.0f, 0.5f);  // 5 a second
    gen.object().parent()->transform().setPosition({0, 0, 20});
    frames(30);
    EXPECT_NEAR(gen.ViewingDistance(), 15.0f, 0.5f);  // 10 a second
    // Two seconds could take off 20, but only 5 remain above the start. The distance stops at
    // exactly 10, while the scanner's angle may end a step lower.
    frames(120);
    EXPECT_FLOAT_EQ(gen.ViewingDistance(), 10.0f);
    EXPECT_GT(gen.MainRaycastCount(), 0);
}

TEST_F(FovDemoTest, ShadowAndLightTriggersChangeTheTargetsRate) {
    auto& shadow = triggerBox<ShadowTrigger>({0, 0, 10}, {4, 4, 4});
    shadow.multiplier = 0.5f;
    auto& light = triggerBox<LightTrigger>({10, 3, 10}, {6, 8, 6});
    light.multiplier = 2.0f;
    DetectableObject& player = target({0, 0, 0});
    makeBody(player.object());
    // Measured outside both volumes, as the plain rate for the comparisons below. The boxes do not
    // overlap: the shadow ends at x = 2 and the light begins at x = 7.
    const float base = player.GetDetectionRate(1.0f, 1.0f, 10.0f, {false, false});

    player.transform().setPosition({0, 0, 10});
    frames(3);
    EXPECT_TRUE(player.IsInTheShadow());
    // The multiplier enters twice, so 0.5 leaves a quarter. With the second flag set, the rate is
    // the plain one even in the shadow.
    EXPECT_NEAR(player.GetDetectionRate(1.0f, 1.0f, 10.0f, {false, false}), base * 0.25f, 1e-5);  // 0.5 x 0.5
    EXPECT_NEAR(player.GetDetectionRate(1.0f, 1.0f, 10.0f, {false, true}), base, 1e-5);
    player.transform().setPosition({0, 0, 30});
    frames(3);
    EXPECT_FALSE(player.IsInTheShadow());

    player.transform().setPosition({10, 0, 10});
    frames(3);
    EXPECT_TRUE(player.IsOnTheLight());
    EXPECT_NEAR(player.GetDetectionRate(1.0f, 1.0f, 10.0f, {false, false}), base * 4.0f, 1e-5);  // 2 x 2
    player.transform().setPosition({0, 0, 30});
    frames(3);
    EXPECT_FALSE(player.IsOnTheLight());

    // A wall between the light and the target keeps it dark.
    wall({10, 1.5f, 10}, {6, 0.2f, 6});
    // The slab covers the whole footprint of the light's box at height 1.5, between the box's
    // centre at 3 and the target at 0.
    player.transform().setPosition({10, 0, 10});
    frames(3);
    EXPECT_FALSE(player.IsOnTheLight());
}

TEST_F(FovDemoTest, DoorWaitsClosedSlidesOpenWaitsAndSlidesBack) {
    eng::Object& door = wall({0, 1, 5}, {2, 2, 0.2f}, "Door");
    auto& d = door.addComponent<DoorOpen>();
    // The door waits 7 seconds, slides 1 unit in 1 second, waits 2 and slides back. The flag
    // changes when a slide ends: half way at 7.5 the door still counts as closed, and half way
    // back at 10.5 still as open.
    struct Step {
        float untilSeconds;
        bool open;
        float z;
    } steps[] = {{6.9f, false, 5.0f}, {7.5f, false, 4.5f}, {8.1f, true, 4.0f},
                 {9.9f, true, 4.0f},  {10.5f, true, 4.5f}, {11.3f, false, 5.0f}};
    // The times are absolute engine time and the clock only runs forward, so the rows must stay in
    // ascending order.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.untilSeconds);
        while (eng::Time::time() < s.untilSeconds) frames(1);
        EXPECT_EQ(d.DoorIsOpen(), s.open);
        EXPECT_NEAR(door.transform().position().z, s.z, 0.06f);
    }
}

TEST_F(FovDemoTest, DoorOpensAndClosesSight) {
    target({0, 1, 8});
    eng::Object& door = wall({0, 1, 5}, {0.2f, 2, 4}, "Door");
    auto& d = door.addComponent<DoorOpen>();
    d.moveDistance = 5.0f;
    d.delayInCloseState = 1.0f;
    d.delayInOpenState = 1.0f;
    // The quarter turn lays the door's long side along x, from -2 to 2, across the line from cone
    // to target. A slide of 5 units takes it at least 3 units to the side of that line.
    door.transform().setRotation(eng::euler(0, 90, 0));  // slides along x
    MainFOVGenerator& gen = cone({0, 1, 0}, 0.0f, [](MainFOVGenerator& g, QualityPreset&) { g.SetMaskWall(kWalls); }, true);
    auto& detector = *gen.getComponent<ObjectDetector>();
    detector.maskObjects = kTargets;
    frames(30);
    EXPECT_EQ(detector.StateHumanLikeObjects(), ObjectDetectorBase::DetectionState::NoOne);
    // Two seconds in, the first wait and the slide are over and the second wait holds the door
    // open.
    frames(90);  // open by now
    EXPECT_TRUE(d.DoorIsOpen());
    EXPECT_EQ(detector.StateHumanLikeObjects(), ObjectDetectorBase::DetectionState::InTheFieldOfView);
}

TEST_F(FovDemoTest, GuardPatrolsItsPathTurningWalkingAndWaiting) {
    eng::Object& g = eng::createObject("Guard");
    // MovementNPC switches itself off if it starts with an empty path, so the object stays
    // inactive until movementPath is filled.
    g.setActive(false);
    auto& npc = g.addComponent<MovementNPC>();
    eng::Object& post = eng::createObject("Post");
    // Seen from the first point, the post lies straight along -x, a quarter turn from the walking
    // direction.
    post.transform().setPosition({-5, 0, 4});
    npc.movementPath = {point({0, 0, 4}, 1.0f, &post.transform()), point({0, 0, 0}, 0.5f)};
    g.setActive(true);
    ASSERT_NE(g.getComponent<eng::Animator>(), nullptr);

    frames(2);
    EXPECT_EQ(npc.CurrentState(), MovementNPC::State::Move);  // already facing the first point
    frames(90);
    EXPECT_EQ(npc.CurrentState(), MovementNPC::State::LookAt);
    EXPECT_NEAR(g.transform().position().z, 4.0f, 0.1f);
    // Turns 90 degrees at up to 90 a second, slowing at the end.
    for (int i = 0; i < 300 && npc.CurrentState() == MovementNPC::State::LookAt; ++i) frames(1);
    EXPECT_EQ(npc.CurrentState(), MovementNPC::State::Idle);
    const glm::vec3 toPost = post.transform().position() - g.transform().position();
    EXPECT_LE(std::fabs(eng::signedAngle(g.transform().forward(), toPost, eng::kUp)), 1.0f);
    // The wait at the first point lasts one second, 60 frames, so 70 carry the guard past it.
    frames(70);  // the wait, then the turn back toward the second point
    EXPECT_NE(npc.CurrentState(), MovementNPC::State::Idle);
    frames(300);
    EXPECT_EQ(npc.CurrentStep(), 0);  // round again
}

TEST_F(FovDemoTest, EmptyPathSwitchesTheGuardOff) {
    eng::Object& g = eng::createObject("Guard");
    auto& npc = g.addComponent<MovementNPC>();
    // No frame is run: adding the component to an active object is enough for it to disable
    // itself.
    EXPECT_FALSE(npc.enabled());
}

TEST_F(FovDemoTest, SpriteGuardMirrorsItselfAndItsConeToWalkLeft) {
    eng::Object& g = eng::createObject("Guard2D");
    g.setActive(false);
    g.addComponent<eng::SpriteRenderer>();
    auto& gen = g.addComponent<MainFOVGenerator2D>();
    auto& npc = g.addComponent<MovementNPC2D>();
    npc.generatorFOV = eng::Handle<MainFOVGenerator2D>(gen);
    npc.movementPath = {point({-3, 0, 0}, 0.5f), point({3, 0, 0}, 0.5f)};
    g.setActive(true);
    frames(2);
    // The first point lies to the left, and the flip has to agree in three places: mover, cone and
    // sprite.
    EXPECT_TRUE(npc.IsFlipped());
    EXPECT_TRUE(gen.Flip());
    EXPECT_TRUE(g.getComponent<eng::SpriteRenderer>()->flipX);
    frames(70);
    EXPECT_EQ(npc.CurrentState(), MovementNPC2D::State::Idle);
    EXPECT_NEAR(g.transform().position().x, -3.0f, 0.1f);
    // The wait of half a second takes 30 frames; after 40 the guard is heading for x = 3,
    // unmirrored.
    frames(40);
    EXPECT_FALSE(npc.IsFlipped());
    EXPECT_FALSE(gen.Flip());
}

TEST_F(FovDemoTest, TurningCameraAlternatesItsDirection) {
    eng::Object& cam = eng::createObject("Camera2D");
    auto& mover = cam.addComponent<MovementCamera2D>();
    mover.speed = 60.0f;
    // delays and angles belong together by step index, so both need an entry for each step. A step
    // takes 0.5 seconds of waiting plus 30 / 60 of turning, one second in all.
    mover.delays = {0.5f, 0.5f};
    mover.angles = {30.0f, 30.0f};
    auto roll = [&] { return eng::signedAngle(eng::kRight, cam.transform().right(), eng::kForward); };
    frames(62);  // step 0: wait, then turn 30 degrees back
    EXPECT_NEAR(roll(), -30.0f, 1.5f);
    EXPECT_EQ(mover.CurrentStep(), 1);
    frames(61);  // step 1 turns the other way
    EXPECT_NEAR(roll(), 0.0f, 1.5f);
}

TEST_F(FovDemoTest, NumberKeysSwitchExamplesAndTheirCones) {
    eng::Object& label = eng::createObject("Label");
    auto& text = label.addComponent<eng::Text>();
    eng::Object& root = eng::createObject("Demo");
    auto& changer = root.addComponent<CameraChanger>();
    for (int i = 0; i < 2; ++i) {
        CameraChanger::ExampleObjects example;
        eng::Object& cam = eng::createObject("Camera");
        example.exampleCamera = eng::Handle<eng::Camera>(cam.addComponent<eng::Camera>());
        MainFOVGenerator& gen = cone({10.0f * static_cast<float>(i), 0, 0});
        example.policemen = {eng::Handle<eng::Object>(&gen.object(), gen.object().lifeToken())};
        changer.examples.push_back(example);
    }
    changer.textObj = eng::Handle<eng::Text>(text);
    auto coneOf = [&](int i) { return changer.examples[static_cast<size_t>(i)].Policemen()[0]->getComponent<MainFOVGenerator>(); };
    auto cameraOf = [&](int i) { return changer.examples[static_cast<size_t>(i)].ExampleCamera(); };

    frames(3);
    EXPECT_EQ(changer.CurrentExample(), 0);
    EXPECT_EQ(text.text, "Example #1");
    EXPECT_TRUE(coneOf(0)->ViewDisplayIsEnabled());
    EXPECT_FALSE(coneOf(1)->ViewDisplayIsEnabled());
    EXPECT_TRUE(cameraOf(0)->enabled());
    EXPECT_FALSE(cameraOf(1)->enabled());

    // Keys and labels count from one and the list from zero, so Alpha2 selects index 1.
    eng::Input::instance().pressKey(eng::KeyCode::Alpha2);
    frames(1);
    EXPECT_EQ(changer.CurrentExample(), 1);
    EXPECT_EQ(text.text, "Example #2");
    EXPECT_FALSE(coneOf(0)->ViewDisplayIsEnabled());
    EXPECT_TRUE(coneOf(1)->ViewDisplayIsEnabled());
    EXPECT_TRUE(cameraOf(1)->enabled());

    // The current example's key and a key past the list change nothing.
    eng::Input::instance().releaseKey(eng::KeyCode::Alpha2);
    eng::Input::instance().pressKey(eng::KeyCode::Alpha0);
    frames(1);
    EXPECT_EQ(changer.CurrentExample(), 1);
    EXPECT_EQ(text.text, "Example #2");
}

TEST_F(FovDemoTest, SpottingPlaysThePointingAnimation) {
    target({0, 1, 5});
    MainFOVGenerator& gen = cone({0, 1, 0}, 0.0f, [](MainFOVGenerator& g, QualityPreset&) { g.SetMaskWall(kWalls); }, true);
    auto& detector = *gen.getComponent<ObjectDetector>();
    detector.maskObjects = kTargets;
    detector.SetAlwaysInstantDetection(true);
    eng::Object& body = eng::createObject("Body");
    // Kept inactive until the detector handle and the animator's controller are both set, so the
    // component starts fully wired.
    body.setActive(false);
    auto& finger = body.addComponent<PointFingerAnimation>();
    finger.detector = eng::Handle<ObjectDetectorBase>(detector);
    auto* animator = body.getComponent<eng::Animator>();
    ASSERT_NE(animator, nullptr);
    // Any state can go to Point once the PointFinger trigger is set, and no transition leads back,
    // so Point is still playing when the test looks a few frames later.
    animator->setController(eng::AnimatorController::fromJson(nlohmann::json::parse(R"({"name": "Guard",
        "parameters": [{"name": "PointFinger", "type": "trigger"}],
        "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "loop": true}, {"name": "Point", "loop": true}],
                    "anyState": [{"to": "Point", "conditions": [{"parameter": "PointFinger"}]}]}]})"),
                                                              "guard.json"));
    body.setActive(true);
    frames(1);
    EXPECT_EQ(animator->currentStateName(0), "Idle");
    frames(10);
    EXPECT_EQ(animator->currentStateName(0), "Point");
}

TEST_F(FovDemoTest, FreeCameraMovesOnTheHorizontalAndReturnsWhenEnabledAgain) {
    eng::Object& o = eng::createObject("Camera");
    o.transform().setPosition({0, 10, 0});
    o.transform().setRotation(eng::euler(45.0f, 0.0f, 0.0f));  // looking down and ahead
    // Added after the pose is set, because this is the pose the mover returns to at the end.
    auto& mover = o.addComponent<CameraMover>();
    eng::Input::instance().pressKey(eng::KeyCode::W);
    eng::Input::instance().pressKey(eng::KeyCode::E);
    frames(60);
    // Along the tilted view direction the camera would gain only about 7.07 in z and lose height.
    // The full 10 shows that W moves it horizontally and E alone lifts it.
    EXPECT_NEAR(o.transform().position().z, 10.0f, 0.2f);  // along the flattened forward, 10 a second
    EXPECT_NEAR(o.transform().position().y, 20.0f, 0.2f);
    EXPECT_NEAR(o.transform().position().x, 0.0f, 1e-4);
    eng::Input::instance().releaseKey(eng::KeyCode::W);
    eng::Input::instance().releaseKey(eng::KeyCode::E);
    eng::Input::instance().pointerMove({100, 100});  // moving without the button turns nothing
    frames(1);
    // The button goes down where the pointer already is, so the drag starts without a jump and
    // only the next 100 px count.
    eng::Input::instance().pointerDown({100, 100});
    frames(1);
    eng::Input::instance().pointerMove({200, 100});
    frames(1);
    EXPECT_NEAR(o.transform().eulerAngles().y, 15.0f, 0.1f);  // 100 px at 0.15 degrees each
    EXPECT_NEAR(o.transform().eulerAngles().x, 45.0f, 0.1f);
    // Enabling restores the pose at once, without a frame: height goes from 20 to 10 and yaw from
    // 15 to 0.
    mover.setEnabled(false);
    mover.setEnabled(true);
    EXPECT_NEAR(o.transform().position().y, 10.0f, 1e-5);
    EXPECT_NEAR(o.transform().eulerAngles().y, 0.0f, 1e-3);
}

TEST_F(FovDemoTest, SlidingCameraGoesBackAndForthBetweenItsPoints) {
    eng::Object& a = eng::createObject("A");
    a.transform().setPosition({10, 0, 0});
    eng::Object& b = eng::createObject("B");
    b.transform().setPosition({-10, 0, 0});
    eng::Object& o = eng::createObject("Camera");
    auto& mover = o.addComponent<MovementCamera>();
    mover.point1 = eng::Handle<eng::Transform>(a.transform());
    mover.point2 = eng::Handle<eng::Transform>(b.transform());
    float maxX = 0, minX = 0;
    for (int i = 0; i < 240; ++i) {
        frames(1);
        // Both extremes must pass 9 but stay short of 10, since the camera turns round before it
        // quite reaches a point.
        maxX = std::max(maxX, o.transform().position().x);
        minX = std::min(minX, o.transform().position().x);
    }
    EXPECT_GT(maxX, 9.0f);
    EXPECT_LT(maxX, 10.0f);
    EXPECT_LT(minX, -9.0f);
    EXPECT_GT(minX, -10.0f);
}

} // namespace
