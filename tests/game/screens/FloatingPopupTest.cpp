// The floating popup: it opens under the top screen above the point it tells about, swaps its
// content, stays inside the canvas with its arrow still over the point, and closes on a press
// outside its content only.
#include <gtest/gtest.h>

#include "../UiScreenFixtures.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "game/screens/FloatingPopupView.h"

using namespace game;

namespace {

// The smallest concrete view of a card. It draws nothing, so the tests tell which content is shown
// by reading the model's title.
class NoteView : public UIView<uiframetest::Card> {
protected:
    void Refresh() override {}
};

class FloatingPopupTest : public uiframetest::NavFixture {
protected:
    void SetUp() override {
        NavFixture::SetUp();
        nav = &makeNavigation({&screenTemplate<uiframetest::CardScreen>("A").object()});
        frames(1);
        screen = push<uiframetest::CardScreen>(*nav, "a");
        // Half a second lets the push settle. The popup attaches itself to the top screen, so one
        // has to be in place before any test opens it.
        frames(30);
    }

    // A popup template of that size with a full-size content panel and an arrow under it.
    FloatingPopupView& popupTemplate(glm::vec2 size) {
        eng::Object& o = eng::Scene::instance().createTemplate("Popup");
        o.addComponent<eng::RectTransform>().setSizeDelta(size);
        auto& popup = o.addComponent<FloatingPopupView>();
        eng::Object& content = eng::Scene::instance().createTemplate("Content");
        content.setParent(&o, false);
        auto& contentRect = content.addComponent<eng::RectTransform>();
        // Stretched anchors with no extra size make the content exactly as large as the popup, so
        // a press within the popup's rectangle is a press on its content.
        contentRect.setAnchors({0, 0}, {1, 1});
        contentRect.setSizeDelta({0, 0});
        content.addComponent<eng::Image>();
        popup.popupContent = eng::Handle<eng::RectTransform>(contentRect);
        eng::Object& arrow = eng::Scene::instance().createTemplate("Arrow");
        arrow.setParent(&o, false);
        auto& arrowRect = arrow.addComponent<eng::RectTransform>();
        arrowRect.setSizeDelta({40, 40});
        // The arrow is 40 high, so moving its centre 20 below the popup's lower edge makes the two
        // touch. For a height of 300 the centre lies at -170 and the arrow's top at -150.
        arrowRect.setAnchoredPosition({0, -size.y / 2 - 20});
        popup.arrowTransform = eng::Handle<eng::RectTransform>(arrowRect);
        // The template stays inactive, so an active popup in a test proves that showing it
        // switched it on.
        o.setActive(false);
        return popup;
    }
    NoteView& noteTemplate() {
        eng::Object& o = eng::Scene::instance().createTemplate("Note");
        o.addComponent<eng::RectTransform>().setSizeDelta({100, 100});
        return o.addComponent<NoteView>();
    }
    static glm::vec3 center(const FloatingPopupView& popup) { return popup.transform().position(); }
    void press(glm::vec2 at) {
        eng::Input::instance().pointerDown(at);
        // Press and release each get their own frame; sent within one frame, they would not be
        // seen as separate steps.
        frames(1);
        eng::Input::instance().pointerUp(at);
        frames(1);
    }

    SimpleNavigation* nav = nullptr;
    uiframetest::CardScreen* screen = nullptr;
};

TEST_F(FloatingPopupTest, ItOpensUnderTheTopScreenAboveThePointAndSwapsItsContent) {
    FloatingPopupView& prefab = popupTemplate({400, 300});
    NoteView& note = noteTemplate();
    FloatingPopupView* popup =
        prefab.ShowFromPrefab(note, std::make_shared<uiframetest::Card>(uiframetest::Card{"one"}), glm::vec3(500, 1000, 0));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->object().parent(), &screen->object());
    EXPECT_TRUE(popup->object().activeSelf());
    // Checked before any frame runs: the popup is placed during the call, with its centre half a
    // unit above the point. Only its scale still needs time, and it must reach full size within 20
    // frames.
    EXPECT_EQ(center(*popup), glm::vec3(500, 1000.5f, 0));
    EXPECT_EQ(FloatingPopupView::LastPopup(), popup);
    frames(20);
    EXPECT_EQ(popup->transform().localScale(), glm::vec3(1.0f));

