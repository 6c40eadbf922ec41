/*
 * Drives the UI from JSON: animation controllers and screen templates are written to disk, loaded,
 * instantiated and then used like a hand-built screen. SetUp points the engine's data path at the
 * folder that write() fills, so a file has to be written before its loader is called. The first
 * test follows one screen through layout, a click and an animation trigger, and the second covers
 * a controller name that does not resolve.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "UiFixtures.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/core/Paths.h"
#include "engine/data/Assets.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

using namespace eng;
using namespace uitest;

namespace {

class UiDataTest : public spytest::EngineTest {
protected:
    // The base SetUp runs first, then the data path is set to dir, the same folder write() uses,
    // so the loaders find the files by bare name.
    void SetUp() override {
        EngineTest::SetUp();
        Paths::setDataPath(dir.string());
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // loader opens the file.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
};

// Both transitions start from any state, so setting the Open trigger leads out of Idle without a
// transition of its own. The name Screen is what the template's Animator refers to.
const char* kControllers = R"({"controllers": [{"name": "Screen",
  "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle"}, {"name": "Open", "length": 0.3}, {"name": "Close"}],
    "anyState": [{"to": "Open", "conditions": [{"parameter": "Open"}]},
                 {"to": "Close", "conditions": [{"parameter": "Close"}]}]}]}]})";

// Play carries an Image as well as a Button, which gives the raycast something to hit, while the
// title opts out with raycastTarget. Forced expansion is off, so the surplus space does not spread
// the two children apart.
const char* kScreens = R"({"templates": [
  {"name": "MenuScreen", "components": [
     {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
     {"type": "Canvas", "fields": {"sortingOrder": 3}},
     {"type": "GraphicRaycaster"},
     {"type": "Animator", "fields": {"controller": {"name": "Screen"}}},
     {"type": "VerticalLayoutGroup", "fields": {"padding": {"top": 100}, "childAlignment": "UpperCenter",
                                                "childForceExpandHeight": false, "childForceExpandWidth": false}}],
   "children": [
     {"name": "Title", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [600, 120]}},
        {"type": "Text", "fields": {"text": "<color=#FF0000>Contract</color> 1", "raycastTarget": false}}]},
     {"name": "Play", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [400, 160]}},
        {"type": "Image", "fields": {"sprite": "button_green", "color": "#80FF80FF"}},
        {"type": "Button"}]}]}
]})";

TEST_F(UiDataTest, AScreenFromDataLaysOutTakesClicksAndAnimates) {
    write("controllers.json", kControllers);
    write("screens.json", kScreens);
    // Controllers are loaded before the template is instantiated, so the name Screen already
    // exists when the copy's Animator needs it.
    AnimationLibrary::instance().loadFromDataFolder();
    Assets::instance().loadTemplates("screens.json");
    Canvas& root = makeCanvas("Root");
    Object& screen = instantiate(*Assets::instance().findTemplate("MenuScreen"), &root.object());

    EXPECT_EQ(screen.getComponent<Canvas>()->sortingOrder, 3);
    EXPECT_EQ(screen.getComponentInChildren<Text>()->text, "<color=#FF0000>Contract</color> 1");
    // The layout runs within the frame, so positions are read after it.
    frames(1);
    // Centred under a 100 px top padding, the title first, then the button.
    auto* play = screen.child(1).getComponent<Button>();
    const auto corners = play->getComponent<RectTransform>()->worldCorners();
    // corners[1] is the top-left corner. The 400-wide button is centred on 1125, giving x = 362.5,
    // and starts below the padding and the 120-high title, giving y = 1980.
    EXPECT_NEAR(corners[1].x, (1125 - 400) / 2.0f, 1e-2f);
    EXPECT_NEAR(corners[1].y, 2200 - 100 - 120, 1e-2f);

    int clicks = 0;
    play->onClick.add([&] { ++clicks; });
    EXPECT_TRUE(Ui::instance().click(*play));
    EXPECT_EQ(clicks, 1);

    auto* animator = screen.getComponent<Animator>();
    animator->setTrigger("Open");
    // The trigger takes effect when the Animator updates, so the state is read after a frame.
    frames(1);
    EXPECT_EQ(animator->currentStateName(0), "Open");
}

TEST_F(UiDataTest, AnUnknownControllerNameWarnsOnce) {
    Object& o = createObject("Lost");
    auto& a = o.addComponent<Animator>();
    Assets::instance();  // no data: the name cannot resolve
    write("screens.json", R"({"templates": [{"name": "T", "components": [
        {"type": "Animator", "fields": {"controller": {"name": "Missing"}}}]}]})");
    Assets::instance().loadTemplates("screens.json");
    Object& copy = instantiate(*Assets::instance().findTemplate("T"));
    // Two triggers and two frames give the missing controller several occasions to be noticed, yet
    // the log must hold one warning.
    copy.getComponent<Animator>()->setTrigger("Open");
    copy.getComponent<Animator>()->setTrigger("Open");
    frames(2);
    EXPECT_EQ(log->count(LogLevel::Warning, "controller 'Missing' does not exist"), 1u);
    // The Animator on Lost was added by hand without a controller name, so it stays empty and is
    // no source of the counted warning.
    EXPECT_EQ(a.controller(), nullptr);
}

} // namespace
