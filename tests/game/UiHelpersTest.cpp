// The UI toolkit's helpers: collection helpers, the easing slider, the safe area, the invisible
// hit area, the grid with a centred last line and the animated list refresh.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/data/FieldReader.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "game/ui/CustomGridLayoutGroup.h"
#include "game/ui/EmptyImage.h"
#include "game/ui/LayoutMovableRefresher.h"
#include "game/ui/SafeAreaUtils.h"
#include "game/ui/SmoothSlider.h"
#include "game/ui/UIHelpers.h"
#include "game/ui/UIView.h"
#include "support/EngineTest.h"

using namespace game;

namespace {

// Each test builds its objects in code, lets the engine run with frames(count, seconds per frame)
// and compares the resulting component state. Fields are filled either directly or through read(),
// which passes JSON to the field reader, and makeSlider() puts a Slider and a SmoothSlider on one
// object. Order matters in most tests: components and their data come first, then the call under
// test, then enough frames for its animation or raycast. The last test also checks the log, since
// the animated refresh reports what it moved.
class UiHelpersTest : public spytest::EngineTest {
protected:
    // The JSON keys are the data names of the target's fields, such as "Power" or
    // "constraintCount".
    template <class T>
    static void read(T& target, const nlohmann::json& fields) {
        eng::ReadContext ctx{"test", "test", nullptr};
        eng::FieldReader(fields, ctx).readAll(target);
    }
    // The Slider is added and given its value first, so the SmoothSlider joins an object that
    // already holds a slider at that position.
    SmoothSlider& makeSlider(float value) {
        eng::Object& o = eng::createObject("Slider");
        o.addComponent<eng::Slider>().setValue(value);
        return o.addComponent<SmoothSlider>();
    }
};

TEST_F(UiHelpersTest, ForEachVisitsInOrderWithAnIndexAndLetsErrorsThrough) {
    const std::vector<std::string> items{"a", "b", "c"};
    std::string seen;
    UIHelpers::ForEach(items, [&](const std::string& s) { seen += s; });
    UIHelpers::ForEach(items, [&](const std::string& s, int i) { seen += s + std::to_string(i); });
    int array[] = {4, 5};
    UIHelpers::ForEach(array, [&](int v) { seen += std::to_string(v); });
    // The three passes append "abc", then "a0b1c2" with an index from zero, then "45" from the
    // plain array.
    EXPECT_EQ(seen, "abca0b1c245");
    int calls = 0;
    EXPECT_THROW(UIHelpers::ForEach(items,
                                    [&](const std::string&) {
                                        if (++calls == 2) throw std::runtime_error("stop");
                                    }),
                 std::runtime_error);
    // The throw comes on "b", so "c" is never visited.
    EXPECT_EQ(calls, 2);

    const std::map<std::string, int> counts{{"gold", 3}};
    EXPECT_EQ(UIHelpers::GetOrDefault(counts, "gold", 7), 3);
    EXPECT_EQ(UIHelpers::GetOrDefault(counts, "gems", 7), 7);
}

TEST_F(UiHelpersTest, TheSliderEasesUpReportsOnceWhenCloseAndSnapsToTheTarget) {
    SmoothSlider& smooth = makeSlider(0.0f);
    int finished = 0;
    std::vector<float> shown;
    float shownWhenFinished = -1.0f;
    // The callback reads the last recorded value. Recording happens after each frame, so this is
    // the value the finishing frame started from, or 0 if no frame has been recorded.
    smooth.SetAnimValue(0.0f, 1.0f, [&] {
        ++finished;
        shownWhenFinished = shown.empty() ? 0.0f : shown.back();
    });
    // 120 frames of 0.05 s give the easing six seconds.
    for (int i = 0; i < 120; ++i) {
        frames(1, 0.05f);
        shown.push_back(smooth.ValueUnsmooth());
    }
    EXPECT_EQ(finished, 1);
    // It ran on the first frame that began within 0.05 of the target.
    EXPECT_GE(shownWhenFinished, 0.95f);
    // The first recorded value of 0.95 or more must be the one the callback saw. Had the report
    // come a frame later, the callback would have seen a later entry.
    const auto firstClose = std::find_if(shown.begin(), shown.end(), [](float v) { return v >= 0.95f; });
    EXPECT_EQ(*firstClose, shownWhenFinished);
    // Sorted values ending in exactly 1 rule out both a step back and an overshoot.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(shown.back(), 1.0f);
    EXPECT_FALSE(smooth.isAnimationProcessing());
    EXPECT_TRUE(smooth.IsFinishAnimation(false));
}

TEST_F(UiHelpersTest, ASmallStepNeverReportsAndAStrongSliderJumpsInOneFrame) {
    SmoothSlider& small = makeSlider(0.0f);
    int finished = 0;
    // The whole way is 0.005, already inside the 0.05 closeness limit at the start, so the
    // callback stays silent.
    small.SetAnimValue(0.5f, 0.505f, [&] { ++finished; });
    frames(30);
    EXPECT_EQ(finished, 0);

    SmoothSlider& strong = makeSlider(0.0f);
    read(strong, {{"Power", 2}});
    // An empty callback is accepted when nobody needs the report.
    strong.SetAnimValue(0.0f, 0.8f, {});
    frames(1, 0.1f);
    EXPECT_FLOAT_EQ(strong.ValueUnsmooth(), 0.8f);
}

TEST_F(UiHelpersTest, ASliderNobodyDrivesStaysWhereItStands) {
    // No SetAnimValue call follows, so the easing must not pull the slider towards some default
    // target.
    SmoothSlider& idle = makeSlider(0.7f);
    frames(30);
    EXPECT_FLOAT_EQ(idle.ValueUnsmooth(), 0.7f);
    EXPECT_FALSE(idle.isAnimationProcessing());
}

TEST_F(UiHelpersTest, TheSafeAreaLeavesTheTop72PixelsOut) {
    eng::Object& o = eng::createObject("Panel");
    SafeAreaUtils area;
    // SafeAreaUtils is a plain object here, not a component, so its panel is assigned by hand
    // before the refresh.
    area._panel = eng::Handle<eng::RectTransform>(o.addComponent<eng::RectTransform>());
    area.RefreshSafeArea();
    EXPECT_EQ(area._panel->anchorMin(), glm::vec2(0, 0));
    // Anchors are fractions of the screen: of 2200 pixels in height 72 are left out, and 2128 /
    // 2200 is about 0.967.
    EXPECT_EQ(area._panel->anchorMax(), glm::vec2(1, 2128.0f / 2200.0f));
    SafeAreaUtils none;
    none.RefreshSafeArea();  // no panel: nothing to fit
}

TEST_F(UiHelpersTest, AnEmptyImageTakesPointerHits) {
    eng::Object& canvas = eng::createObject("Canvas");
    canvas.addComponent<eng::Canvas>();
    canvas.addComponent<eng::GraphicRaycaster>();
    eng::Object& area = eng::createObject("Area");
    area.setParent(&canvas, false);
    area.addComponent<eng::RectTransform>().setSizeDelta({200, 200});
    auto& hit = area.addComponent<EmptyImage>();
    // One frame runs before the raycast so that the new canvas and graphic are in place.
    frames(1);
    // The point is the middle of a 1125 x 2200 screen, inside the 200 x 200 area.
    const auto hits = eng::Ui::instance().raycastAll({1125 / 2.0f, 2200 / 2.0f});
    // An assertion that stops the test, because the next line indexes the first hit.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].graphic, &hit);
}

TEST_F(UiHelpersTest, TheGridCentresItsIncompleteLastLine) {
    // Builds a fresh grid per call and returns the x of cells 3, 4 and 0: the two in the last
    // line, then one from the full line as a control.
    auto lastLineX = [&](bool flexible) {
        eng::Object& o = eng::createObject("Grid");
        o.addComponent<eng::Canvas>();
        auto& grid = o.addComponent<CustomGridLayoutGroup>();
        read(grid, {{"constraint", "FixedColumnCount"}, {"constraintCount", 3}, {"cellSize", {100, 100}},
                    {"m_FlexebleLast", flexible}});
        std::vector<eng::RectTransform*> cells;
        // Five cells in three columns make one full line and a last line of two.
        for (int i = 0; i < 5; ++i) {
            eng::Object& cell = eng::createObject("Cell");
            cell.setParent(&o, false);
            cells.push_back(&cell.addComponent<eng::RectTransform>());
        }
        // The forced rebuild places the cells at once, so no frame is needed before reading them.
        eng::LayoutRebuilder::forceRebuildLayoutImmediate(grid.rectTransform());
        return std::vector<float>{cells[3]->anchoredPosition().x, cells[4]->anchoredPosition().x,
                                  cells[0]->anchoredPosition().x};
    };
    const auto plain = lastLineX(false);
    const auto centred = lastLineX(true);
    EXPECT_FLOAT_EQ(centred[0] - plain[0], 50.0f);  // one cell missing: half a cell over
    EXPECT_FLOAT_EQ(centred[1] - plain[1], 50.0f);
    EXPECT_FLOAT_EQ(centred[2], plain[2]);          // full lines stay
}

// A keyed row for the animated refresh.
struct Keyed {
    std::string key;
};
// The key is read from the model, so a view can be matched only after it has been given one.
class KeyedView : public UIView<Keyed>, public LayoutMovableRefresher::IMovableItemView {
public:
    std::string Key() const override { return Model()->key; }

protected:
    void Refresh() override {}
};

TEST_F(UiHelpersTest, ARefreshSlidesSurvivorsScalesInNewcomersAndDropsLeavers) {
    eng::Object& canvas = eng::createObject("Canvas");
    canvas.addComponent<eng::Canvas>();
    eng::Object& content = eng::createObject("Content");
    content.setParent(&canvas, false);
    auto& rect = content.addComponent<eng::RectTransform>();
    rect.setSizeDelta({100, 1000});
    auto& column = content.addComponent<eng::VerticalLayoutGroup>();
    // Without this the rows would share the full 1000 units of height. Kept at 100 each, their
    // centres lie at 450 and 350 from the middle of the content.
    column.childForceExpandHeight = false;
    eng::Object& pattern = eng::createObject("Row");
    pattern.setParent(&content, false);
    pattern.addComponent<eng::RectTransform>().setSizeDelta({100, 100});
    UIList<KeyedView, Keyed> list;
    list.contentHolder = eng::Handle<eng::RectTransform>(rect);
    list.itemPattern = eng::Handle<KeyedView>(pattern.addComponent<KeyedView>());
    auto& refresher = eng::createObject("Refresher").addComponent<LayoutMovableRefresher>();
    // Both curves run from (0, 0) to (1, 1) with slopes of 1, a straight line, so progress equals
    // the elapsed share of time and the halfway checks below have simple numbers.
    read(refresher, {{"offsetCurve", {{"keys", {{{"time", 0}, {"value", 0}, {"outTangent", 1}},
                                                {{"time", 1}, {"value", 1}, {"inTangent", 1}}}}}},
                     {"showingScaleCurve", {{"keys", {{{"time", 0}, {"value", 0}, {"outTangent", 1}},
                                                      {{"time", 1}, {"value", 1}, {"inTangent", 1}}}}}}});
    // Every call makes new model objects, so "b" can be recognised in the second refresh only by
    // its key, not by its pointer.
    auto models = [](std::vector<std::string> keys) {
        std::vector<std::shared_ptr<Keyed>> out;
        for (auto& k : keys) out.push_back(std::make_shared<Keyed>(Keyed{k}));
        return out;
    };

    refresher.Refreshing(list, models({"a", "b"}));
    EXPECT_TRUE(list.Views().empty());  // the first refresh starts from an empty list
    frames(3, 0.01f);                    // past its 20 ms wait
    ASSERT_EQ(list.Views().size(), 2u);
    EXPECT_LT(list.Views()[0]->transform().localScale().x, 0.1f);  // scaling in from zero
    frames(40, 0.01f);
    EXPECT_FALSE(refresher.IsRefreshing());
    EXPECT_EQ(list.Views()[1]->transform().localScale(), glm::vec3(1.0f));
    // Copied by value, because the views move during the second refresh.
    const glm::vec3 firstPlace = list.Views()[0]->transform().localPosition();
    const glm::vec3 secondPlace = list.Views()[1]->transform().localPosition();

    // Leaves only the second refresh's report to be counted.
    log->clear();
    refresher.Refreshing(list, models({"b", "c"}));  // b moves up, c comes in, a leaves
    // This time the list holds the new views at once, with no frame in between, in the order of
    // the models.
    ASSERT_EQ(list.Views().size(), 2u);
    KeyedView* b = list.Views()[0];
    KeyedView* c = list.Views()[1];
    EXPECT_EQ(b->transform().localPosition(), secondPlace);  // starts from its old place
    EXPECT_EQ(c->transform().localScale(), glm::vec3(0.0f));
    ASSERT_EQ(log->lines().size(), 1u);
    const std::string& report = log->lines()[0].text;
    // rfind with position 0 tests only the start of the text, so this is a "starts with" check.
    EXPECT_EQ(report.rfind("SHOP REFRESHED: \n\nHIDE (a): ", 0), 0u) << report;
    EXPECT_NE(report.find("\nOFFSET (b): (0.00, 350.00, 0.00) -> (0.00, 450.00, 0.00)"), std::string::npos) << report;
    EXPECT_NE(report.find("\nSHOW (c): "), std::string::npos) << report;
    // 0.15 s is about half of the animation: b is near 400, midway between 350 and 450, and c is
    // near half size.
    frames(15, 0.01f);
    EXPECT_NEAR(b->transform().localPosition().y, (firstPlace.y + secondPlace.y) / 2.0f, 1.0f);
    EXPECT_NEAR(c->transform().localScale().x, 0.5f, 0.02f);
    frames(20, 0.01f);
    // The comparison is exact, so the slide has to end on the layout place itself and not merely
    // close to it.
    EXPECT_EQ(b->transform().localPosition(), firstPlace);
    EXPECT_EQ(c->transform().localScale(), glm::vec3(1.0f));
}

} // namespace
