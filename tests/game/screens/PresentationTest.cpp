// Info cards: a card saves its keys as presented once, across restarts, with the log line; a card
// that is not to be marked saves nothing; closing runs the card's own close action.
#include <gtest/gtest.h>

#include "../UiScreenFixtures.h"
#include "engine/ui/Text.h"
#include "game/mission/GameSaves.h"
#include "game/screens/PresentationScreen.h"

using namespace game;

namespace {

// Shows and marks info cards through a navigation that holds one card template, then reads back
// which keys the saves kept. SetUp loads the saves before a test can mark anything and links the
// card to a stats view. The tests mark either by pushing a card with show or by calling
// MarkAsPresent directly, and both ways fill the same presented list that saved reads. restart
// loads the saves again, so keys found after it were stored by the marking itself.
class PresentationTest : public uiframetest::NavFixture {
protected:
    void SetUp() override {
        NavFixture::SetUp();
        GameSaves::LoadAndCheck();
        auto& card = screenTemplate<PresentationScreen>("Card");
        eng::Object& view = eng::Scene::instance().createTemplate("Stats");
        view.setParent(&card.object(), false);
        auto& stats = view.addComponent<ObjectStatsView>();
        // Only the name text is linked, which is enough to tell whose record the card has drawn.
        stats.nameText = eng::Handle<eng::Text>(view.addComponent<eng::Text>());
        card.objectView = eng::Handle<ObjectStatsView>(stats);
        nav = &makeNavigation({&card.object()});
    }

    // The key and the record come from separate functions, so a key can be asked for without
    // building a record. built, when given, counts how often the record is made.
    static std::shared_ptr<Presentable> thing(const std::string& key, int32_t level, int* built = nullptr) {
        return std::make_shared<Presentable>([key] { return key; },
                                             [key, built] {
                                                 if (built) ++*built;
                                                 return std::make_shared<ObjectStatsData>(
                                                     "", "Name of " + key, std::vector<std::shared_ptr<SimpleItemData>>{},
                                                     "", "", DetailItemType::LootItem);
                                             },
                                             level);
    }
    PresentationScreen* show(std::shared_ptr<PresentationData> data) {
        return nav->Push<PresentationScreen>(std::move(data));
    }
    // Keeps the stored order, so the comparisons check order as well as content. An entry without
    // a value becomes "<null>" and fails a comparison instead of dropping out of it.
    static std::vector<std::string> saved() {
        std::vector<std::string> out;
        for (const auto& k : *GameSaves::Data()->presented) out.push_back(k.value_or("<null>"));
        return out;
    }
    static void restart() { GameSaves::LoadAndCheck(); }

    SimpleNavigation* nav = nullptr;
};

TEST_F(PresentationTest, ACardIsSavedOncePerKeyAcrossRestarts) {
    int built = 0;
    auto knife = thing("LootItem_knife", 2, &built);
    EXPECT_FALSE(PresentationStatic::IsWasPresent(*knife, false));
    EXPECT_EQ(built, 0);  // the record is made only for a card

    PresentationScreen* card = show(std::make_shared<PresentationData>(knife, nullptr));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(card->objectView->nameText->text, "Name of LootItem_knife");
    // Level 2 saves the bare key and then one key for each level from 1 to 2, three entries in
    // all.
    EXPECT_EQ(saved(), (std::vector<std::string>{"LootItem_knife", "LootItem_knife_1", "LootItem_knife_2"}));
    EXPECT_TRUE(log->contains("PRESENTED LootItem_knife_2"));

    restart();
    EXPECT_TRUE(PresentationStatic::IsWasPresent(*knife, true));
    EXPECT_TRUE(PresentationStatic::IsWasPresent(*knife, false));
    EXPECT_EQ(PresentationStatic::GetKeyWithLevel(*knife, true), "LootItem_knife_2");
    // The card has already logged PRESENTED lines for the knife, which would blur the check that
    // the next call logs nothing for it.
    log->clear();
    // One key is already saved and one is new: the first adds neither an entry nor a log line, the
    // second goes to the end of the list.
    PresentationScreen::MarkAsPresent(std::vector<std::string>{"LootItem_knife", "GoalItem_safe"});
    EXPECT_EQ(saved(), (std::vector<std::string>{"LootItem_knife", "LootItem_knife_1", "LootItem_knife_2",
                                                 "GoalItem_safe"}));
    EXPECT_FALSE(log->contains("PRESENTED LootItem_knife"));
    EXPECT_TRUE(log->contains("PRESENTED GoalItem_safe"));
}

TEST_F(PresentationTest, ALevelZeroThingSavesOnlyItsKey) {
    PresentationScreen::MarkAsPresent(*thing("Area_docks", 0));
    EXPECT_EQ(saved(), (std::vector<std::string>{"Area_docks"}));
    // At level 0 the key carries no suffix even when the level is asked for, while level 2 gave
    // "_2".
    EXPECT_EQ(PresentationStatic::GetKeyWithLevel(*thing("Area_docks", 0), true), "Area_docks");
}

TEST_F(PresentationTest, ACardNotToBeMarkedSavesNothingAndClosingRunsItsAction) {
    int closed = 0;
    auto data = std::make_shared<PresentationData>(thing("GoalItem_safe", 0), [&] { ++closed; });
    // Has to be set before the push, because a card has saved its keys by the time Push returns.
    data->nonMarkAsPresent = true;
    // A handle turns false once the screen is destroyed, so it can be tested after the close, when
    // a plain pointer would dangle.
    eng::Handle<PresentationScreen> card(*show(data));
    // Waiting before the check also catches a card that would save its keys some frames after
    // opening.
    frames(30);
    EXPECT_TRUE(saved().empty());
    card->OnCloseButton();
    frames(30);
    EXPECT_FALSE(card);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(nav->NavigationStack().empty());
}

} // namespace
