#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Screen.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class CameraTest : public spytest::EngineTest {
protected:
    Camera& camera(const std::string& name, glm::vec3 at = {0, 0, 0}, glm::quat rotation = glm::quat(1, 0, 0, 0)) {
        Object& o = createObject(name);
        o.transform().setPositionAndRotation(at, rotation);
        return o.addComponent<Camera>();
    }
};

void expectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-2f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, PerspectiveMapsTheViewEdgesToTheScreenEdges) {
    Camera& c = camera("Cam");
    const float half = 10.0f * std::tan(glm::radians(30.0f));
    const float aspect = 1125.0f / 2200.0f;
    expectNear(c.worldToScreenPoint({0, 0, 10}), {562.5f, 1100, 10});
    expectNear(c.worldToScreenPoint({0, half, 10}), {562.5f, 2200, 10});
    expectNear(c.worldToScreenPoint({-half * aspect, -half, 10}), {0, 0, 10});
    // +x is screen right, in the engine's left-handed frame.
    EXPECT_GT(c.worldToScreenPoint({1, 0, 10}).x, 562.5f);
}

TEST_F(CameraTest, OrthographicMapsItsSizeToHalfTheScreenHeight) {
    Camera& c = camera("Cam", {0, 0, -10});
    c.orthographic = true;
    c.orthographicSize = 5;
    expectNear(c.worldToScreenPoint({0, 5, 3}), {562.5f, 2200, 13});
    expectNear(c.worldToScreenPoint({5 * 1125.0f / 2200.0f, -5, 0}), {1125, 0, 10});
}

TEST_F(CameraTest, ScreenAndWorldRoundTrip) {
    struct Case {
        const char* name;
        bool orthographic;
        glm::vec3 position;
        glm::vec3 euler;
    };
    const Case cases[] = {
        {"perspective, straight", false, {0, 0, 0}, {0, 0, 0}},
        {"perspective, tilted and turned", false, {3, 12, -4}, {55, 30, 0}},
        {"perspective, rolled", false, {-2, 1, 5}, {10, 200, 15}},
        {"orthographic, tilted", true, {0, 20, 0}, {90, 0, 0}},
    };
    const glm::vec3 screens[] = {{0, 0, 1}, {562.5f, 1100, 10}, {1125, 2200, 0.5f}, {100, 1900, 42}, {-50, 2500, 7}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Camera& c = camera(k.name, k.position, euler(k.euler));
        c.orthographic = k.orthographic;
        for (const glm::vec3& s : screens) expectNear(c.worldToScreenPoint(c.screenToWorldPoint(s)), s);
        // Every point of a pixel's ray shows at that pixel.
        const glm::vec3 s = c.worldToScreenPoint(c.screenPointToRay({300, 700}).at(25));
        EXPECT_NEAR(s.x, 300, 1e-2f);
        EXPECT_NEAR(s.y, 700, 1e-2f);
    }
}

TEST_F(CameraTest, APointInTheCameraPlaneProjectsWithoutNaN) {
    Camera& c = camera("Cam");
    const glm::vec3 s = c.worldToScreenPoint({1, 1, 0});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
}

TEST_F(CameraTest, MainIsTheFirstEnabledMainCameraTaggedOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& untagged = camera("Untagged");
    Camera& first = camera("First");
    Camera& second = camera("Second");
    first.object().setTag("MainCamera");
    second.object().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), &first);
    first.setEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    first.setEnabled(true);  // re-enabled, it keeps its creation place
    EXPECT_EQ(Camera::main(), &first);
    first.object().setActive(false);
    EXPECT_EQ(Camera::main(), &second);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&untagged, &second}));
}

TEST_F(CameraTest, FrustumTakesBoxesInsideOrCrossingAndRefusesOthers) {
    Camera& c = camera("Cam", {0, 10, 0}, euler(90, 0, 0));  // looking straight down
    c.farClipPlane = 50;
    EXPECT_TRUE(c.frustumIntersects(Bounds({0, 0, 0}, {1, 1, 1})));
    // Half the view is 10 tan 30 * 1125 / 2200 = 2.95 wide at the ground.
    EXPECT_TRUE(c.frustumIntersects(Bounds({3.5f, 0, 0}, {2, 2, 2})));   // crosses the right edge
    EXPECT_FALSE(c.frustumIntersects(Bounds({0, 20, 0}, {1, 1, 1})));   // behind the camera
    EXPECT_FALSE(c.frustumIntersects(Bounds({0, -45, 0}, {1, 1, 1})));  // beyond the far plane
    EXPECT_FALSE(c.frustumIntersects(Bounds({30, 0, 0}, {1, 1, 1})));   // off to the side
    EXPECT_FALSE(c.frustumIntersects(Bounds({9, 0, 0}, {1, 1, 1})));
    Screen::setSize(2200, 1125);                                        // landscape widens the view
    EXPECT_TRUE(c.frustumIntersects(Bounds({9, 0, 0}, {1, 1, 1})));
}

} // namespace
