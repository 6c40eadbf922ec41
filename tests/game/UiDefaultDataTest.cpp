// The UI framework's default designer data: a screen built on the base screen template opens and
// closes on the default controller, and the UI-set module flies items with its default effect.
#include <memory>

#include <gtest/gtest.h>

#include "UiScreenFixtures.h"
#include "engine/data/Assets.h"
#include "engine/ui/Text.h"
#include "game/core/GameModulesManager.h"
#include "game/ui/DravikUISet.h"
#include "game/ui/UIDefaults.h"

using namespace game;
using namespace uiframetest;

namespace {

// Loads the default data after the engine is set up, so every test finds the templates and
// controllers registered.
class UiDefaultDataTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIDefaults::Load();
    }
    SimpleNavigation& makeNavigation() {
        SimpleNavigation* nav = nullptr;
        // The lambda has run by the time load returns, so nav is set when it is dereferenced.
        eng::Scene::instance().load([&] {
            nav = eng::instantiate(*eng::Assets::instance().findTemplate("UINavigation")).getComponent<SimpleNavigation>();
        });
        return *nav;
    }
};

TEST_F(UiDefaultDataTest, AScreenOnTheBaseTemplateOpensAndClosesOnTheDefaultController) {
    for (const char* base : {"UIBasicScreen", "UIFullScreen"}) {
        eng::Object& t = *eng::Assets::instance().findTemplate(base);
        // Adds the screen to the template itself, so that the instance made by Push carries it.
        auto& screen = t.addComponent<CardScreen>();
        for (size_t i = 0; i < t.childCount(); ++i)
            if (t.child(i).name() == "SafeArea")
                screen._safeArea._panel = eng::Handle<eng::RectTransform>(*t.child(i).getComponent<eng::RectTransform>());
    }
    SimpleNavigation& nav = makeNavigation();
    nav.RegisterScreens({eng::Handle<eng::Object>(*eng::Assets::instance().findTemplate("UIBasicScreen"))});

    // A handle and not a pointer, because the pop destroys the screen and the test asks afterwards
    // whether it is gone.
    eng::Handle<CardScreen> screen(*nav.Push<CardScreen>(std::make_shared<Card>()));
    EXPECT_EQ(screen->object().parent(), &nav.Content().object());
    // One frame in, the opening animation has begun; 30 more, half a second, see it through to
    // Shown, and the lock is released by then.
    frames(1);
    auto* animator = screen->getComponent<eng::Animator>();
    EXPECT_EQ(animator->currentStateName(0), "Open");
    frames(30);
    EXPECT_EQ(animator->currentStateName(0), "Shown");
    EXPECT_FALSE(screen->Lock());
    // The top anchor is about 0.967, so the panel leaves a strip free at the top.
    EXPECT_FLOAT_EQ(screen->_safeArea._panel->anchorMax().y, 2128.0f / 2200.0f);

    // The task finishes only after the closing animation, so it is kept while the frames run.
    eng::Task<void> pop = nav.PopLast(true);
    frames(30);
    EXPECT_TRUE(pop.done());
    EXPECT_FALSE(screen);
    // A missing controller, state or link in the default data would be likely to show up here as a
    // warning.
    EXPECT_EQ(log->count(eng::LogLevel::Warning), 0u);
}

TEST_F(UiDefaultDataTest, TheUISetModuleMakesItemViewsAndFliesItemsWithItsDefaults) {
    // Comes first because the item view made below is placed in this navigation's content.
    SimpleNavigation& nav = makeNavigation();
    std::shared_ptr<DravikUISet> set = UIDefaults::LoadUISet();
    // The module list is assigned in the same load that creates the manager. The frame after it
    // lets the manager start the set, which then is the current instance and has its save file.
    eng::Scene::instance().load([&] { eng::createObject("Modules").addComponent<GameModulesManager>().modules = {set}; });
    frames(1);
    EXPECT_EQ(DravikUISet::instance(), set);
    EXPECT_TRUE(std::filesystem::exists(dir / "gmod_DravikUISet_EmptySaves.dat"));

    auto item = std::make_shared<SimpleItemData>("x3", "new", "coin");
    // Shown by the view's active indicator, checked below.
    item->IsActive = true;
    SimpleItemView* view = set->GetSimpleView(item);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->object().parent(), &nav.Content().object());
    EXPECT_EQ(view->contentText->text, "x3");
    EXPECT_TRUE(view->activeIndicator->activeSelf());

    eng::Object& purse = eng::createObject("Purse");
    purse.setParent(&nav.Content().object(), false);
    purse.transform().setPosition({900, 2000, 0});
    // Gives the target an animator that can react to the arrival; its state is how the test sees
    // that the flight has ended there.
    purse.addComponent<eng::Animator>().setController(eng::AnimationLibrary::instance().controller("UIAppendTarget"));
    auto added = std::make_shared<int>(0);
    set->AnimationFlyAppend(*view, {500, 500, 0}, eng::Handle<eng::Transform>(purse.transform()), [added] { ++*added; });
    // The flight takes the view with it when it ends, so it is watched through a handle.
    eng::Handle<eng::Object> flying(view->object());
    // The flight ends at 0.8 + 0.6 = 1.4 s and the report comes at 1.5 s. At 1.45 s the view is
    // gone but the counter is still 0; five more frames reach 1.53 s.
    frames(87);  // 1.45 s: flown (0.8 s late, 0.6 s long), not yet reported
    EXPECT_FALSE(flying);
    EXPECT_EQ(*added, 0);
    EXPECT_EQ(purse.getComponent<eng::Animator>()->currentStateName(0), "Append");
    frames(5);
    EXPECT_EQ(*added, 1);
}

} // namespace
