// Item stacks and the saved inventory: grouping, removing, unique hashes and the change event.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Random.h"
#include "game/loot/LootSaves.h"
#include "LootFixtures.h"
#include "support/EngineTest.h"

using namespace game;
using loottest::stack;

namespace {

// LootSaves is reached through static calls, so its data can outlast a single test. Loading in
// SetUp makes each test begin from the file and not from what an earlier test left in memory.
class LootSavesTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LootSaves::Load();
    }
    static LootSaves::Items& storage() { return *LootSaves::Data()->Storage; }
    // The inventory as a fresh process reads it from the file.
    static LootSaves::Items reloaded() {
        // Loading again replaces the data in memory, so a check on the result covers what was
        // really written. The list is returned by value, but its elements are still the shared
        // stacks of the storage.
        LootSaves::Load();
        return storage();
    }
};

// Only a hash above 0 enters the name. -4 is left out just as 0 is, and the level always follows
// the underscore.
TEST(LootItemTest, NameLevelKeyShowsTheHashOnlyWhenUnique) {
    EXPECT_EQ(stack("knife", 1, 0, 2)->NameLevelKey(), "knife_2");
    EXPECT_EQ(stack("knife", 1, 345, 2)->NameLevelKey(), "knife345_2");
    EXPECT_EQ(stack("knife", 1, -4, 0)->NameLevelKey(), "knife_0");
}

// The level is ignored here, although grouping keeps levels apart. Levels 1 and 3 with hash 5 are
// the same item for IsSame but would stay two stacks in GroupItemsList.
TEST(LootItemTest, SameMeansKeyAndHashWhateverTheLevelAndCount) {
    EXPECT_TRUE(stack("a", 1, 5, 1)->IsSame(stack("a", 9, 5, 3).get()));
    EXPECT_FALSE(stack("a", 1, 5)->IsSame(stack("a", 1, 6).get()));
    EXPECT_FALSE(stack("a", 1)->IsSame(nullptr));
}

TEST(LootItemTest, CopyWithChangesLeavesTheOriginal) {
    auto item = stack("a", 3, 7, 1);
    // The callback receives the copy, so fields it doesn't touch, such as hash 7, carry over.
    auto copy = item->GetCopyWithChanges([](LootItem& i) { i.Count = 1; });
    EXPECT_EQ(copy->Count, 1);
    EXPECT_EQ(copy->Hash, 7);
    EXPECT_EQ(item->Count, 3);
}

TEST(LootGroupTest, EqualStacksMergeAndDifferentHashesOrLevelsStayApart) {
    const struct {
        const char* what;
        LootSaves::Items items;
        std::vector<double> counts;
    } cases[] = {
        {"same key, hash and level", {stack("a", 2), stack("a", 3)}, {5}},
        {"hashes 17 and 0", {stack("a", 2, 17), stack("a", 3)}, {2, 3}},
        {"levels 1 and 2", {stack("a", 2, 0, 1), stack("a", 3, 0, 2)}, {2, 3}},
        // Both read "knife345_0" as text; they are different items.
        {"key and hash run together", {stack("knife3", 1, 45), stack("knife", 1, 345)}, {1, 1}},
        {"first-seen order", {stack("b", 1), stack("a", 1), stack("b", 4), stack("a", 2)}, {5, 3}},
    };
    for (const auto& c : cases) {
        const auto grouped = LootSaves::GroupItemsList(c.items);
        std::vector<double> counts;
        for (const auto& item : grouped) counts.push_back(item->Count);
        EXPECT_EQ(counts, c.counts) << c.what;
        // Comparing shared pointers compares addresses. The merged count is written into the first
        // input stack, so grouping changes the objects passed in: the stack of 2 now reads 5.
        EXPECT_EQ(grouped.front(), c.items.front()) << c.what << ": the first stack stays the same object";
    }
}

