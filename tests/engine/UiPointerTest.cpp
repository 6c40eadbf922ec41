/*
 * Follows a pointer from its screen position to the control that reacts: raycasting across
 * canvases, choosing the topmost hit, finding a handler on the hit object or its parent, and
 * turning a press and release into a click. Input comes in by three routes. click() aims at the
 * centre of a control, dispatch() sends a single phase at once, and Input queues events that are
 * delivered when the next frame runs. Buttons made by counted() record clicks by name, which shows
 * who really received one.
 */
#include <gtest/gtest.h>

#include "UiFixtures.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

using namespace eng;
using namespace uitest;

namespace {

class UiPointerTest : public spytest::EngineTest {
protected:
    // Counts the clicks each button gets.
    std::map<std::string, int> clicks;
    Button& counted(Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
        Button& b = makeButton(parent, name, at, size);
        // The name is captured by value because the callback outlives this call. A button without
        // clicks gets no map entry, so comparing the whole map also shows who was not clicked.
        b.onClick.add([this, name] { ++clicks[name]; });
        return b;
    }
    Ui& ui() { return Ui::instance(); }
};

TEST_F(UiPointerTest, ClickReachesTheTopmostButtonBySortingOrderThenHierarchy) {
    // High is made first, so its place on top can come just from the sorting order.
    Canvas& high = makeCanvas("High", 5);
    Canvas& low = makeCanvas("Low", 1);  // made later, drawn under High
    Button& under = counted(low.object(), "under", {100, 100}, {200, 200});
    // under spans 100 to 300 and overlap 150 to 250 on both axes, so both have their centre at
    // (200, 200).
    Button& overlap = counted(high.object(), "overlap", {150, 150}, {100, 100});
    Button& first = counted(low.object(), "first", {500, 500}, {100, 100});
    // The centre of first, (550, 550), is exactly the bottom-left corner of later, so this case
    // also relies on that edge counting as inside.
    Button& later = counted(low.object(), "later", {550, 550}, {100, 100});  // later sibling, on top

    // The result tells whether the named button was clicked, not whether some button was: here
    // overlap receives the click and the call still returns false.
    EXPECT_FALSE(ui().click(under));  // its centre is covered by the higher canvas
    EXPECT_TRUE(ui().click(overlap));
    EXPECT_FALSE(ui().click(first));
    EXPECT_TRUE(ui().click(later));
    // A covered button's click lands on whatever covers its centre.
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"later", 2}, {"overlap", 2}}));

    // Hits are listed from the top down and include the covered button. first and later are
    // missing because the point lies outside them.
    const auto hits = ui().raycastAll({200, 200});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(&hits[0].object(), &overlap.object());
    EXPECT_EQ(&hits[1].object(), &under.object());
}

TEST_F(UiPointerTest, ClickIsBlockedByNonInteractableGroupsAndPassesGroupsThatDoNotBlock) {
    Canvas& canvas = makeCanvas("Canvas");
    Button& button = counted(canvas.object(), "button", {0, 0}, {100, 100});
    // The cover is a later sibling that contains the whole button, so it is on top at the button's
    // centre.
    RectTransform& cover = makeRect(canvas.object(), "Cover", {0, 0}, {0, 0}, {300, 300}, {0, 0});
    cover.object().addComponent<Image>();
    auto& group = cover.object().addComponent<CanvasGroup>();

    EXPECT_FALSE(ui().click(button));  // the cover takes the hit
    // The cover's image stays where it is, but its group no longer takes hits, so the ray goes on
    // to the button.
    group.blocksRaycasts = false;
    EXPECT_TRUE(ui().click(button));

    auto& buttonGroup = button.object().addComponent<CanvasGroup>();
    buttonGroup.interactable = false;
    EXPECT_FALSE(ui().click(button));
    buttonGroup.interactable = true;
    // The group is interactable again at this point, so the refusal comes from the button's own
    // flag.
    button.interactable = false;
    EXPECT_FALSE(ui().click(button));
    EXPECT_EQ(clicks["button"], 1);
}

TEST_F(UiPointerTest, ADisabledRaycasterOrHiddenCanvasLetsPointersThrough) {
    Canvas& top = makeCanvas("Top", 10);
    Canvas& bottom = makeCanvas("Bottom", 0);
    counted(top.object(), "top", {0, 0}, {100, 100});
    Button& below = counted(bottom.object(), "below", {0, 0}, {100, 100});
    EXPECT_FALSE(ui().click(below));
    top.getComponent<GraphicRaycaster>()->setEnabled(false);
    EXPECT_TRUE(ui().click(below));
    // The raycaster is switched back on first, so the next result depends on the disabled canvas
    // alone.
    top.getComponent<GraphicRaycaster>()->setEnabled(true);
    top.setEnabled(false);
    EXPECT_TRUE(ui().click(below));
    bottom.getComponent<GraphicRaycaster>()->setEnabled(false);
    EXPECT_FALSE(ui().click(below));
    EXPECT_TRUE(ui().raycastAll({50, 50}).empty());
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"below", 2}, {"top", 1}}));
}

