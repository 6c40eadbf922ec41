// Views redraw from their models; lists rebuild from theirs; the general-purpose item view.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/SimpleItemView.h"
#include "game/ui/UIList.h"
#include "support/EngineTest.h"

using namespace game;

namespace {

// The model of these tests. It holds one string, so a redraw can be checked by comparing text.
struct Row {
    std::string label;
};

// Counts each hook that SetModel runs and copies the label into drawn, so a test can tell a redraw
// from a preparation and see which model state was read.
class RowView : public UIView<Row> {
public:
    int initialPrepares = 0, prepares = 0, refreshes = 0;
    std::string drawn;
    // Hands the base class a std::any directly, past the typed SetModel, which is how a test can
    // supply a model that is not a Row.
    void SetAnyModel(std::any model) { UIViewBase::SetModel(std::move(model), false); }

protected:
    void InitialPrepare() override { ++initialPrepares; }
    void Prepare() override { ++prepares; }
    void Refresh() override {
        ++refreshes;
        // A view without a model draws empty text. With a model of another type Model() throws
        // here, and the exception leaves Refresh and reaches the caller of SetModel.
        drawn = Model() ? Model()->label : "";
    }
};

class UiViewListTest : public spytest::EngineTest {
protected:
    // A canvas with a vertical list parent that holds a sample row and a row kept out of layout.
    void SetUp() override {
        EngineTest::SetUp();
        eng::Object& canvas = eng::createObject("Canvas");
        canvas.addComponent<eng::Canvas>();
        eng::Object& content = eng::createObject("Content");
        content.setParent(&canvas, false);
        auto& rect = content.addComponent<eng::RectTransform>();
        rect.setSizeDelta({300, 1000});
        auto& column = content.addComponent<eng::VerticalLayoutGroup>();
        // Rows keep their own height of 100 and stack from the top instead of sharing the 1000 of
        // the content. The positions checked in the list test depend on this.
        column.childForceExpandHeight = false;
        column.childAlignment = eng::TextAnchor::UpperLeft;
        sample = &makeRow(content, "Sample");
        kept = &makeRow(content, "Header").object();
        // The header takes no place in the column. If it did, the first list row would start below
        // it, at -150 instead of -50.
        kept->addComponent<eng::LayoutElement>().ignoreLayout = true;
        list.contentHolder = eng::Handle<eng::RectTransform>(rect);
        list.itemPattern = eng::Handle<RowView>(*sample);
    }
    RowView& makeRow(eng::Object& parent, const std::string& name) {
        eng::Object& o = eng::createObject(name);
        o.setParent(&parent, false);
        o.addComponent<eng::RectTransform>().setSizeDelta({300, 100});
        return o.addComponent<RowView>();
    }
    static std::vector<std::shared_ptr<Row>> rows(std::initializer_list<const char*> labels) {
        std::vector<std::shared_ptr<Row>> out;
        for (const char* l : labels) out.push_back(std::make_shared<Row>(Row{l}));
        return out;
    }

