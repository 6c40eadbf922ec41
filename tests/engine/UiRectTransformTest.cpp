/*
 * Checks how anchors, pivot, anchored position and size delta turn into world corners, and that
 * they stay consistent through scaling, resizing, re-parenting and copying. Corners come in the
 * order bottom-left, top-left, top-right, bottom-right. Most numbers build on a 1000 x 500 parent
 * centred on the origin, whose edges lie at x = -500 and 500 and y = -250 and 250. No test runs a
 * frame: a change has to show in the next read.
 */
#include <gtest/gtest.h>

#include "UiFixtures.h"
#include "engine/math/Rotation.h"
#include "support/EngineTest.h"

using namespace eng;
using namespace uitest;

namespace {

class UiRectTransformTest : public spytest::EngineTest {
protected:
    // A 1000 x 500 parent with its pivot at the world origin.
    RectTransform& parent() {
        // There is no canvas here, so no screen scale enters the expected numbers.
        Object& o = createObject("Parent");
        auto& r = o.addComponent<RectTransform>();
        r.setSizeDelta({1000, 500});
        return r;
    }
};

void expectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

struct CornerCase {
    const char* name;
    // The size is the anchor span plus sizeDelta. With stretched anchors and (-20, -10) that is
    // 980 x 490, and with both anchors at one point it is sizeDelta itself.
    glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    glm::vec3 scale;
    glm::vec2 bottomLeft, topRight;
};

TEST_F(UiRectTransformTest, WorldCornersFollowAnchorsPivotAndScale) {
    // In the top-right case the anchor is at (500, 250) and the offset of -5 puts the pivot at
    // (495, 245). As the pivot is that same corner, the opposite one is 100 lower on both axes, at
    // (395, 145).
    const CornerCase cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {1, 1, 1}, {-50, -25}, {50, 25}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {1, 1, 1}, {-490, -230}, {-390, -180}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -10}, {1, 1, 1}, {-490, -245}, {490, 245}},
        {"top-right pivot", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {100, 100}, {1, 1, 1}, {395, 145}, {495, 245}},
        {"scaled about its pivot", {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {10, 10}, {2, 3, 1}, {0, 0}, {20, 30}},
        {"stretched across x only", {0, .5f}, {1, .5f}, {.5f, 0}, {0, 100}, {0, 40}, {1, 1, 1}, {-500, 100}, {500, 140}},
    };
    RectTransform& p = parent();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& r = makeRect(p.object(), c.name, {0, 0}, {0, 0}, {0, 0});
        r.setAnchors(c.anchorMin, c.anchorMax);
        r.setPivot(c.pivot);
        r.setSizeDelta(c.sizeDelta);
        r.setAnchoredPosition(c.anchored);
        // Scale acts about the pivot: a 10 x 10 rectangle with its pivot at the bottom left and
        // scale (2, 3) keeps that corner and reaches (20, 30).
        r.transform().setLocalScale(c.scale);
        const auto corners = r.worldCorners();
        expectNear(corners[0], {c.bottomLeft, 0});
        expectNear(corners[1], {c.bottomLeft.x, c.topRight.y, 0});
        expectNear(corners[2], {c.topRight, 0});
        expectNear(corners[3], {c.topRight.x, c.bottomLeft.y, 0});
    }
}

TEST_F(UiRectTransformTest, CornersGoThroughParentPlacementAndRotation) {
    RectTransform& p = parent();
    p.transform().setPosition({100, 0, 0});
    p.transform().setLocalScale({0.5f, 0.5f, 1});
    p.transform().setRotation(euler(0, 0, 90));
    // A zero-size rectangle has its four corners in one point, so corner 0 is simply the place of
    // the anchor.
    RectTransform& r = makeRect(p.object(), "Child", {1, 1}, {0, 0}, {0, 0});
    // The parent's top-right corner (500, 250) scaled by 0.5 and turned a quarter about z.
    expectNear(r.worldCorners()[0], {100 - 125, 250, 0});
}