TEST_F(LootSavesTest, AppendingGroupsAndSavesTheWholeInventory) {
    int changes = 0;
    LootSaves::OnChangeInventory().add([&] { ++changes; });
    // The second argument suppresses the change event when true. The inventory is saved either
    // way, as the reload below shows with 2 + 3 = 5 coins.
    LootSaves::AppendToStorageGroupAndSave({stack("coin", 2), stack("knife", 3, 11)}, false);
    LootSaves::AppendToStorageGroupAndSave({stack("coin", 3)}, true);
    EXPECT_EQ(changes, 1);  // the second asked for no refresh
    const auto items = reloaded();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->ItemKey, "coin");
    EXPECT_EQ(items[0]->Count, 5);
    EXPECT_EQ(items[1]->Hash, 11);
}

TEST_F(LootSavesTest, RemovingTakesCountsOffTheFirstSameStack) {
    LootSaves::AppendToStorageGroupAndSave({stack("pistol", 1, 9), stack("pills", 3), stack("armor", 1)}, false);
    // A stack is found by key and hash. The ghost matches nothing and is passed over without
    // stopping the armor after it from being removed.
    LootSaves::RemoveResources({stack("pistol", 1, 9), stack("pills", 1), stack("ghost", 1), stack("armor", 1)}, true);
    auto items = reloaded();
    ASSERT_EQ(items.size(), 1u);  // the one-use weapon and the last armour are gone
    EXPECT_EQ(items[0]->ItemKey, "pills");
    EXPECT_EQ(items[0]->Count, 2);

    // 2 - 2 leaves 0, and with false the empty stack stays in the file.
    LootSaves::RemoveResources({stack("pills", 2)}, false);
    items = reloaded();
    ASSERT_EQ(items.size(), 1u);  // kept at 0 without deleteOnEnd
    EXPECT_EQ(items[0]->Count, 0);
}

TEST_F(LootSavesTest, ADrawnHashTakenByAStoredStackOfTheKeyIsDrawnAgain) {
    // These two draws foresee what AddHash will get. This works only while AddHash draws with the
    // same bounds, 1 and 99999, and nothing else draws in between.
    eng::Random::instance().initState(5);
    const int32_t first = eng::Random::instance().range(1, 99999);
    const int32_t second = eng::Random::instance().range(1, 99999);
    ASSERT_NE(first, second);
    // The knife blocks the first value. The pistol holds the second one to show that a clash needs
    // the same key as well as the same hash.
    LootSaves::AppendToStorageGroupAndSave({stack("knife", 4, first), stack("pistol", 1, second)}, false);

    // Seeding again rewinds the generator, so AddHash meets the first value again and must move on
    // to the second.
    eng::Random::instance().initState(5);
    LootItem knife = *stack("knife", 1);
    knife.AddHash();
    EXPECT_EQ(knife.Hash, second);  // the first draw is taken by the stored knife; a pistol's hash is no clash

    LootSaves::AppendToStorageGroupAndSave({std::make_shared<LootItem>(knife)}, false);
    ASSERT_EQ(reloaded().size(), 3u);  // the new knife did not merge into the stored one
    // A hash given by the caller is taken as it is, without a draw, and the item itself is
    // returned for chaining.
    EXPECT_EQ(knife.AddHash(42).Hash, 42);
}

} // namespace

namespace {

TEST_F(LootSavesTest, ADamagedInventoryFileIsKeptAsBadBesideAFreshOne) {
    LootSaves::AppendToStorageGroupAndSave({stack("knife", 2, 4)}, true);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Load opens it.
    std::ofstream(dir / "data_LootSaveData.dat", std::ios::binary | std::ios::trunc) << "\x00\x01\x02 broken";
    LootSaves::Load();
    // An unreadable file does not stop the load: the inventory starts empty and the old file stays
    // under the .bad name.
    EXPECT_TRUE(storage().empty());
    EXPECT_TRUE(std::filesystem::exists(dir / "data_LootSaveData.dat.bad"));
    EXPECT_TRUE(log->contains("Kept unreadable saves as data_LootSaveData.dat.bad"));
    LootSaves::AppendToStorageGroupAndSave({stack("pistol", 1, 8)}, true);
    EXPECT_EQ(reloaded().size(), 1u);  // the fresh inventory works on
}

} // namespace
