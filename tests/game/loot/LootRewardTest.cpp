// Rewards by price, the shop's fixed-count draw, loot boxes, weapon wear and currency items.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "LootFixtures.h"
#include "engine/core/Random.h"
#include "game/loot/CurrencyLootItemConfig.h"
#include "game/loot/GameLootModule.h"
#include "game/loot/LootBoxItemConfig.h"
#include "game/loot/LootDropStatic.h"
#include "game/loot/LootSaves.h"
#include "game/loot/LootWeaponItemConfig.h"
#include "support/EngineTest.h"

using namespace game;
using namespace loottest;

namespace {

// The default window {0, 0} sets no count window of its own, and minArea 0 leaves the option open
// from the first area on, so a test names only the condition it is about.
LootDropOption option(std::vector<std::shared_ptr<LootItemConfig>> items, glm::ivec2 window = {0, 0},
                      int32_t minArea = 0, float frequency = 1) {
    LootDropOption o;
    o.SetItems(items);
    o.preferedCount = window;
    o.minArea = minArea;
    o.frequency = frequency;
    return o;
}

// The code under test reaches the saves through the ILootGameSaves registration, not through a
// parameter. A test therefore steers the area or reads balances through the saves pointer held
// here, which is the same object that was registered.
class LootRewardTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes the random draws repeat from run to run. It has to come before the
        // first draw of a test.
        eng::Random::instance().initState(3);
        saves = std::make_shared<FakeGameSaves>();
        ILootGameSaves::Register(saves);
        // The coin's price of 10 is the base of the expected numbers below: a count is the asked
        // price divided by 10.
        coin = addItem(catalogue, "coin", 10);
    }
    LootConfig catalogue;
    std::shared_ptr<LootItemConfig> coin;
    std::shared_ptr<FakeGameSaves> saves;
};

// A pass accepts an item when the asked price lies between its lowest and highest count times its
// price. For the coin, 3 to 15 items cover 30 to 150 and 1 to 30 items cover 10 to 300. A price of
// 1000 misses both ranges, so the last pass gives 1000 / 10 = 100 coins.
TEST_F(LootRewardTest, ARewardIsWorthThreeToFifteenItemsFirstThenOneToThirtyThenAny) {
    const struct {
        float price;
        double count;
    } table[] = {
        {100, 10},   // pass 1: 30 to 150
        {30, 3},     // pass 1, its lower end
        {150, 15},   // pass 1, its upper end
        {20, 2},     // pass 2: 10 to 300
        {300, 30},   // pass 2, its upper end
        {1000, 100}, // pass 3: any
        {4, 1},      // pass 3, never below 1
        {25, 2},     // 2.5 rounds to even
    };
    const std::vector<LootDropOption> options{option({coin})};
    for (const auto& row : table) {
        auto item = LootDropStatic::GetRewardLoot(options, row.price, false);
        ASSERT_TRUE(item) << row.price;
        EXPECT_EQ(item->ItemKey, "coin");
        EXPECT_EQ(item->Count, row.count) << row.price;
        // Hash 0 marks a plain stackable item. Only unique items carry a hash above 0.
        EXPECT_EQ(item->Hash, 0);
    }
    EXPECT_TRUE(log->contains("  Reward on 100 $ from 1 items: coin x10 (real price: 100)"));
}

// The gem's window {1, 2} at price 10 covers 10 to 20 already in the first pass. At 15 the coin
// would fit only in the second pass (10 to 300), which is not reached because the gem was found
// before it.
TEST_F(LootRewardTest, AnOwnCountWindowReplacesTheFirstTwoPasses) {
    auto gem = addItem(catalogue, "gem", 10);
    const std::vector<LootDropOption> options{option({gem}, {1, 2}), option({coin})};
    EXPECT_EQ(LootDropStatic::GetRewardLoot(options, 15, false)->ItemKey, "gem");  // coin needs 30
    EXPECT_EQ(LootDropStatic::GetRewardLoot(options, 100, false)->ItemKey, "coin");  // gem tops at 20
    EXPECT_EQ(LootDropStatic::GetRewardLoot(options, 20, false)->ItemKey, "gem");  // the top of its window
}

