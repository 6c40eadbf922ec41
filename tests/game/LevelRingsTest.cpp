// Detection rings and pinned rotations: the show sequence, its removal, and the pinned turn.
#include <gtest/gtest.h>

#include "LevelFloorObjectsFixtures.h"
#include "engine/math/Rotation.h"
#include "game/level/DetectIndicator.h"
#include "game/level/FixRotation.h"

using namespace game;
using leveltest::FloorObjectsTest;

TEST_F(FloorObjectsTest, DetectIndicatorClosesInFadesAndRemovesItself) {
    auto& ring = spawn<DetectIndicator>("DetectIndicator", {2, 0, 3});
    // Taken before Push because the ring removes itself: the handle turns false once the object is
    // gone, whereas the reference may then no longer be used.
    const eng::Handle<eng::Object> object(&ring.object());
    ring.Push(*field, 2.0f);
    frames(1);
    EXPECT_GT(ring.canvas->alpha, 0.0f);
    // Halfway through the first step the border is still wider than the base.
    frames(17);
    EXPECT_GT(ring.borderImage->transform().localScale().x, ring.baseImage->transform().localScale().x);
    frames(18);  // 0.6 s: both rings have closed in
    EXPECT_NEAR(ring.baseImage->transform().localScale().x, 0.6f, 1e-4f);
    EXPECT_NEAR(ring.borderImage->transform().localScale().x, 1.4f, 1e-4f);
    EXPECT_NEAR(ring.canvas->alpha, 1.0f, 1e-4f);
    frames(20);
    // 1 + 17 + 18 + 20 = 56 frames, about 0.93 s, just past the 0.9 s of the whole sequence.
    EXPECT_FALSE(object) << "gone after 0.6 s + 0.3 s";
}

TEST_F(FloorObjectsTest, DetectIndicatorDestroyedEarlyEndsQuietly) {
    auto& ring = spawn<DetectIndicator>("DetectIndicator", {0, 0, 0});
    ring.Push(*field, 1.0f);
    frames(5);
    eng::destroy(ring.object());
    // A full second outlasts the 0.9 s sequence, so a step still running on the destroyed ring
    // would have had time to log an error.
    frames(60);
    EXPECT_EQ(log->count(eng::LogLevel::Error), 0u);
}

TEST_F(FloorObjectsTest, FixRotationPinsTheTurnAfterEveryMove) {
    auto& parent = eng::createObject("Turning");
    auto& child = eng::createObject("Pinned");
    child.setParent(&parent);
    auto& pin = child.addComponent<FixRotation>();
    pin.rotation = {90, 0, 0};
    parent.transform().setRotation(eng::euler(0, 45, 0));
    // The parent turned after the pin was set; this frame lets the component reapply its world
    // rotation over the inherited turn.
    frames(1);
    const glm::vec3 world = child.transform().eulerAngles();
    EXPECT_NEAR(world.x, 90, 1e-3f);
    pin.isLocal = true;
    pin.rotation = {0, 10, 0};
    frames(1);
    EXPECT_NEAR(child.transform().localEulerAngles().y, 10, 1e-3f);
    // A local pin still inherits the parent: 45 + 10 = 55 degrees in the world.
    EXPECT_NEAR(child.transform().eulerAngles().y, 55, 1e-3f);
}
