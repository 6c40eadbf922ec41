/*
 * Checks how canvases map between canvas units, screen pixels and world space, and how state on
 * parent objects reaches the rectangles and controls below them. The tests build small trees with
 * makeCanvas and makeRect, change the screen, a camera or a group, and compare corners, alpha or
 * callback counts. Where no screen size is set, the expected numbers rest on a 1125 x 2200 screen,
 * at which the canvas scale is 1. Some results are read straight after a write, while others need
 * frames(1) first because the update under test happens as a frame runs.
 */
#include <gtest/gtest.h>

#include "UiFixtures.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

using namespace eng;
using namespace uitest;

namespace {

class UiCanvasTest : public spytest::EngineTest {};

void expectNear(glm::vec2 a, glm::vec2 b, float tolerance = 1e-2f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

TEST_F(UiCanvasTest, ScalerMatchesTheReferenceWidthOnEveryScreen) {
    struct Case {
        int width, height;
        float scale;
    };
    // The scale is width / 1125 and ignores height: 1125 x 2200 and 1125 x 2436 both give 1, and
    // 750 gives about 0.667.
    const Case cases[] = {{1125, 2200, 1.0f}, {2250, 4400, 2.0f}, {750, 1334, 750.0f / 1125.0f}, {1125, 2436, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // The size is set before makeCanvas, whose closing refresh() then works with this screen,
        // so no frame is needed before reading the scale.
        Screen::setSize(c.width, c.height);
        Canvas& canvas = makeCanvas("Canvas");
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.scale);
        EXPECT_NEAR(canvas.rectTransform().size().x, 1125.0f, 1e-2f);
        // The canvas covers the screen exactly; a top-right button sits in the top-right corner.
        const auto corners = canvas.rectTransform().worldCorners();
        expectNear(glm::vec2(corners[0]), {0, 0});
        expectNear(glm::vec2(corners[2]), {float(c.width), float(c.height)});
        RectTransform& r = makeRect(canvas.object(), "TopRight", {1, 1}, {0, 0}, {100, 100}, {1, 1});
        // Sizes are in canvas units but corners are in pixels: at 2250 x 4400 the 100-unit button
        // covers 200 pixels, so its bottom-left corner is at (2050, 4200).
        expectNear(glm::vec2(r.worldCorners()[0]), {c.width - 100 * c.scale, c.height - 100 * c.scale});
        Scene::instance().destroyImmediate(canvas.object());
    }
}

TEST_F(UiCanvasTest, SafeAreaAnchorsSpanAllButTheTopInset) {
    Canvas& canvas = makeCanvas("Canvas");
    RectTransform& panel = makeRect(canvas.object(), "Panel", {0, 0}, {0, 0}, {0, 0});
    // With a zero size delta the rectangle equals its anchor span. The upper anchor at 2128/2200
    // of the height leaves 72 units free at the top.
    panel.setAnchors({0, 0}, {1, 2128.0f / 2200.0f});
    expectNear(glm::vec2(panel.worldCorners()[2]), {1125, 2128});
}

TEST_F(UiCanvasTest, ScreenPointsReachRectLocalSpaceThroughACameraCanvas) {
    Object& camObject = createObject("UiCamera");
    // An off-centre, turned camera makes the conversions depend on its full pose, not just on the
    // canvas size.
    camObject.transform().setPositionAndRotation({5, 2, -30}, euler(0, 20, 0));
    auto& cam = camObject.addComponent<Camera>();
    cam.orthographic = true;
    cam.orthographicSize = 8;
    Canvas& canvas = makeCanvas("Canvas");
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = Handle<Camera>(cam);
    canvas.planeDistance = 10;
    // makeCanvas refreshed the canvas while it was still an overlay. This second refresh places it
    // in front of the camera without running a frame.
    canvas.refresh();

    // The canvas fills the camera's view.
    EXPECT_EQ(canvas.eventCamera(), &cam);
    const auto corners = canvas.rectTransform().worldCorners();
    expectNear(RectTransformUtility::worldToScreenPoint(&cam, corners[0]), {0, 0}, 0.1f);
    expectNear(RectTransformUtility::worldToScreenPoint(&cam, corners[2]), {1125, 2200}, 0.1f);

    RectTransform& panel = makeRect(canvas.object(), "Panel", {0.25f, 0.75f}, {40, -60}, {300, 200});
    // The panel is 300 x 200 with a centred pivot, so its local range is -150 to 150 by -100 to
    // 100. The third point lies on the left edge.
    const glm::vec2 points[] = {{0, 0}, {120, -80}, {-150, 99}};
    for (const glm::vec2& local : points) {
        const glm::vec3 world = panel.transform().transformPoint(glm::vec3(local, 0));
        const glm::vec2 screen = RectTransformUtility::worldToScreenPoint(&cam, world);
        const auto back = RectTransformUtility::screenPointToLocalPointInRectangle(panel, screen, &cam);
        ASSERT_TRUE(back.has_value());
        expectNear(*back, local, 0.05f);
        // The expected answer comes from rect().contains(), so the screen-space test has to agree
        // with the local one, edges included.
        EXPECT_EQ(RectTransformUtility::rectangleContainsScreenPoint(panel, screen, &cam), panel.rect().contains(local));
    }
    // The panel's centre shows where its anchor puts it on the screen: a quarter across, three
    // quarters up, then 40 and -60 canvas units.
    expectNear(Ui::screenCenterOf(panel), {1125 * 0.25f + 40, 2200 * 0.75f - 60}, 0.1f);
}

TEST_F(UiCanvasTest, AScreenCameraCanvasFollowsItsCameraEachFrame) {
    Object& camObject = createObject("UiCamera");
    auto& cam = camObject.addComponent<Camera>();
    Canvas& canvas = makeCanvas("Canvas");
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = Handle<Camera>(cam);
    frames(1);
    camObject.transform().setPosition({0, 50, 0});
    frames(1);
    EXPECT_NEAR(canvas.transform().position().y, 50, 1e-3f);
    // The camera stays at z = 0 and looks along +z, so the canvas sits at its plane distance,
    // which this test leaves at the default.
    EXPECT_NEAR(canvas.transform().position().z, 100, 1e-3f);
}

TEST_F(UiCanvasTest, NestedGroupsMultiplyAlphaAndAnyNonInteractableOneGates) {
    Canvas& canvas = makeCanvas("Canvas");
    RectTransform& outer = makeRect(canvas.object(), "Outer", {0, 0}, {0, 0}, {10, 10});
    RectTransform& inner = makeRect(outer.object(), "Inner", {0, 0}, {0, 0}, {10, 10});
    Button& button = makeButton(inner.object(), "Button", {0, 0}, {10, 10});
    auto& outerGroup = outer.object().addComponent<CanvasGroup>();
    auto& innerGroup = inner.object().addComponent<CanvasGroup>();
    outerGroup.alpha = 0.5f;
    innerGroup.alpha = 0.4f;
    // The two groups above the button multiply: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(CanvasGroup::effectiveAlpha(button.object()), 0.2f);
    EXPECT_TRUE(button.isInteractable());
    // The inner group still allows interaction, so this shows that a group further up is enough to
    // gate the button.
    outerGroup.interactable = false;
    EXPECT_FALSE(button.isInteractable());
    outerGroup.setEnabled(false);  // a disabled group has no say
    EXPECT_TRUE(button.isInteractable());
    EXPECT_FLOAT_EQ(CanvasGroup::effectiveAlpha(button.object()), 0.4f);
}

} // namespace

namespace {

// Counts the size changes of its rectangle.
class ResizeCounter : public Component, public RectDimensionsHandler {
public:
    int calls = 0;
    void onRectTransformDimensionsChange() override { ++calls; }
};

TEST_F(UiCanvasTest, AScreenSizeChangeReachesStretchedRectanglesOnly) {
    Canvas& canvas = makeCanvas("Canvas");
    RectTransform& stretched = makeRect(canvas.object(), "Screen", {0, 0}, {0, 0}, {0, 0});
    stretched.setAnchors({0, 0}, {1, 1});
    RectTransform& fixed = makeRect(stretched.object(), "Fixed", {0.5f, 0.5f}, {0, 0}, {10, 10});
    // The counters are added after the anchors and sizes are set, so building the tree does not
    // count as a change.
    auto& screenCount = stretched.object().addComponent<ResizeCounter>();
    auto& fixedCount = fixed.object().addComponent<ResizeCounter>();
    frames(1);
    EXPECT_EQ(screenCount.calls, 0);
    // The width stays 1125, so the scale stays 1 and the canvas just grows from 2200 to 2436 units
    // in height. The stretched rectangle grows with it, while the one anchored at a single point
    // keeps its 10 x 10 size.
    Screen::setSize(1125, 2436);
    frames(1);
    EXPECT_EQ(screenCount.calls, 1);
    EXPECT_EQ(fixedCount.calls, 0);
    fixed.setSizeDelta({20, 20});
    fixed.setSizeDelta({20, 20});  // no change, no call
    // Read without a frame in between: a direct size write reports at once, unlike the screen
    // change above, which is checked after a frame.
    EXPECT_EQ(fixedCount.calls, 1);
}

} // namespace