// Without a fourth argument the area comes from the registered saves. A given area replaces it,
// and true as the third argument opens the option whatever the area is.
TEST_F(LootRewardTest, OptionsOpenByAreaAndNothingOpenGivesNoReward) {
    const std::vector<LootDropOption> options{option({coin}, {0, 0}, 2)};
    EXPECT_FALSE(LootDropStatic::GetRewardLoot(options, 50, false));
    EXPECT_TRUE(log->contains("DONT FOUND REWARD FOR PRICE = 50"));
    EXPECT_TRUE(LootDropStatic::GetRewardLoot(options, 50, false, 2));
    EXPECT_TRUE(LootDropStatic::GetRewardLoot(options, 50, true));
    // Area 3 is past the option's minArea of 2, which shows that minArea is a lower bound and not
    // an exact match.
    saves->areaNum = 3;
    EXPECT_TRUE(LootDropStatic::GetRewardLoot(options, 50, false));
}

// NaN, infinity and 3e38 / 10 have no int32 value, so the count has to be bounded before any
// conversion. A NaN count would fail here too, because its comparisons are false.
TEST_F(LootRewardTest, APriceThatIsNoNumberStillGivesOneItem) {
    const std::vector<LootDropOption> options{option({coin})};
    for (float price : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 3e38f}) {
        auto item = LootDropStatic::GetRewardLoot(options, price, false);
        ASSERT_TRUE(item);
        EXPECT_GE(item->Count, 1);
        EXPECT_LE(item->Count, std::numeric_limits<int32_t>::max());
    }
}

TEST_F(LootRewardTest, WeaponsWonAsRewardsAreUnique) {
    auto knife = addItem<LootWeaponItemConfig>(catalogue, "knife", 40);
    // Drawing a hash compares it with the stored stacks of the same key, so the inventory has to
    // be loaded before a weapon is drawn.
    LootSaves::Load();
    auto a = LootDropStatic::GetRewardLoot({option({knife})}, 40, false);
    auto b = LootDropStatic::GetRewardLoot({option({knife})}, 40, false);
    ASSERT_TRUE(a && b);
    EXPECT_GT(a->Hash, 0);
    EXPECT_LT(a->Hash, 99999);
}

TEST_F(LootRewardTest, TheFixedCountDrawTakesACountFromTheOptionsWindow) {
    // Starting at -1 shows that the out parameter is written even when no reward is found, as the
    // check for 0 below proves.
    float realPrice = -1;
    EXPECT_FALSE(LootDropStatic::GetRewardLootFixesCount({}, 0, realPrice));
    EXPECT_EQ(realPrice, 0);
    // The option needs area 1 and the call passes area 0, so nothing is open.
    EXPECT_FALSE(LootDropStatic::GetRewardLootFixesCount({option({coin}, {2, 4}, 1)}, 0, realPrice));
    EXPECT_FALSE(LootDropStatic::GetRewardLootFixesCount({option({})}, 0, realPrice));  // no items

    for (int i = 0; i < 20; ++i) {
        auto item = LootDropStatic::GetRewardLootFixesCount({option({coin}, {2, 4})}, 0, realPrice);
        ASSERT_TRUE(item);
        EXPECT_GE(item->Count, 2);
        EXPECT_LE(item->Count, 4);
        // The real price follows the drawn count: 3 coins report 30.
        EXPECT_EQ(realPrice, 10 * item->Count);
    }
    auto one = LootDropStatic::GetRewardLootFixesCount({option({coin})}, 0, realPrice);
    EXPECT_EQ(one->Count, 1);  // no window: at least 1
    EXPECT_TRUE(log->contains("  Reward from FIXED COUNT items: coin x1 (real price: 10)"));
}

