// The loot-show screen: rewards revealed one by one with a card for a thing met the first time,
// loot boxes stored as it opens and the rest as it closes (close button, back key, or at once on a
// pause, a quit or a pop), the next box offered and opened, and the cards shown after a purchase.
#include <gtest/gtest.h>

#include "FinalFixtures.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "game/screens/LootBoxScreen.h"
#include "game/screens/LootShowScreen.h"

using namespace game;

namespace {

// Runs the real loot-show screen, so storing is done by the screen and not by the test as in the
// lobby tests. Things passed to seen() count as already met and bring up no card during the
// reveal.
class LootShowTest : public finaltest::ResultScreensTest {
protected:
    using Items = std::vector<std::shared_ptr<LootItem>>;

    // Returns a handle and not a pointer, because the tests ask it after the close whether the
    // screen still exists: it turns false once the screen is destroyed. It is also empty when the
    // push gives no screen.
    eng::Handle<LootShowScreen> show(Items items, bool preventNextBox = false, bool isAutoclose = false,
                                     std::shared_ptr<LootItem> source = nullptr) {
        auto* screen = nav->Push<LootShowScreen>(
            std::make_shared<LootShowData>(std::move(items), std::move(source), preventNextBox, isAutoclose));
        return screen ? eng::Handle<LootShowScreen>(*screen) : eng::Handle<LootShowScreen>();
    }
    // One number for each reward in list order: 0 is still hidden, 1 is fully out and anything
    // between is growing.
    static std::vector<float> scales(const LootShowScreen& screen) {
        std::vector<float> out;
        for (LootView* v : screen.lootList.Views()) out.push_back(v->transform().localScale().x);
        return out;
    }
    // Runs until the reveal is over (at most 10 s).
    void untilReady(const eng::Handle<LootShowScreen>& screen) {
        // Stops early if the screen goes away, so it can also be used on one that closes itself.
        // The caller must check which buttons came up, as running out of time is not reported.
        for (int i = 0; i < 600 && screen && screen->Buttons() == LootShowScreen::ButtonsSet::NotReady; ++i) frames(1);
    }
    static void setReputation(double value) {
        GameSaves::ChangeAndSave([&](GameSavesData& d) { d.Reputation->SetValue(value); });
    }
};

TEST_F(LootShowTest, TheRevealGoesOneByOneWithACardForANewThingAndTheCloseButtonStoresTheRewards) {
    // The armor is left out, which makes it the one new thing in the list below.
    seen({item("money", 1), item("reputation", 1), item("pills", 1)});
    setReputation(3);
    auto screen = show({item("money", 150), item("reputation", -1), item("pills", 2), item("armor", 1)});
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Buttons(), LootShowScreen::ButtonsSet::NotReady);
    EXPECT_EQ(scales(*screen), (std::vector<float>{0, 0, 0, 0}));

