/*
 * Checks where the vertical, horizontal and grid layout groups and the size fitter put and size
 * their children. The tests build a 400 x 600 panel at the origin, add a group and children,
 * trigger a rebuild and read the children's top-left corners. World y points up, so a child at
 * distance d from the panel's top is expected at 600 - d. Most tests rebuild at once through
 * LayoutRebuilder, while the last one lets frames decide when a rebuild is due.
 */
#include <gtest/gtest.h>

#include "UiFixtures.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "support/EngineTest.h"

using namespace eng;
using namespace uitest;

namespace {

class UiLayoutTest : public spytest::EngineTest {
protected:
    // A 400 x 600 panel with its bottom-left corner at the screen origin.
    RectTransform& panel() {
        // Each call makes a new canvas, so tests that loop destroy the panel's parent at the end
        // of a pass. At scale 1, panel units equal world units.
        Canvas& canvas = makeCanvas("Canvas");
        return makeRect(canvas.object(), "Panel", {0, 0}, {0, 0}, {400, 600}, {0, 0});
    }
    RectTransform& child(RectTransform& parent, const std::string& name, glm::vec2 size) {
        // Children start centred in their parent, away from the positions the tests expect, so a
        // rebuild that did nothing would show.
        return makeRect(parent.object(), name, {0.5f, 0.5f}, {0, 0}, size);
    }
    // Top-left corner of a rectangle in panel coordinates (the panel sits at the origin).
    static glm::vec2 topLeft(const RectTransform& r) { return glm::vec2(r.worldCorners()[1]); }
};

void expectNear(glm::vec2 a, glm::vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST_F(UiLayoutTest, VerticalGroupStacksChildrenFromTheTopWithPaddingAndSpacing) {
    RectTransform& p = panel();
    auto& group = p.object().addComponent<VerticalLayoutGroup>();
    // Left is 10 and top is 20, while right and bottom are 0, so children have 390 of the 400
    // width.
    group.padding = {10, 0, 20, 0};
    group.spacing = 5;
    group.childForceExpandHeight = false;
    group.childForceExpandWidth = false;
    RectTransform& a = child(p, "A", {100, 100});
    RectTransform& b = child(p, "B", {50, 40});
    RectTransform& ignored = child(p, "Ignored", {10, 10});
    ignored.object().addComponent<LayoutElement>().ignoreLayout = true;
    // Taken before the rebuild, so the later comparison shows that the ignored child was not
    // moved.
    const glm::vec2 ignoredBefore = topLeft(ignored);
    LayoutRebuilder::forceRebuildLayoutImmediate(p);
    expectNear(topLeft(a), {10, 600 - 20});
    expectNear(topLeft(b), {10, 600 - 20 - 100 - 5});
    expectNear(topLeft(ignored), ignoredBefore);
    // Axis 1 is vertical. The total is 165: the ignored child adds neither its height nor another
    // spacing.
    EXPECT_FLOAT_EQ(group.sizes(1).preferred, 20 + 100 + 5 + 40);

    // Centred alignment moves the block and each child within the column.
    group.childAlignment = TextAnchor::MiddleCenter;
    LayoutRebuilder::forceRebuildLayoutImmediate(p);
    // The block is 100 + 5 + 40 = 145 high inside 580, leaving 435. Half of that, 217.5, goes
    // above it, so the block starts at 600 - 217.5 - 20 = 362.5.
    const float blockTop = 600 - (600 - 20 - 145) / 2.0f - 20;
    // Each child is centred by its own width within the 390: A lands at x = 155 and B at x = 180.
    expectNear(topLeft(a), {10 + (390 - 100) / 2.0f, blockTop});
    expectNear(topLeft(b), {10 + (390 - 50) / 2.0f, blockTop - 105});
}

TEST_F(UiLayoutTest, HorizontalGroupSharesWidthByPreferredAndFlexibleSizes) {
    struct Case {
        const char* name;
        // A value of -1 leaves the setting out. In the second case 100 + 50 is used first and the
        // remaining 240 is halved, giving 220 and 170. In the third the 240 is split 3 to 1,
        // giving 280 and 110.
        float preferredA, flexibleA, preferredB, flexibleB;
        float widthA, widthB;
    };
    // 400 wide, spacing 10: 390 to share.
    const Case cases[] = {
        {"force expand shares the surplus evenly", -1, -1, -1, -1, 195, 195},
        {"preferred sizes first, then the surplus", 100, -1, 50, -1, 220, 170},
        {"flexible weights split the surplus", 100, 3, 50, 1, 100 + 240 * 0.75f, 50 + 240 * 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& p = panel();
        auto& group = p.object().addComponent<HorizontalLayoutGroup>();
        group.spacing = 10;
        // The group has to control the sizes for the widths to be shared out; otherwise the
        // children would keep their 1 x 1 size.
        group.childControlWidth = group.childControlHeight = true;
        RectTransform& a = child(p, "A", {1, 1});
        RectTransform& b = child(p, "B", {1, 1});
        auto& ea = a.object().addComponent<LayoutElement>();
        auto& eb = b.object().addComponent<LayoutElement>();
        ea.preferredWidth = c.preferredA;
        ea.flexibleWidth = c.flexibleA;
        eb.preferredWidth = c.preferredB;
        eb.flexibleWidth = c.flexibleB;
        LayoutRebuilder::forceRebuildLayoutImmediate(p);
        EXPECT_NEAR(a.size().x, c.widthA, 1e-3f);
        EXPECT_NEAR(b.size().x, c.widthB, 1e-3f);
        EXPECT_NEAR(topLeft(b).x, c.widthA + 10, 1e-3f);
        EXPECT_NEAR(a.size().y, 600, 1e-3f);  // controlled and expanded across
        // The panel's parent is the canvas made by panel(), so this removes the whole tree before
        // the next case.
        Scene::instance().destroyImmediate(*p.object().parent());
    }
}

TEST_F(UiLayoutTest, GridFillsLinesFromItsStartCorner) {
    struct Case {
        const char* name;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        std::vector<glm::vec2> cells;  // top-left of each child, in cells from the panel's top-left
    };
    // Five children at two per line make three lines. From the lower right the first child takes
    // column 1, row 2 and the incomplete line ends up at the top, while the block as a whole stays
    // at the panel's upper left.
    const Case cases[] = {
        {"upper left, by rows", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}},
        {"lower right, by rows", GridLayoutGroup::Corner::LowerRight, GridLayoutGroup::Axis::Horizontal,
         {{1, 2}, {0, 2}, {1, 1}, {0, 1}, {1, 0}}},
        {"upper left, by columns", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical,
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& p = panel();
        auto& grid = p.object().addComponent<GridLayoutGroup>();
        grid.startCorner = c.corner;
        grid.startAxis = c.axis;
        grid.cellSize = {100, 50};
        grid.spacing = {10, 5};
        // The constraint follows the axis so that constraintCount is the number of cells per line
        // in each case: two columns when filling rows, two rows when filling columns.
        grid.constraint = c.axis == GridLayoutGroup::Axis::Horizontal ? GridLayoutGroup::Constraint::FixedColumnCount
                                                                       : GridLayoutGroup::Constraint::FixedRowCount;
        grid.constraintCount = 2;
        std::vector<RectTransform*> items;
        // The 7 x 7 start size differs from the cell size, so the size check shows that the grid
        // sets both dimensions.
        for (int i = 0; i < 5; ++i) items.push_back(&child(p, "Item" + std::to_string(i), {7, 7}));
        LayoutRebuilder::forceRebuildLayoutImmediate(p);
        for (size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(items[i]->size(), glm::vec2(100, 50));
            // One cell step is size plus spacing: 100 + 10 across and 50 + 5 down. Cell {1, 2} is
            // therefore expected at (110, 490).
            expectNear(topLeft(*items[i]), {c.cells[i].x * 110, 600 - c.cells[i].y * 55});
        }
        Scene::instance().destroyImmediate(*p.object().parent());
    }
}

// A grid that centres its last, incomplete line, as a game layout may.
class CentredLastLineGrid : public GridLayoutGroup {
protected:
    // The shift is in cells, not pixels. A full line gives 0, and two cells out of three give 0.5,
    // which is 50 pixels at a cell width of 100.
    float lineShift(int, int cellsInLine, int cellsPerLine) const override {
        return static_cast<float>(cellsPerLine - cellsInLine) * 0.5f;
    }
};

TEST_F(UiLayoutTest, AGridSubclassCanShiftTheCellsOfALine) {
    RectTransform& p = panel();
    auto& grid = p.object().addComponent<CentredLastLineGrid>();
    grid.cellSize = {100, 100};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    std::vector<RectTransform*> items;
    for (int i = 0; i < 5; ++i) items.push_back(&child(p, "Item" + std::to_string(i), {1, 1}));
    LayoutRebuilder::forceRebuildLayoutImmediate(p);
    // The third item ends the full first line and stays at 2 * 100. The last two would sit at 0
    // and 100 and move right by 50.
    EXPECT_NEAR(topLeft(*items[2]).x, 200, 1e-3f);
    EXPECT_NEAR(topLeft(*items[3]).x, 50, 1e-3f);
    EXPECT_NEAR(topLeft(*items[4]).x, 150, 1e-3f);
}

TEST_F(UiLayoutTest, ASizeFitterTakesThePreferredSizeOfItsGroup) {
    RectTransform& p = panel();
    RectTransform& list = child(p, "List", {10, 10});
    auto& group = list.object().addComponent<VerticalLayoutGroup>();
    group.padding = {0, 0, 8, 12};
    group.spacing = 4;
    list.object().addComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) child(list, "Row" + std::to_string(i), {50, 30});
    // The rebuild starts at the list itself, since the fitter and the group both sit on it.
    LayoutRebuilder::forceRebuildLayoutImmediate(list);
    // Padding, three rows and two gaps add up to 118. The width stays 10 although the rows are 50
    // wide, because just the vertical fit was set.
    EXPECT_FLOAT_EQ(list.size().y, 8 + 12 + 3 * 30 + 2 * 4);
    EXPECT_FLOAT_EQ(list.size().x, 10);
}

TEST_F(UiLayoutTest, ChangedLayoutsRebuildAtTheFrameEndAndUnchangedOnesLeaveMovedChildren) {
    RectTransform& p = panel();
    auto& group = p.object().addComponent<VerticalLayoutGroup>();
    group.childForceExpandHeight = false;
    RectTransform& a = child(p, "A", {100, 100});
    frames(1);
    expectNear(topLeft(a), {0, 600});

    // A tween moving a child changes nothing the layout reads: it stays where it was moved.
    a.transform().setLocalPosition(a.transform().localPosition() + glm::vec3(33, 0, 0));
    frames(1);
    expectNear(topLeft(a), {33, 600});

    // A new child, a shown child or a changed setting is laid out by the next frame.
    RectTransform& b = child(p, "B", {100, 50});
    frames(1);
    // The new child makes the group lay out again, and that rebuild also overwrites the offset of
    // 33 that A had kept.
    expectNear(topLeft(a), {0, 600});
    expectNear(topLeft(b), {0, 500});
    // A hidden child gives up its place, so B moves from 500 to the top at 600.
    a.object().setActive(false);
    frames(1);
    expectNear(topLeft(b), {0, 600});
    // This is a plain field write with no setter to announce it, yet the next frame has to pick it
    // up.
    group.padding.top = 10;
    frames(1);
    expectNear(topLeft(b), {0, 590});
}

} // namespace