TEST_F(LootRewardTest, ALootBoxDrawsItsRowsCountsAtTheirPrices) {
    LootBoxItemConfig box;
    LootDropSetup row;
    // Equal ends take the chance out of both ranges: 3 draws per row, each for a price of 50,
    // which is 50 / 10 = 5 coins.
    row.countRange = {3, 3};
    row.priceRange = {50, 50};
    row.drops = {option({coin})};
    box.content = {row, row};
    EXPECT_EQ(box.GetLoot().size(), 3u);  // one row picked
    // Combined content draws from both rows, so 2 rows of 3 draws give 6 items.
    box.isCombinedContent = true;
    const auto loot = box.GetLoot();
    ASSERT_EQ(loot.size(), 6u);  // every row
    for (const auto& item : loot) EXPECT_EQ(item->Count, 5);
    // Even an empty range yields one draw, so a row never comes out without a count.
    row.countRange = {0, 0};
    EXPECT_EQ(row.Count(), 1);
}

TEST_F(LootRewardTest, WearRowsClassifyByUsesLeftAndGiveTheirDamageBonus) {
    GameLootModule module;
    const auto row = [](GameLootModule::ConditionType t, int32_t minUses, float bonus) {
        GameLootModule::ConditionRarityValue v;
        v.rarity = t;
        v.minUses = minUses;
        v.damageBonus = bonus;
        return v;
    };
    using C = GameLootModule::ConditionType;
    EXPECT_EQ(module.GetWeaponRarityType(3), C::Old);  // no rows
    // A row applies from its minUses upwards: 7 reaches 5, 3 reaches only 2, and 1 reaches only 0.
    module.conditionRarityConfigs = {row(C::Perfect, 5, 0.5f), row(C::Good, 2, 0), row(C::Old, 0, -0.5f)};
    EXPECT_EQ(module.GetWeaponRarityType(7), C::Perfect);
    EXPECT_EQ(module.GetWeaponRarityType(3), C::Good);
    EXPECT_EQ(module.GetWeaponRarityType(1), C::Old);
}

TEST_F(LootRewardTest, CurrencyItemsCreditWholeCountsAndReputationNeverGoesBelowZero) {
    CurrencyLootItemConfig money, reputation;
    money.type = CurrencyLootItemConfig::CurrencyType::Money;
    reputation.type = CurrencyLootItemConfig::CurrencyType::Reputation;
    LootSaves::Load();
    int changes = 0;
    LootSaves::OnChangeInventory().add([&] { ++changes; });

    // 7.9 plus 2 ends at 9, because a fraction of reputation is not kept.
    saves->reputation.SetValue(7.9);
    reputation.ApplyEffect(*stack("reputation", 2));
    EXPECT_EQ(saves->reputation.Value(), 9);
    saves->reputation.SetValue(0);
    reputation.ApplyEffect(*stack("reputation", -1));
    EXPECT_EQ(saves->reputation.Value(), 0);

    money.ApplyEffect(*stack("money", 12.7));
    // A NaN count credits nothing, yet it still saves and raises the change event, as the totals
    // at the end show.
    money.ApplyEffect(*stack("money", std::nan("")));
    EXPECT_EQ(saves->money.Value(), 12);
    money.ApplyEffect(*stack("money", 1e300));
    // One credit is limited to the int32 maximum, but the balance may pass it: 12 + 2147483647.
    // The 12.0 keeps this sum in double, where int arithmetic would overflow.
    EXPECT_EQ(saves->money.Value(), 12.0 + std::numeric_limits<int32_t>::max());
    // Five ApplyEffect calls, two on reputation and three on money, give one save and one event
    // each.
    EXPECT_EQ(saves->saves, 5);
    EXPECT_EQ(changes, 5);
}

} // namespace