TEST_F(UiPointerTest, InjectedPointerDownDragUpReachTheHandlerInPhaseOne) {
    Canvas& canvas = makeCanvas("Canvas");
    RectTransform& area = makeRect(canvas.object(), "Area", {0, 0}, {0, 0}, {500, 500}, {0, 0});
    // Area has no graphic of its own, so without the child image below there would be nothing for
    // the pointer to hit.
    auto& log = area.object().addComponent<PointerLog>();
    // The hit lands on a child image; the handler on its parent takes the events.
    makeRect(area.object(), "Knob", {0, 0}, {0, 0}, {500, 500}, {0, 0}).object().addComponent<Image>();

    Input& input = Input::instance();
    input.pointerDown({100, 100});
    EXPECT_TRUE(log.entries.empty());  // nothing before the next frame
    frames(1);
    input.pointerMove({130, 140});
    // Both moves fall into the same frame as the next one, yet the two real movements stay
    // separate drags and are not merged.
    input.pointerMove({130, 140});  // no movement, no drag
    input.pointerMove({700, 90});   // outside the area: drags still go to the pressed handler
    frames(1);
    input.pointerUp({700, 90});
    frames(1);
    input.pointerMove({120, 120});  // released: no drag
    frames(1);

    // An assertion rather than an expectation, since the lines below index into the entries.
    ASSERT_EQ(log.entries.size(), 4u);
    const char* kinds[] = {"down", "drag", "drag", "up"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(log.entries[i].kind, kinds[i]);
    // Deltas are measured from the previous pointer position, not from the press: (130, 140) -
    // (100, 100), then (700, 90) - (130, 140).
    EXPECT_EQ(log.entries[1].delta, glm::vec2(30, 40));
    EXPECT_EQ(log.entries[2].delta, glm::vec2(570, -50));
    EXPECT_EQ(log.entries[3].pressPosition, glm::vec2(100, 100));
    EXPECT_EQ(log.entries[0].camera, nullptr);  // an overlay has no camera
}

TEST_F(UiPointerTest, ReleasingElsewhereIsNoClickAndPressesReportTheirCanvasCamera) {
    auto& cam = createObject("UiCamera").addComponent<Camera>();
    cam.orthographic = true;
    Canvas& canvas = makeCanvas("Canvas");
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = Handle<Camera>(cam);
    Button& button = counted(canvas.object(), "button", {0, 0}, {200, 200});
    // The log sits beside the button on the same object, so one press reaches both.
    auto& log = button.object().addComponent<PointerLog>();

    ui().dispatch({PointerPhase::Down, {50, 50}});
    ui().dispatch({PointerPhase::Up, {900, 900}});
    EXPECT_EQ(clicks["button"], 0);
    ui().dispatch({PointerPhase::Down, {50, 50}});
    // The pointer has moved since the press but is still over the button, so this counts as a
    // click.
    ui().dispatch({PointerPhase::Up, {60, 40}});
    EXPECT_EQ(clicks["button"], 1);
    ASSERT_FALSE(log.entries.empty());
    EXPECT_EQ(log.entries[0].camera, &cam);
}

TEST_F(UiPointerTest, ToggleFlipsOnClickAndReportsRealChanges) {
    Canvas& canvas = makeCanvas("Canvas");
    RectTransform& r = makeRect(canvas.object(), "Toggle", {0, 0}, {0, 0}, {100, 100}, {0, 0});
    r.object().addComponent<Image>();
    auto& toggle = r.object().addComponent<Toggle>();
    std::vector<bool> seen;
    toggle.onValueChanged.add([&](bool on) { seen.push_back(on); });
    // The toggle starts on, so the two clicks report false and then true and leave it on.
    EXPECT_TRUE(ui().click(toggle));
    EXPECT_TRUE(ui().click(toggle));
    toggle.setIsOn(true);  // no change, no report
    toggle.setIsOnWithoutNotify(false);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_FALSE(toggle.isOn());
}

TEST_F(UiPointerTest, APressedObjectDestroyedMidPressEndsThePressQuietly) {
    Canvas& canvas = makeCanvas("Canvas");
    Button& button = counted(canvas.object(), "button", {0, 0}, {100, 100});
    button.object().addComponent<PointerLog>();
    ui().dispatch({PointerPhase::Down, {50, 50}});
    // The object goes away between press and release. It had handlers for both drag and release,
    // so the next two events would have been sent to it.
    Scene::instance().destroyImmediate(button.object());
    ui().dispatch({PointerPhase::Move, {60, 60}});
    ui().dispatch({PointerPhase::Up, {60, 60}});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(log->count(LogLevel::Error), 0u);
}

} // namespace
