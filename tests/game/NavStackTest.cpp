// The navigation stack: pushes, pops, replacing, popping down to a type, the back key, waiting for
// a screen, and screens registered by game modules.
#include <filesystem>

#include <gtest/gtest.h>

#include "UiScreenFixtures.h"
#include "engine/input/Input.h"
#include "game/core/GameModule.h"
#include "game/core/GameModulesManager.h"
#include "game/ui/SimleNavigationStatic.h"

using namespace game;
using namespace uiframetest;

namespace {

// Tests hold screens in eng::Handle, which turns false once the screen is destroyed; a plain
// pointer could not show that.
class NavStackTest : public NavFixture {
protected:
    SimpleNavigation& standard() {
        return makeNavigation({&screenTemplate<CardScreen>("A").object(), &screenTemplate<CardScreenChild>("B").object(),
                               &screenTemplate<CoverScreen>("C", true).object()});
    }
    // Lists the stack from bottom to top. The stack holds interfaces, so the cast to Component is
    // needed to reach the object's name, which ends in "(Clone)" because a push instantiates the
    // template.
    static std::vector<std::string> names(const SimpleNavigation& nav) {
        std::vector<std::string> out;
        for (IUIScreen* s : nav.NavigationStack()) out.push_back(dynamic_cast<eng::Component*>(s)->object().name());
        return out;
    }
};

TEST_F(NavStackTest, APushSuspendsAndLocksTheOldTopAndTellsListenersEachTime) {
    SimpleNavigation& nav = standard();
    int changes = 0;
    nav.OnChangeLastScreen.add([&] { ++changes; });
    frames(3);
    eng::Handle<CardScreen> a(*push<CardScreen>(nav, "first"));
    frames(30);  // past the appear phase: A is unlocked
    EXPECT_EQ(a->LockingLevel(), 0);
    eng::Handle<CoverScreen> c(*push<CoverScreen>(nav));

    EXPECT_EQ(names(nav), (std::vector<std::string>{"A(Clone)", "C(Clone)"}));
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(a->IsLastScreen().Value());
    EXPECT_FALSE(a->IsActive());
    EXPECT_TRUE(c->IsActive());
    // The one lock comes from being covered, as the level was 0 before the push. The raycaster is
    // off as well, so the covered screen takes no clicks.
    EXPECT_EQ(a->LockingLevel(), 1);
    EXPECT_FALSE(a->_raycaster->enabled());
    EXPECT_EQ(*journal, (std::vector<std::string>{"A(Clone):suspend"}));
    EXPECT_EQ(nav.LastScreen(), static_cast<IUIScreen*>(c.get()));
    // No frame has run since the push, so the stored time must equal the current one.
    EXPECT_FLOAT_EQ(nav.LastScreenChangeTime(), eng::Time::time());
    // Each screen draws over the ones under it.
    EXPECT_EQ(a->_canvas->sortingOrder, 1);
    EXPECT_EQ(c->_canvas->sortingOrder, 2);
    EXPECT_EQ(a->Model()->title, "first");
}

TEST_F(NavStackTest, AnAnimatedPopClosesFirstThenDestroysAndResumesTheScreenBelow) {
    SimpleNavigation& nav = standard();
    eng::Handle<CardScreen> a(*push<CardScreen>(nav));
    eng::Handle<CoverScreen> c(*push<CoverScreen>(nav));
    frames(30);
    // Taken before the pop to show that the resume refreshes the screen exactly once.
    const int refreshesBefore = a->refreshes;
    // Drops the suspend entry written when C was pushed, so that only events of the pop are
    // compared.
    journal->clear();

    eng::Task<void> pop = nav.Pop(*c, true);
    // The stack changes inside the call, while the object lives on until its closing clip is over.
    // Code that reads the stack during the animation already sees A on top.
    EXPECT_EQ(names(nav), (std::vector<std::string>{"A(Clone)"}));  // off the stack at once
    frames(1);
    EXPECT_EQ(c->getComponent<eng::Animator>()->currentStateName(0), "Close");
    frames(10, 0.02f);  // 0.2 s: the 0.25 s close clip still runs
    EXPECT_TRUE(c);
    // A is alone on the stack but not yet told so: being last, the resume and the unlocking wait
    // until C is closed.
    EXPECT_FALSE(a->IsLastScreen().Value());
    EXPECT_TRUE(journal->empty());
    // Brings the total to just over 0.4 s, past the 0.25 s clip, so the pop finishes here.
    frames(10, 0.02f);
    EXPECT_TRUE(pop.done());
    EXPECT_FALSE(c);
    EXPECT_TRUE(a->IsLastScreen().Value());
    EXPECT_EQ(*journal, (std::vector<std::string>{"A(Clone):resume"}));
    EXPECT_EQ(a->LockingLevel(), 0);
    EXPECT_TRUE(a->Visible());
    EXPECT_EQ(a->refreshes, refreshesBefore + 1);
    EXPECT_EQ(nav.LastScreen(), static_cast<IUIScreen*>(a.get()));
    EXPECT_EQ(log->count(eng::LogLevel::Warning), 0u);
}

TEST_F(NavStackTest, APopWithoutAnimationDestroysTheScreenAtTheEndOfTheFrame) {
    SimpleNavigation& nav = standard();
    eng::Handle<CardScreen> a(*push<CardScreen>(nav));
    eng::Task<void> pop = nav.PopLast(false);
    // Without an animation the task is complete on return, but the object itself still waits for
    // the end of the frame.
    EXPECT_TRUE(pop.done());
    EXPECT_TRUE(a);  // until the frame's destroy pass
    EXPECT_TRUE(nav.NavigationStack().empty());
    EXPECT_EQ(nav.LastScreen(), nullptr);
    frames(1);
    EXPECT_FALSE(a);
    // Popping what is not on the stack completes and changes nothing.
    int changes = 0;
    nav.OnChangeLastScreen.add([&] { ++changes; });
    // An empty handle and an empty stack are both accepted: the task is done at once and listeners
    // are not called.
    EXPECT_TRUE(nav.Pop(eng::Handle<IUIScreen>(), true).done());
    EXPECT_TRUE(nav.PopLast(true).done());
    EXPECT_EQ(changes, 0);
}

TEST_F(NavStackTest, PoppingToATypeStopsOnlyAtThatExactType) {
    SimpleNavigation& nav = standard();
    push<CardScreen>(nav);
    push<CardScreenChild>(nav);
    push<CoverScreen>(nav);
    // The stack is A, B, C. B is of type CardScreenChild and does not count as a CardScreen, so
    // the pop goes past it down to A.
    eng::Task<void> toA = nav.PopScreensTo<CardScreen>(false);
    frames(1);
    EXPECT_TRUE(toA.done());
    EXPECT_EQ(names(nav), (std::vector<std::string>{"A(Clone)"}));

    push<CoverScreen>(nav);
    // No screen on the stack has this type, so nothing stops the pop and the stack ends up empty.
    eng::Task<void> all = nav.PopScreensTo<EmptyModel>(true);
    frames(60);
    EXPECT_TRUE(all.done());
    EXPECT_TRUE(nav.NavigationStack().empty());
}

TEST_F(NavStackTest, ReplacePopsTheGivenScreenOrTheTopThenPushes) {
    SimpleNavigation& nav = standard();
    eng::Handle<CardScreen> a(*push<CardScreen>(nav));
    push<CoverScreen>(nav);
    // A lies under C, and only A is taken out: [A, C] becomes [C, B]. The new screen goes on top,
    // not into the gap.
    auto replaced = nav.Replace<CardScreenChild>(std::make_shared<Card>(Card{"b"}), *a, false);
    frames(1);
    ASSERT_TRUE(replaced.done());
    EXPECT_EQ(names(nav), (std::vector<std::string>{"C(Clone)", "B(Clone)"}));

    // An empty handle means the top screen, so B is replaced by A and C stays below.
    auto top = nav.Replace<CardScreen>(std::make_shared<Card>(), {}, true);
    frames(60);
    ASSERT_TRUE(top.done());
    EXPECT_EQ(names(nav), (std::vector<std::string>{"C(Clone)", "A(Clone)"}));
    eng::Handle<CardScreen> pushed = top.state()->value.value();
    EXPECT_TRUE(pushed->IsActive());
}

TEST_F(NavStackTest, AScreenTypeWithoutTemplateIsRefusedAndReplaceThenOnlyPops) {
    SimpleNavigation& nav = standard();
    push<CardScreen>(nav);
    // A type without a template gives null and an error text in the log; the stack stays as it
    // was.
    EXPECT_EQ(push<PlainScreen>(nav), nullptr);
    EXPECT_TRUE(log->contains("Navigation 'Navigation' can't create screen 'PlainScreen'!"));
    EXPECT_EQ(nav.NavigationStack().size(), 1u);

    auto replaced = nav.Replace<PlainScreen>(std::make_shared<Card>(), {}, false);
    frames(1);
    ASSERT_TRUE(replaced.done());
    // The pop comes first and is not undone when the push fails. The task still completes, with an
    // empty handle, so a caller has to check the result and may be left with no screen at all.
    EXPECT_FALSE(replaced.state()->value.value());
    EXPECT_TRUE(nav.NavigationStack().empty());
}

TEST_F(NavStackTest, TheBackKeyClosesOnlyTheUnlockedTopScreen) {
    SimpleNavigation& nav = standard();
    auto back = [&] {
        // The key stays down for one frame, so that the navigation can see it in its update, and
        // is then released so that the next call is a new press.
        eng::Input::instance().pressKey(eng::KeyCode::Escape);
        frames(1);
        eng::Input::instance().releaseKey(eng::KeyCode::Escape);
    };
    back();  // nothing to close
    eng::Handle<CardScreen> a(*push<CardScreen>(nav));
    frames(30);
    eng::Handle<CoverScreen> c(*push<CoverScreen>(nav));
    back();  // C is appearing, hence locked
    frames(30);
    // The press during the appear phase is dropped, not kept for later: C is still there 30 frames
    // on.
    EXPECT_EQ(nav.NavigationStack().size(), 2u);
    back();
    frames(30);
    EXPECT_FALSE(c);
    EXPECT_TRUE(a);
    // One press closes one screen, so A stays although it is on top and unlocked in the end.
    EXPECT_EQ(names(nav), (std::vector<std::string>{"A(Clone)"}));
}

TEST_F(NavStackTest, WaitingForAScreenEndsSoonAfterAnotherIsPushedOverIt) {
    SimpleNavigation& nav = standard();
    eng::Handle<CardScreen> a(*push<CardScreen>(nav));
    eng::Task<void> wait = SimleNavigationStatic::WaitForFinish(a);
    // One second on top does not end the wait.
    frames(20, 0.05f);
    EXPECT_FALSE(wait.done());
    push<CoverScreen>(nav);
    // The wait ends when A is no longer the top screen, even though it stays on the stack. The
    // loop below gives up after 1 s, so a wait that never ends fails the test instead of hanging
    // it.
    const float pushedAt = eng::Time::unscaledTime();
    while (!wait.done() && eng::Time::unscaledTime() < pushedAt + 1.0f) frames(1, 0.01f);
    EXPECT_TRUE(wait.done());
    // Allows a tenth of a second plus one 0.01 s step of the loop.
    EXPECT_LE(eng::Time::unscaledTime() - pushedAt, 0.11f);

    // And once the screen is popped and gone.
    eng::Handle<CoverScreen> top(dynamic_cast<CoverScreen*>(nav.LastScreen()));
    eng::Task<void> untilPopped = SimleNavigationStatic::WaitForFinish(top);
    // The task can be dropped, since a pop without animation is complete when it returns.
    static_cast<void>(nav.PopLast(false));
    frames(12, 0.01f);
    EXPECT_TRUE(untilPopped.done());
}

TEST_F(NavStackTest, AScreenDestroyedBehindTheStacksBackDropsOut) {
    SimpleNavigation& nav = standard();
    eng::Handle<CardScreen> a(*push<CardScreen>(nav));
    eng::Handle<CoverScreen> c(*push<CoverScreen>(nav));
    eng::destroy(c->object());
    frames(1);
    // The destroyed screen was never popped, yet the stack no longer lists it, and the pop of A
    // below works as usual.
    EXPECT_EQ(names(nav), (std::vector<std::string>{"A(Clone)"}));
    EXPECT_TRUE(nav.Pop(*a, false).done());
    EXPECT_TRUE(nav.NavigationStack().empty());
}

// A module bringing one screen template.
class CardsModule : public GameModule<CardsModule, GameModuleBase::EmptySaves> {
public:
    void Init() override {}
};

TEST_F(NavStackTest, ModulesRegisterTheirScreensBeforeTheyInitialise) {
    SimpleNavigation& nav = makeNavigation({});
    auto module = std::make_shared<CardsModule>();
    module->screens = std::make_shared<UIScreensLibrary>();
    module->screens->screens.emplace_back(screenTemplate<CardScreen>("ModuleCard").object());
    auto bare = std::make_shared<CardsModule>();  // no screens: registers nothing, still loads its file
    // The module list is set inside the load callback, so it is in place before the frame that
    // starts the modules.
    eng::Scene::instance().load([&] {
        auto& runner = eng::createObject("Modules").addComponent<GameModulesManager>();
        runner.modules = {module, bare};
    });
    frames(1);
    // The navigation was made without templates, so this push can succeed only through the
    // module's library.
    EXPECT_NE(push<CardScreen>(nav), nullptr);
    // The file appears although the test never saves. Both modules are CardsModule, so this one
    // name serves for both.
    EXPECT_TRUE(std::filesystem::exists(dir / "gmod_CardsModule_EmptySaves.dat"));
}

TEST_F(NavStackTest, ALibraryWithoutANavigationInTheSceneLogsAnError) {
    UIScreensLibrary library;
    library.screens.emplace_back(screenTemplate<CardScreen>("Lonely").object());
    library.RegisterInNavigation();
    // Registering without a navigation is reported once as an error and otherwise has no effect on
    // the test.
    EXPECT_EQ(log->count(eng::LogLevel::Error, "no navigation"), 1u);
}

} // namespace