    UIList<RowView, Row> list;
    RowView* sample = nullptr;
    eng::Object* kept = nullptr;
};

TEST_F(UiViewListTest, EverySetModelRedrawsButPreparesForTheFirstTimeOnce) {
    auto model = std::make_shared<Row>(Row{"one"});
    // Hidden first, so the activeSelf check at the end shows that SetModel itself turns the view
    // on.
    sample->object().setActive(false);
    sample->SetModel(model);
    // The record is changed in place and the same pointer is set again. The second redraw
    // therefore proves that an unchanged pointer is not skipped.
    model->label = "two";
    sample->SetModel(model);
    EXPECT_EQ(sample->initialPrepares, 1);
    EXPECT_EQ(sample->prepares, 2);
    EXPECT_EQ(sample->refreshes, 2);
    EXPECT_EQ(sample->drawn, "two");
    EXPECT_TRUE(sample->object().activeSelf());
}

TEST_F(UiViewListTest, AModelOfAnotherTypeIsAnInvalidCast) {
    // Before a model is set the answer is null, not an exception. Only a stored model of another
    // type throws.
    EXPECT_EQ(sample->Model(), nullptr);
    // Its redraw reads the model back.
    EXPECT_THROW(sample->SetAnyModel(std::make_shared<int>(3)), std::bad_any_cast);
    // The wrong model stays stored after the failed redraw, so later reads throw as well.
    EXPECT_THROW(sample->Model(), std::bad_any_cast);
}

TEST_F(UiViewListTest, AListRebuildsEveryViewInModelOrderAndLaysThemOutAtOnce) {
    list.SetModeles(rows({"a", "b", "c"}));
    // This copies the pointers, not the views. They are valid only until the next SetModeles,
    // which destroys the rows behind them.
    const std::vector<RowView*> views = list.Views();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_FALSE(sample->object().activeSelf());  // the sample is hidden, never a view
    EXPECT_TRUE(kept->activeSelf());
    // With the pivot in the middle, rows 100 high have their centres at -50, -150 and -250 for i =
    // 0, 1 and 2, and their texts are "a", "b" and "c".
    for (size_t i = 0; i < views.size(); ++i) {
        EXPECT_EQ(views[i]->drawn, std::string(1, static_cast<char>('a' + i)));
        EXPECT_TRUE(views[i]->object().activeSelf());
        EXPECT_EQ(views[i]->object().parent(), &list.GetRect()->object());
        // Placed by the column before SetModeles returned.
        EXPECT_FLOAT_EQ(views[i]->getComponent<eng::RectTransform>()->anchoredPosition().y, -50.0f - 100.0f * i);
    }
    // A handle is taken before the rebuild because it turns false once its view is destroyed,
    // while the raw pointer in views could no longer be tested.
    eng::Handle<RowView> first(*views[0]);
    list.SetModeles(rows({"z"}));
    EXPECT_FALSE(first);  // old views go at once
    ASSERT_EQ(list.Views().size(), 1u);
    EXPECT_EQ(list.Views()[0]->drawn, "z");

    // An empty list is a rebuild too: the "z" row goes, and nothing replaces it.
    list.SetModeles(std::vector<std::shared_ptr<Row>>{});
    EXPECT_TRUE(list.Views().empty());
    EXPECT_TRUE(list.Models().empty());
    // The header sits under the same parent as the rows, yet has outlived all three rebuilds.
    EXPECT_TRUE(kept->activeSelf());
}

TEST_F(UiViewListTest, AListWithoutContentParentIsNotConfiguredAndBuildsNothing) {
    // Only the pattern is given. The content parent is left unset, which alone makes the list
    // count as not configured.
    UIList<RowView, Row> bare;
    bare.itemPattern = list.itemPattern;
    EXPECT_FALSE(bare.IsConfigured());
    bare.SetModeles(rows({"a"}));
    EXPECT_TRUE(bare.Views().empty());
    // The models are stored even though no view could be built for them.
    EXPECT_EQ(bare.Models().size(), 1u);
}

TEST_F(UiViewListTest, TheItemViewDrawsWhatItHasAndPassesItsClickOn) {
    eng::Object& o = eng::createObject("Item");
    eng::Object& text = eng::createObject("Text");
    text.setParent(&o);
    eng::Object& indicator = eng::createObject("Indicator");
    indicator.setParent(&o);
    eng::Object& on = eng::createObject("On");
    on.setParent(&o);
    eng::Object& off = eng::createObject("Off");
    off.setParent(&o);
    auto& view = o.addComponent<SimpleItemView>();
    view.contentText = eng::Handle<eng::Text>(text.addComponent<eng::Text>());
    view.activeIndicator = eng::Handle<eng::Object>(indicator);
    view.image = eng::Handle<eng::Image>(o.addComponent<eng::Image>());
    // Maps each state to the objects shown for it: Off for false, On for true. The objects of the
    // state that does not apply are hidden.
    view.stateProgress.entries = {{false, {eng::Handle<eng::Object>(off)}}, {true, {eng::Handle<eng::Object>(on)}}};
    view.button = eng::Handle<eng::Button>(o.addComponent<eng::Button>());
    view.awake();  // the button binding, as when the view is created from its template

    auto item = std::make_shared<SimpleItemData>("Floor 1", "done", "star");
    // Set before SetModel, because the redraw reads it for both the indicator and the state
    // switcher.
    item->IsActive = true;
    std::shared_ptr<SimpleItemData> clicked;
    // The handler receives the item itself, so comparing pointers afterwards proves which model
    // was clicked.
    item->OnClick = [&](const std::shared_ptr<SimpleItemData>& i) { clicked = i; };
    view.SetModel(item);
    EXPECT_EQ(text.getComponent<eng::Text>()->text, "Floor 1");
    EXPECT_EQ(view.image->overrideSprite, "star");
    EXPECT_TRUE(indicator.activeSelf());
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());
    // The press reaches OnClick through the binding made in awake(), so awake() has to run before
    // this line.
    view.button->press();
    EXPECT_EQ(clicked, item);

    // Without labels, indicator or picture only the switcher follows.
    eng::Object& bareObject = eng::createObject("Bare");
    eng::Object& mark = eng::createObject("Mark");
    auto& bare = bareObject.addComponent<SimpleItemView>();
    // IsActive is not set on this model. Mark belongs to the true state and ends up hidden, and
    // the false state has no objects to show.
    bare.stateProgress.entries = {{true, {eng::Handle<eng::Object>(mark)}}, {false, {}}};
    bare.SetModel(std::make_shared<SimpleItemData>("x", "y", "z"));
    EXPECT_FALSE(mark.activeSelf());
}

} // namespace
