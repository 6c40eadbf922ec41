/*
 * Runs simulated frames to check the camera that follows a target and the billboards that copy the
 * main camera's rotation. A camera gets its target either through the static Follow, which looks
 * for a camera itself, or through SetTarget on one camera, and moves only as frames pass. The
 * cameras look straight down, so the wanted position is the target plus the distance in y, and the
 * expected points can be read off directly. Look-ahead, limits and easing are then checked against
 * that simple base.
 */
#include "support/EngineTest.h"

#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/entities/CameraFollow.h"
#include "game/entities/LookAtCamera.h"

using namespace spytest;
using game::CameraFollow;

namespace {

// A target that looks ahead along a direction of its own choosing.
class Runner : public eng::Component, public game::ICameraFollowTarget {
public:
    glm::vec3 direction{1, 0, 0};
    glm::vec3 GetDirection() override { return direction; }
};

} // namespace

class EntityCameraTest : public EngineTest {
protected:
    // A camera looking straight down.
    CameraFollow& makeCamera(bool active = true) {
        eng::Object& o = eng::createObject("camera");
        // A pitch of 90 degrees points the view axis at -y, so backing away from a target by 10
        // means adding (0, 10, 0).
        o.transform().setRotation(eng::euler(90, 0, 0));
        // Deactivated before the component is added, so the component is attached to an object
        // that is already inactive.
        if (!active) o.setActive(false);
        return o.addComponent<CameraFollow>();
    }
    eng::Transform& makeTarget(glm::vec3 at) {
        eng::Object& o = eng::createObject("target");
        o.transform().setPosition(at);
        return o.transform();
    }
};

TEST_F(EntityCameraTest, FollowsFromItsDistanceBackAlongTheViewAxis) {
    CameraFollow& cam = makeCamera();
    cam.moveSpeed = 60.0f;  // one 1/60 s frame reaches the wanted position
    frames(1);
    EXPECT_LT(glm::distance(cam.followOffset(), glm::vec3(0, 10, 0)), 1e-5f) << "the default distance when it starts";
    eng::Transform& target = makeTarget({3, 0, 4});
    CameraFollow::Follow(&target, 15.0f);
    frames(1);
    EXPECT_LT(glm::distance(cam.transform().position(), glm::vec3(3, 15, 4)), 1e-4f);
    const glm::quat turn = cam.transform().rotation();
    target.setPosition({5, 0, 4});
    frames(1);
    EXPECT_LT(glm::distance(cam.transform().position(), glm::vec3(5, 15, 4)), 1e-4f);
    EXPECT_EQ(cam.transform().rotation(), turn) << "never turned";

    // A distance of 0 is replaced by the default 10: the target at (5, 0, 4) puts the camera at
    // (5, 10, 4).
    CameraFollow::Follow(&target, 0.0f);
    frames(1);
    EXPECT_LT(glm::distance(cam.transform().position(), glm::vec3(5, 10, 4)), 1e-4f)
        << "no distance takes the default rather than sitting in the target";
}

TEST_F(EntityCameraTest, EasesTowardTheWantedPositionByMoveSpeedTimesFrameTime) {
    struct Case {
        float moveSpeed;
        float share;  // of the way covered in one 1/60 s frame
    };
    // The share is speed / 60, capped at 1. At 600 the raw factor would be 10, which without the
    // cap would throw the camera to x = 60 instead of 6.
    const Case cases[] = {{5.0f, 5.0f / 60.0f}, {30.0f, 0.5f}, {60.0f, 1.0f}, {600.0f, 1.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        CameraFollow& cam = makeCamera();
        cam.moveSpeed = c.moveSpeed;
        cam.SetTarget(&makeTarget({6, 0, 0}), 10.0f);
        cam.transform().setPosition({0, 10, 0});
        frames(1);
        EXPECT_NEAR(cam.transform().position().x, 6.0f * c.share, 1e-4f) << "speed " << c.moveSpeed;
        // Removes this case's camera so that the next one starts without it in the scene.
        eng::destroyImmediate(cam.object());
    }
}

TEST_F(EntityCameraTest, LooksAheadClampsAndRaisesTheTarget) {
    CameraFollow& cam = makeCamera();
    cam.moveSpeed = 60.0f;
    cam.directionOffset = 2.0f;
    eng::Transform& plain = makeTarget({0, -3, 0});
    // The plain target has no direction of its own, so its forward axis decides: 2 ahead along -z
    // gives z = -2, and the height is -3 + 10 = 7.
    plain.setRotation(eng::euler(0, 180, 0));  // facing -z
    cam.SetTarget(&plain, 10.0f);
    frames(1);
    EXPECT_LT(glm::distance(cam.transform().position(), glm::vec3(0, 7, -2)), 1e-4f) << "ahead along the forward axis";

    // The Runner on this target supplies (1, 0, 0). That puts x at 2, which the limit cuts to 1.5,
    // and the height -3 is raised to 0 before the distance 10 is added.
    Runner& runner = makeTarget({0, -3, 0}).object().addComponent<Runner>();
    cam.SetTarget(&runner.transform(), 10.0f);
    cam.useTargetYLimits = true;
    cam.targetYLimit = 0.0f;
    cam.useLimits = true;
    cam.xPositionLimit = {-1.0f, 1.5f};
    frames(1);
    EXPECT_LT(glm::distance(cam.transform().position(), glm::vec3(1.5f, 10, 0)), 1e-4f)
        << "ahead along the target's own direction, x clamped, the target's height raised to 0";
}

TEST_F(EntityCameraTest, FollowFindsAnInactiveCameraWhenNoActiveOneExists) {
    eng::Transform& target = makeTarget({1, 0, 1});
    CameraFollow::Follow(&target);  // no camera at all: nothing happens
    CameraFollow& hidden = makeCamera(false);
    CameraFollow::Follow(&target);
    EXPECT_EQ(hidden.target.get(), &target);
    CameraFollow& shown = makeCamera();
    eng::Transform& other = makeTarget({2, 0, 2});
    CameraFollow::Follow(&other);
    EXPECT_EQ(shown.target.get(), &other) << "an active one first";
    EXPECT_EQ(hidden.target.get(), &target);
}

TEST_F(EntityCameraTest, BillboardsCopyTheMainCameraRotation) {
    eng::Object& camObject = eng::createObject("main");
    camObject.setTag(eng::Camera::kMainCameraTag);
    camObject.addComponent<eng::Camera>();
    camObject.transform().setRotation(eng::euler(30, 45, 0));

    auto& once = eng::createObject("label").addComponent<game::LookAtCamera>();
    auto& always = eng::createObject("label").addComponent<game::LookAtCamera>();
    // Set only after the component has been added and has copied the rotation once, so it affects
    // just the later frames.
    always.everyFrame = true;
    EXPECT_EQ(once.transform().rotation(), camObject.transform().rotation()) << "when enabled";
    camObject.transform().setRotation(eng::euler(10, 0, 0));
    frames(1);
    EXPECT_NE(once.transform().rotation(), camObject.transform().rotation());
    EXPECT_EQ(always.transform().rotation(), camObject.transform().rotation());
}
