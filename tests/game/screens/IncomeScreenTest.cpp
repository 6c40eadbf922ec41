// The mailbox screen: held cards select or decline, mailbox cards accept or decline, the cap on
// held contracts, and mailing new offers by time and by hand.
#include <gtest/gtest.h>

#include "LobbyFixture.h"

using namespace game;
using namespace lobbytest;

namespace {

using Status = ContractView::Status;
using Filter = IncomeIntent::Filter;

class IncomeScreenTest : public LobbyFixture {
protected:
    // Replaces both lists rather than adding to them, so a test can call it again for a fresh
    // start. Stamping the mail time with the present keeps the twenty-minute wait from having run
    // out when a screen opens.
    void hold(int held, int mailed) {
        GameSaves::ChangeAndSave([&](GameSavesData& d) {
            d.contracts = eng::nrbf::makeList<std::shared_ptr<ContractData>>();
            d.income = eng::nrbf::makeList<std::shared_ptr<ContractData>>();
            for (int i = 0; i < held; ++i) d.contracts->push_back(contract(1, 0, 0, 1));
            for (int i = 0; i < mailed; ++i) d.income->push_back(contract(1, 0, 0, 2));
            d.incomeLastTime = GameSavesData::TimestampNow();
        });
    }
    IncomeScreen& open(Filter filter) {
        IncomeScreen* screen = nav->Push<IncomeScreen>(std::make_shared<IncomeIntent>(filter));
        frames(1);
        return *screen;
    }
    // Shortens each card to the first four letters of its object name, plus a "+" when its model
    // is an offer. "Mail+" therefore checks both that the mailbox template was used and that the
    // contract is marked as income.
    static std::vector<std::string> cards(const IncomeScreen& screen) {
        std::vector<std::string> out;
        for (const ContractView* v : screen.contracts.Views())
            out.push_back(v->object().name().substr(0, 4) + (v->Model()->isIncome ? "+" : ""));
        return out;
    }
};

TEST_F(IncomeScreenTest, TheFilterChoosesHeldCardsMailboxCardsOrBoth) {
    hold(2, 1);
    const struct {
        Filter filter;
        std::vector<std::string> cards;
    } cases[] = {{Filter::Active, {"Held", "Held"}}, {Filter::Income, {"Mail+"}}, {Filter::All, {"Held", "Held", "Mail+"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.filter));
        IncomeScreen& screen = open(c.filter);
        EXPECT_EQ(cards(screen), c.cards);
        EXPECT_FALSE(screen.emptyState.Value());
        // The screen is popped and two frames run so that the next filter opens without the
        // previous screen on top.
        eng::spawn(nav->PopLast(false));
        frames(2);
    }
    // With both lists empty even the widest filter has nothing to show, so the empty state must
    // turn on.
    hold(0, 0);
    EXPECT_TRUE(open(Filter::All).emptyState.Value());
}

TEST_F(IncomeScreenTest, AHeldCardIsSelectedOrDeclined) {
    hold(3, 0);
    IncomeScreen& screen = open(Filter::Active);
    // A shared pointer taken before any change. The decline below is checked by identity, which
    // tells this contract from its neighbours even though all three were built with the same
    // values.
    const auto second = (*saves().contracts)[1];
    screen.contracts.Views()[1]->OnSelectButton();
    seconds(1.0f);
    EXPECT_EQ(saves().contractSelected, 1);
    EXPECT_EQ(nav->LastScreen(), nullptr);  // closed

    // Selecting closed the first screen, so declining needs a new one. The three contracts are
    // still held.
    IncomeScreen& again = open(Filter::Active);
    again.contracts.Views()[1]->OnDeclineButton();
    // The card's status changes at once, while the saved list is checked after a second has
    // passed.
    EXPECT_EQ(again.contracts.Views()[1]->status.Value(), Status::Declined);
    seconds(1.0f);
    ASSERT_EQ(saves().contracts->size(), 2u);
    EXPECT_EQ(std::count(saves().contracts->begin(), saves().contracts->end(), second), 0);
    EXPECT_EQ(cards(again).size(), 2u);
}

TEST_F(IncomeScreenTest, AcceptingMovesAnOfferToTheHeldOnesUnlessFiveAreHeld) {
    hold(4, 2);
    IncomeScreen& screen = open(Filter::Income);
    // Kept so that the accepted offer can be recognised at the end of the held list: it is the
    // same object moved over, not a copy.
    const auto offer = (*saves().income)[0];
    // Four are held, so this one makes five and is allowed. The next accept meets the limit, and
    // the refused offer must stay in the mailbox.
    screen.contracts.Views()[0]->OnAcceptButton();
    seconds(1.0f);
    EXPECT_EQ(saves().contracts->size(), 5u);
    EXPECT_EQ(saves().contracts->back(), offer);
    ASSERT_EQ(saves().income->size(), 1u);
    EXPECT_EQ(cards(screen), (std::vector<std::string>{"Mail+"}));

    screen.contracts.Views()[0]->OnAcceptButton();  // five held: refused
    seconds(1.0f);
    EXPECT_TRUE(log->contains("CAN'T ACCEPT MORE CONTRACTS"));
    EXPECT_EQ(saves().contracts->size(), 5u);
    EXPECT_EQ(saves().income->size(), 1u);

    screen.contracts.Views()[0]->OnDeclineButton();  // the last offer: the screen closes
    seconds(1.0f);
    EXPECT_TRUE(saves().income->empty());
    EXPECT_EQ(saves().contracts->size(), 5u);
    EXPECT_EQ(nav->LastScreen(), nullptr);
}

TEST_F(IncomeScreenTest, OffersAreMailedAfterTwentyMinutesOrByHandUpToTenInTheMailbox) {
    // By time alone one to three offers arrive, and offers by hand add to that: 3 + 2 + (1 to 3)
    // gives 6 to 8. From 9 the sum would pass ten and stops there. A mailbox already at 12 gets
    // nothing new but is not cut down.
    const struct {
        int mailed;
        bool longAgo;
        int hardAdd;
        int min, max;  // mailbox size after
    } cases[] = {{0, false, 0, 0, 0}, {0, false, 2, 2, 2}, {0, true, 0, 1, 3}, {3, true, 2, 6, 8}, {9, true, 3, 10, 10},
                 {12, false, 2, 12, 12}};
    for (const auto& c : cases) {
        // The trace number joins both inputs: 3 mailed with 2 by hand reads 302.
        SCOPED_TRACE(c.mailed * 100 + c.hardAdd);
        hold(1, c.mailed);
        // Timestamps count ten million ticks a second, so 21 minutes is 21 * 60 * 10,000,000 =
        // 12,600,000,000 ticks. That does not fit in 32 bits, which is why the first factor is an
        // int64_t. 21 minutes is just past the twenty-minute wait.
        const int64_t before = c.longAgo ? GameSavesData::TimestampNow() - int64_t{21} * 60 * 10'000'000 : saves().incomeLastTime;
        GameSaves::ChangeAndSave([&](GameSavesData& d) { d.incomeLastTime = before; });
        IncomeScreen& screen = open(Filter::All);
        screen.CheckToMailIncome(c.hardAdd, 0.66f);
        // Read after both the opening and the call, so min and max cover whatever the two mailed
        // together.
        const int size = static_cast<int>(saves().income->size());
        EXPECT_GE(size, c.min);
        EXPECT_LE(size, c.max);
        // The mail time must move exactly when offers were added. A full mailbox keeps its old
        // stamp.
        EXPECT_EQ(saves().incomeLastTime != before, size != c.mailed);
        eng::spawn(nav->PopLast(false));
        frames(2);
    }
}

} // namespace