    // At 0.85 s the first reward has begun to grow and the second has not; 0.2 s later the second
    // has begun and the third has not. This pins down both the opening wait and the step between
    // rewards.
    seconds(0.85f);
    auto now = scales(*screen);
    EXPECT_GT(now[0], 0.0f);
    EXPECT_EQ(now[1], 0.0f);
    seconds(0.2f);
    now = scales(*screen);
    EXPECT_GT(now[1], 0.0f);
    EXPECT_EQ(now[2], 0.0f);
    seconds(1.4f);  // the armor is new to the player: its card waits for the player
    auto* card = top<PresentationScreen>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->objectView->nameText->text, loot->Config->Find("armor")->GetTitle());
    // However long the card stays open, the reveal does not go on without the player.
    seconds(5);
    EXPECT_EQ(screen->Buttons(), LootShowScreen::ButtonsSet::NotReady);
    // Three plays for the three known rewards that come before the armor.
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"audioShowItem", "audioShowItem", "audioShowItem"}));

    card->OnCloseButton();
    untilReady(screen);
    EXPECT_EQ(screen->Buttons(), LootShowScreen::ButtonsSet::CloseOnly);  // no box in the inventory
    EXPECT_EQ(scales(*screen), (std::vector<float>{1, 1, 1, 1}));
    // Nothing is stored before the close.
    EXPECT_TRUE(LootSaves::Data()->Storage->empty());
    EXPECT_EQ(money(), 0);
    // All four wait, the loss of reputation included, as there is no box among them to be stored
    // early.
    EXPECT_EQ(screen->WaitingRewards(), 4u);

    // The second call lands while the close is still running; if it stored again, the money below
    // would be 300 and not 150.
    screen->OnBackButton();
    screen->OnBackButton();  // closing already: no second store
    seconds(2);
    EXPECT_FALSE(screen);
    EXPECT_EQ(money(), 150);
    // 3 - 1: a negative reward is taken off in the same way as the others are added.
    EXPECT_EQ(GameSaves::Data()->Reputation->Value(), 2);
    EXPECT_EQ(stored("pills"), 2);
    EXPECT_EQ(stored("armor"), 1);
    // An action left behind here could store the same rewards again at a later pause or quit.
    EXPECT_EQ(PendingEndActions::Instance().PendingCount(), 0u);
    EXPECT_EQ(log->count(eng::LogLevel::Error), 0u);
}

// One moment of pressing the back key, and whether the screen is closed by it in the end.
struct BackKeyCase {
    const char* name;
    float pressAt;  // seconds after the push
    bool closesAfterReveal;
};

class LootShowBackKeyTest : public LootShowTest, public ::testing::WithParamInterface<BackKeyCase> {};