TEST_F(UiRectTransformTest, ParentResizeReplacesAnchoredChildrenAndGrandchildren) {
    RectTransform& p = parent();
    RectTransform& stretched = makeRect(p.object(), "Stretched", {0, 0}, {0, 0}, {0, 0});
    stretched.setAnchors({0, 0}, {1, 1});
    // A 20 x 20 rectangle whose centre is 10 in from the corner touches its parent's top-right
    // corner, which makes the expected position easy to follow.
    RectTransform& corner = makeRect(stretched.object(), "Corner", {1, 1}, {-10, -10}, {20, 20});
    // The resize comes after the children are built, so it has to pass through the stretched child
    // to reach the grandchild, which ends at (100, 50).
    p.setSizeDelta({200, 100});
    EXPECT_EQ(stretched.size(), glm::vec2(200, 100));
    expectNear(corner.worldCorners()[2], {100, 50, 0});
    EXPECT_EQ(corner.anchoredPosition(), glm::vec2(-10, -10));
}

TEST_F(UiRectTransformTest, TransformWritesAreReadBackAndReparentingKeepsTheRightThing) {
    RectTransform& p = parent();
    RectTransform& r = makeRect(p.object(), "Child", {0, 0}, {10, 10}, {20, 20});
    // A tween writing the Transform moves the anchored position with it.
    r.transform().setLocalPosition({-400, -200, 0});
    // The anchor is the parent's bottom-left corner, so the result is (-400, -200) - (-500, -250).
    EXPECT_EQ(r.anchoredPosition(), glm::vec2(100, 50));

    // Re-parented keeping local values, the anchored position stays and the rectangle moves
    // with the new parent's rectangle.
    Object& other = createObject("Other");
    other.addComponent<RectTransform>().setSizeDelta({100, 100});
    other.transform().setPosition({300, 0, 0});
    r.object().setParent(&other, false);
    EXPECT_EQ(r.anchoredPosition(), glm::vec2(100, 50));
    // The new parent's bottom-left corner is at (250, -50). Adding (100, 50) puts the pivot at
    // (350, 0), and half the size takes the corner to (340, -10).
    expectNear(r.worldCorners()[0], {300 - 50 + 100 - 10, -50 + 50 - 10, 0});

    // Keeping the world pose instead re-derives the anchored position.
    r.object().setParent(&p.object(), true);
    expectNear(r.worldCorners()[0], {340, -10, 0});
    // The pivot stays at (350, 0) in the world, which is (850, 250) from the old parent's
    // bottom-left corner.
    EXPECT_NEAR(r.anchoredPosition().x, 850, 1e-3f);
    EXPECT_NEAR(r.anchoredPosition().y, 250, 1e-3f);
}

TEST_F(UiRectTransformTest, CopiesKeepTheirAnchorsUnderADifferentParent) {
    Object& templ = Scene::instance().createTemplate("Item");
    auto& tr = templ.addComponent<RectTransform>();
    // The template's anchors are set while it has no parent, so the copy must work out its place
    // from the parent it is given.
    tr.setAnchors({1, 0}, {1, 0});
    tr.setPivot({1, 0});
    tr.setSizeDelta({10, 10});
    RectTransform& p = parent();
    Object& copy = instantiate(templ, &p.object());
    // Anchor and pivot are both the bottom-right corner and the offset is zero, so corner 3 meets
    // the parent's own corner.
    expectNear(copy.getComponent<RectTransform>()->worldCorners()[3], {500, -250, 0});
}

TEST_F(UiRectTransformTest, LayoutEdgeSettersMatchTheirEdges) {
    RectTransform& p = parent();
    RectTransform& r = makeRect(p.object(), "Child", {.5f, .5f}, {0, 0}, {10, 10});
    r.setInsetAndSizeFromParentEdge(RectEdge::Left, 30, 100);
    // Each call sets one axis and must leave the other alone. The first fixes x from -470 to -370,
    // the second fixes y from 230 down to 190, and corner 3 checks both together.
    r.setInsetAndSizeFromParentEdge(RectEdge::Top, 20, 40);
    expectNear(r.worldCorners()[1], {-500 + 30, 250 - 20, 0});
    expectNear(r.worldCorners()[3], {-500 + 130, 250 - 60, 0});
    r.setSizeWithCurrentAnchors(RectAxis::Horizontal, 7);
    EXPECT_FLOAT_EQ(r.size().x, 7);
}

} // namespace