    popup->Show(note, std::make_shared<uiframetest::Card>(uiframetest::Card{"two"}));
    // No frame passes after the swap, so the old content has to leave the panel at once; otherwise
    // two children would be counted.
    EXPECT_EQ(popup->popupContent->object().children().size(), 1u);
    auto* shown = dynamic_cast<NoteView*>(popup->activeView.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Model()->title, "two");

    FloatingPopupView::CloseLastPopup();
    EXPECT_FALSE(popup->object().activeSelf());
    // Closing through the static call also forgets the popup, unlike a press outside, after which
    // LastPopup still returns it.
    EXPECT_EQ(FloatingPopupView::LastPopup(), nullptr);
}

TEST_F(FloatingPopupTest, WithoutAPointItOpensAboveThePointer) {
    eng::Input::instance().pointerMove({300, 700});
    // The frame lets the input take in the move before the popup reads the pointer. At x 300 a
    // popup 400 wide spans 100 to 500, so no edge shifts it.
    frames(1);
    FloatingPopupView* popup =
        popupTemplate({400, 300}).ShowFromPrefab(noteTemplate(), std::make_shared<uiframetest::Card>(), std::nullopt);
    ASSERT_NE(popup, nullptr);
    EXPECT_NEAR(center(*popup).x, 300.0f, 1e-3f);
    EXPECT_NEAR(center(*popup).y, 700.5f, 1e-3f);
}

TEST_F(FloatingPopupTest, APopupPastAnEdgeMovesInsideTheCanvasWithItsArrowOverThePoint) {
    // The expected value is the popup's centre. On the left, 600 wide around x 100 would begin at
    // -200, so the centre moves to 300. At the right and top it stops at 1125 - 300 = 825 and 2200
    // - 200 = 2000. At 1500 wide the right edge is kept, 1125 - 750 = 375, and the left side hangs
    // out.
    struct Case {
        const char* name;
        glm::vec2 size;
        glm::vec3 at;
        glm::vec2 expected;
    };
    // The canvas is 1125 x 2200; right and top win for a popup wider than it.
    for (const Case& c : {Case{"left", {600, 400}, {100, 1000, 0}, {300, 1000.5f}},
                          Case{"bottom", {600, 400}, {500, 50, 0}, {500, 200}},
                          Case{"right and top", {600, 400}, {1000, 2150, 0}, {825, 2000}},
                          Case{"wider than the canvas", {1500, 400}, {500, 1000, 0}, {375, 1000.5f}}}) {
        SCOPED_TRACE(c.name);
        FloatingPopupView* popup =
            popupTemplate(c.size).ShowFromPrefab(noteTemplate(), std::make_shared<uiframetest::Card>(), c.at);
        ASSERT_NE(popup, nullptr);
        EXPECT_NEAR(center(*popup).x, c.expected.x, 1e-3f);
        EXPECT_NEAR(center(*popup).y, c.expected.y, 1e-3f);
        // The arrow is compared with the requested point, not with the popup's centre. In the left
        // case it must sit at 100 while the centre is at 300. Only x is checked.
        EXPECT_NEAR(popup->arrowTransform->transform().position().x, c.at.x, 1e-3f);
    }
}

TEST_F(FloatingPopupTest, APressOutsideTheContentClosesItAndOneInsideDoesNot) {
    FloatingPopupView* popup =
        popupTemplate({400, 300}).ShowFromPrefab(noteTemplate(), std::make_shared<uiframetest::Card>(), glm::vec3(500, 1000, 0));
    // The opening scale has to finish first, so that the content has its full size when pressed.
    // It then covers x 300 to 700 and y 850.5 to 1150.5, which holds the first press and not the
    // second.
    frames(20);
    press({500, 1000});
    EXPECT_TRUE(popup->object().activeSelf());
    press({100, 100});
    EXPECT_FALSE(popup->object().activeSelf());
    EXPECT_EQ(FloatingPopupView::LastPopup(), popup);  // closed, not destroyed
}

} // namespace
