// The shop's three offers: affordable and distinct items priced above their worth, empty slots for
// what is far beyond the money or not there at all.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "LootFixtures.h"
#include "engine/core/Random.h"
#include "game/loot/PregameOfferRefresh.h"
#include "support/EngineTest.h"

using namespace game;
using namespace loottest;

namespace {

class PregameOfferRefreshTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Random::instance().initState(9);
        LootDropOption cheap;
        cheap.SetItems({addItem(catalogue, "pills", 30), addItem(catalogue, "armor", 80), addItem(catalogue, "post", 50)});
        cheap.preferedCount = {1, 1};
        options = {cheap};
    }
    LootConfig catalogue;
    std::vector<LootDropOption> options;
};

TEST_F(PregameOfferRefreshTest, AffordableDistinctItemsPricedAboveTheirWorth) {
    const auto offers = PregameOfferRefresh::MakeOffers(options, 0, 1000);
    ASSERT_EQ(offers.size(), 3u);
    std::set<std::string> keys;
    for (size_t i = 0; i < offers.size(); ++i) {
        ASSERT_TRUE(offers[i]->item);
        keys.insert(offers[i]->item->Key());
        EXPECT_FALSE(offers[i]->isBuyed);
        EXPECT_EQ(std::fmod(offers[i]->price, 10.0f), 0);
        if (i > 0) {
            EXPECT_LE(offers[i - 1]->price, offers[i]->price);
        }
    }
    EXPECT_EQ(keys.size(), 3u);
}

TEST_F(PregameOfferRefreshTest, NothingOpenOrNothingAffordableLeavesNoOffers) {
    EXPECT_TRUE(PregameOfferRefresh::MakeOffers(options, 0, 0).empty());
    options[0].minArea = 2;  // no option open for the area: every draw is an empty slot
    EXPECT_TRUE(PregameOfferRefresh::MakeOffers(options, 0, 1000).empty());
    EXPECT_TRUE(PregameOfferRefresh::MakeOffers({}, 0, 1000).empty());
}

TEST_F(PregameOfferRefreshTest, AnItemFarBeyondTheMoneyIsAnEmptySlot) {
    LootDropOption dear;
    dear.SetItems({addItem(catalogue, "tank", 5000)});
    const auto offers = PregameOfferRefresh::MakeOffers({dear}, 0, 100);
    EXPECT_TRUE(offers.empty());
    const auto some = PregameOfferRefresh::MakeOffers({dear}, 0, 1500);  // over 1.2x, within 4x
    ASSERT_EQ(some.size(), 3u);
    EXPECT_TRUE(some[0]->item);
}

} // namespace