// The back key stores like the close button; during the reveal it asks to skip, so the screen
// closes as soon as the reveal ends; while the screen is locked (opening) it does nothing.
TEST_P(LootShowBackKeyTest, TheBackKeyStoresTheRewardsAsTheCloseButtonDoes) {
    const BackKeyCase c = GetParam();
    // Both things are known, so no card holds up the reveal and the times in the cases stay valid.
    seen({item("pills", 1), item("money", 1)});
    auto screen = show({item("pills", 2), item("money", 40)});
    seconds(c.pressAt);
    eng::Input::instance().pressKey(eng::Input::kBackKey);
    // The key is handled on the next frame. The screen is still there after it in all cases, since
    // closing takes longer than one frame.
    frames(1);
    EXPECT_TRUE(screen);
    // True for the press at 0.8 s alone: at 0.1 s the lock swallows the key, and at 3 s the reveal
    // is over, so the key closes the screen and there is nothing to skip.
    EXPECT_EQ(screen->trySkipAnim, c.closesAfterReveal && c.pressAt < 1.0f);
    seconds(4);
    EXPECT_EQ(!screen, c.closesAfterReveal);
    EXPECT_EQ(stored("pills"), c.closesAfterReveal ? 2 : 0);
    EXPECT_EQ(money(), c.closesAfterReveal ? 40 : 0);
    if (!c.closesAfterReveal) {
        // The early press is not remembered: the reveal ends as usual and the screen waits for a
        // new press.
        EXPECT_EQ(screen->Buttons(), LootShowScreen::ButtonsSet::CloseOnly);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LootShowBackKeyTest,
                         ::testing::Values(BackKeyCase{"WhileLocked", 0.1f, false},
                                           BackKeyCase{"DuringTheReveal", 0.8f, true},
                                           BackKeyCase{"WhenReady", 3.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The three ways to cut off a reveal: the game is paused, the loop quits, or the navigation drops
// the screen without its close being asked for.
enum class Interruption { Pause, Quit, Popped };

class LootShowInterruptedTest : public LootShowTest, public ::testing::WithParamInterface<Interruption> {};

// Losing the process during the reveal must not lose the rewards, and the close that may still
// come stores nothing twice.
TEST_P(LootShowInterruptedTest, WaitingRewardsAreStoredOnceWhenTheRevealIsInterrupted) {
    seen({item("pills", 1), item("money", 1), item("knife", 12, 77)});
    auto screen = show({item("pills", 2), item("money", 40), item("knife", 12, 77)});
    // In the middle of the reveal, with nothing stored yet.
    seconds(0.9f);
    ASSERT_EQ(screen->WaitingRewards(), 3u);
    switch (GetParam()) {
        case Interruption::Pause: eng::Loop::instance().setPaused(true); break;
        case Interruption::Quit: eng::Loop::instance().quit(); break;
        case Interruption::Popped: static_cast<void>(nav->PopLast(false)); break;
    }
    frames(1);
    EXPECT_EQ(stored("pills"), 2);
    EXPECT_EQ(stored("knife"), 12);
    EXPECT_EQ(money(), 40);
    // Resumed so that the reveal can finish and the normal close can be tried after the rewards
    // are already in.
    if (GetParam() == Interruption::Pause) eng::Loop::instance().setPaused(false);

    // A popped screen may be gone by now; one that lives on must have an empty list of waiting
    // rewards, so its close finds nothing to add.
    if (screen) {
        EXPECT_EQ(screen->WaitingRewards(), 0u);
        untilReady(screen);
        screen->OnBackButton();
    }
    seconds(3);
    EXPECT_FALSE(screen);
    // The same amounts as before the close: a second store would give 4 pills, 24 for the knife
    // and 80 money.
    EXPECT_EQ(stored("pills"), 2);
    EXPECT_EQ(stored("knife"), 12);
    EXPECT_EQ(money(), 40);
}

INSTANTIATE_TEST_SUITE_P(Cases, LootShowInterruptedTest,
                         ::testing::Values(Interruption::Pause, Interruption::Quit, Interruption::Popped),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Interruption::Pause: return std::string("Pause");
                                 case Interruption::Quit: return std::string("Quit");
                                 case Interruption::Popped: return std::string("Popped");
                             }
                             // Not reached for the three values above; it gives the function a
                             // result on every path.
                             return std::string();
                         });

TEST_F(LootShowTest, ABoxIsStoredAtOnceAndATapDuringTheRevealOpensTheNextBoxAfterIt) {
    // Both are known, so no card comes between the tap and the end of the reveal.
    seen({item("box", 1), item("pills", 1)});
    auto screen = show({item("box", 1), item("pills", 2)});
    EXPECT_EQ(stored("box"), 1);  // a box is stored as the screen opens
    EXPECT_EQ(stored("pills"), 0);
    seconds(0.8f);
    // The tap only leaves a wish to skip. When the reveal ends, a box in the storage makes that
    // wish open the box and not just close the screen.
    screen->OnBackButton();  // a tap during the reveal
    EXPECT_TRUE(screen->trySkipAnim);
    EXPECT_TRUE(screen);

    LootShowScreen* next = nullptr;
    for (int i = 0; i < 600 && !next; ++i) {
        frames(1);
        next = top<LootShowScreen>();
        // The old screen is of the same type and stays on top for a while, so only a different
        // object counts as the next one.
        if (next == screen.get()) next = nullptr;
    }
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(stored("pills"), 2);
    EXPECT_EQ(stored("box"), 0);  // the box was spent on opening it
    // The new screen is told which box its items came from, which is also what makes it show the
    // box icon.
    ASSERT_TRUE(next->Model()->boxSource);
    EXPECT_EQ(next->Model()->boxSource->Key(), "box");
    EXPECT_FALSE(next->Model()->items.empty());
    EXPECT_EQ(next->hasBoxIcon.Value(), true);
    seconds(1);
    // The first screen is gone a little later, once its close has run out behind the new one.
    EXPECT_FALSE(screen);
}

// The two flags given to the screen, the set of buttons that must come up, and whether the screen
// then closes without being touched.
struct NextBoxCase {
    const char* name;
    bool preventNextBox;
    bool isAutoclose;
    LootShowScreen::ButtonsSet buttons;
    bool closesItself;
};

class LootShowNextBoxTest : public LootShowTest, public ::testing::WithParamInterface<NextBoxCase> {};

TEST_P(LootShowNextBoxTest, TheNextBoxIsOfferedOnlyWhenAllowed) {
    const NextBoxCase c = GetParam();
    seen({item("pills", 1)});
    // Two boxes are in the storage beforehand, so in each case a missing offer comes from the
    // flags and not from a lack of boxes.
    LootSaves::AppendToStorageGroupAndSave({item("box", 2)}, false);
    auto screen = show({item("pills", 2)}, c.preventNextBox, c.isAutoclose);
    // Falls inside the wait before a manual reveal, where the first reward must still be at 0.
    seconds(0.45f);
    // Without the wait of a manual reveal the first reward is out already.
    EXPECT_EQ(scales(*screen)[0] > 0.0f, c.isAutoclose);
    // Checks after each frame and stops at the expected set, because Closing lasts only a short
    // time and a longer wait would step over it.
    for (int i = 0; i < 600 && screen && screen->Buttons() != c.buttons; ++i) frames(1);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Buttons(), c.buttons);
    // Null when nothing is offered, and the check below counts that as no box.
    const auto offered = screen->nextBoxLoot->Model();
    EXPECT_EQ(offered && offered->Key() == "box", c.buttons == LootShowScreen::ButtonsSet::CloseAndOpenNext);
    seconds(3);
    EXPECT_EQ(!screen, c.closesItself);
    EXPECT_EQ(stored("pills"), c.closesItself ? 2 : 0);
    EXPECT_EQ(stored("box"), 2);  // nothing opens a box by itself
    EXPECT_EQ(top<LootShowScreen>() != nullptr, !c.closesItself);
}

// The last case does not forbid the next box, yet none is offered: a screen that closes itself
// goes straight to Closing.
INSTANTIATE_TEST_SUITE_P(
    Cases, LootShowNextBoxTest,
    ::testing::Values(NextBoxCase{"Offered", false, false, LootShowScreen::ButtonsSet::CloseAndOpenNext, false},
                      NextBoxCase{"LostContract", true, false, LootShowScreen::ButtonsSet::CloseOnly, false},
                      NextBoxCase{"ReputationLoss", false, true, LootShowScreen::ButtonsSet::Closing, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LootShowTest, TheNextBoxButtonClosesThenOpensTheOfferedBox) {
    seen({item("pills", 1)});
    LootSaves::AppendToStorageGroupAndSave({item("box", 2)}, false);
    auto screen = show({item("pills", 1)});
    untilReady(screen);
    ASSERT_EQ(screen->Buttons(), LootShowScreen::ButtonsSet::CloseAndOpenNext);
    // The handler is a task that closes this screen first and then opens the box, so it is spawned
    // and given a second to run.
    eng::spawn(screen->OnNextButton());
    seconds(1);
    EXPECT_EQ(stored("pills"), 1);
    // Two were stored and one was spent on the screen that is now open.
    EXPECT_EQ(stored("box"), 1);
    auto* opened = top<LootShowScreen>();
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(opened, screen.get());
    EXPECT_EQ(opened->Model()->boxSource->Key(), "box");
}

TEST_F(LootShowTest, ABoxUsedUpWhileOfferedDoesNotOpen) {
    seen({item("pills", 1)});
    LootSaves::AppendToStorageGroupAndSave({item("box", 1)}, false);
    auto screen = show({item("pills", 1)});
    untilReady(screen);
    ASSERT_EQ(screen->Buttons(), LootShowScreen::ButtonsSet::CloseAndOpenNext);
    // Taken away after the offer is on screen, so the button must look at the storage again and
    // not trust what it showed.
    LootSaves::RemoveResources({item("box", 1)}, true);
    eng::spawn(screen->OnNextButton());
    seconds(1);
    // The press still closes the screen and stores its pills; just the opening is left out.
    EXPECT_FALSE(screen);
    EXPECT_EQ(stored("pills"), 1);
    EXPECT_EQ(top<LootShowScreen>(), nullptr);
}

TEST_F(LootShowTest, TheScreensButtonsShowWithTheirSetAndTheCloseButtonStores) {
    seen({item("pills", 1)});
    // The next box is forbidden, so the close button must come up without the other one.
    auto screen = show({item("pills", 2)}, true);
    EXPECT_FALSE(screen->closeButton->object().activeSelf());  // not during the reveal
    untilReady(screen);
    ASSERT_EQ(screen->Buttons(), LootShowScreen::ButtonsSet::CloseOnly);
    EXPECT_TRUE(screen->closeButton->object().activeSelf());
    EXPECT_FALSE(screen->nextButton->object().activeSelf());
    // Goes through the button itself and not the screen's method, so the link between the two is
    // covered as well.
    EXPECT_TRUE(screen->closeButton->press());
    seconds(2);
    EXPECT_FALSE(screen);
    EXPECT_EQ(stored("pills"), 2);
}

TEST_F(LootShowTest, CardsAfterAPurchaseShowEachNewThingOnceWithAPauseAfterEach) {
    seen({item("pills", 1)});
    // Four items but two cards: the pills are known, and the second armor is no longer new once
    // the first has had its card.
    const Items bought{item("armor", 1), item("pills", 1), item("armor", 2), item("knife", 12, 5)};
    // Kept in a variable so that the end of the whole sequence can be asked for below.
    const eng::Task<void> cards = LootShowScreen::TryPresentitems(bought, 0.5f);
    eng::spawn(cards);
    // Read without running a frame, so the first card must be pushed as soon as the task is
    // spawned.
    auto* first = top<PresentationScreen>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectView->nameText->text, loot->Config->Find("armor")->GetTitle());
    first->OnCloseButton();
    // Still inside the pause of 0.5 s after the first card; 0.5 s more takes it past the end, to
    // 0.9 s.
    seconds(0.4f);
    EXPECT_EQ(top<PresentationScreen>(), nullptr);
    seconds(0.5f);
    auto* second = top<PresentationScreen>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->objectView->nameText->text, "New Knife");
    second->OnCloseButton();
    seconds(1);
    EXPECT_TRUE(cards.done());
    // The cards work without a loot-show screen beneath them and leave nothing behind.
    EXPECT_TRUE(nav->NavigationStack().empty());
}

TEST_F(LootShowTest, TheLootModulesScreensArePushedOrTheirItemsStoredWithoutThem) {
    seen({item("pills", 1)});
    // The module's reference is weak and has to be locked for the call. The two flags must arrive
    // in the screen's model unchanged.
    loot->lootScreens.lock()->PushLootShow({item("pills", 3)}, nullptr, true, false);
    auto* screen = top<LootShowScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Model()->preventNextBox);
    EXPECT_EQ(screen->Model()->items[0]->Count, 3);

    int finished = 0;
    loot->lootScreens.lock()->PushLootBox(
        std::make_shared<LootBoxContent>(std::vector<std::shared_ptr<LootItem>>{item("armor", 1)}, [&] { ++finished; }));
    EXPECT_NE(top<LootBoxScreen>(), nullptr);
    // The content of a box is stored as its screen is pushed, before the player has done anything.
    EXPECT_EQ(stored("armor"), 1);

    // From here there is no navigation, so the two calls below have nowhere to push a screen and
    // must store the items themselves.
    eng::destroyImmediate(nav->object());
    lootScreens->PushLootShow({item("pills", 2)}, nullptr, false, false);
    lootScreens->PushLootBox(
        std::make_shared<LootBoxContent>(std::vector<std::shared_ptr<LootItem>>{item("armor", 1)}, [&] { ++finished; }));
    // The first loot-show went with the navigation and stored its 3 on the way.
    EXPECT_EQ(stored("pills"), 5);
    // One from the box shown above and one from the box that had no screen.
    EXPECT_EQ(stored("armor"), 2);
    // One callback in all for the two boxes, so finishing is not reported twice.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(log->contains("No loot-show screen: the items are stored without it"));
}

} // namespace
