// The saved game holder: loading and repairing on the edge-case files, damaged contracts, the
// contract counter's own save, time stamps, and a damaged file kept beside a fresh record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Loop.h"
#include "game/core/DataSavesStatic.h"
#include "game/loot/ILootGameSaves.h"
#include "game/loot/LootSaves.h"
#include "game/mission/GameSaves.h"
#include "MissionFixtures.h"
#include "support/EngineTest.h"

using namespace game;

namespace {
// A contract of that number with stages of those floor counts.
std::shared_ptr<ContractData> contract(int32_t index, std::vector<int32_t> floors) {
    // The middle argument is the count of finished stages: contracts built here start with
    // progress 0, and a test that needs another value sets milestonesProgress itself.
    return missiontest::contractOf(std::move(floors), 0, index);
}
} // namespace

namespace {

// The tests look at the saved game from two sides: data() is the record GameSaves holds in memory,
// while inFile() reads the file again. A difference between them shows that a change was made in
// memory but not yet written.
class GameSavesTest : public spytest::EngineTest {
protected:
    // Writes the record, changed, as the game file; then loads and checks it.
    void loadWritten(const std::function<void(GameSavesData&)>& change) {
        // The record begins with the constructor's defaults, so a change only has to touch the
        // parts its test is about.
        auto record = std::make_shared<GameSavesData>();
        change(*record);
        // A failed ASSERT_TRUE returns from this helper only: LoadAndCheck is skipped, but the
        // calling test goes on.
        ASSERT_TRUE(DataSavesStatic::SaveSerrialize("data_GameSavesData.dat", record));
        GameSaves::LoadAndCheck();
    }
    // Asks GameSaves at each call, so a test that loads a second time reads the record held then.
    static GameSavesData& data() { return *GameSaves::Data(); }
    // The record as the file holds it now.
    static std::shared_ptr<GameSavesData> inFile() {
        std::shared_ptr<GameSavesData> record;
        // ASSERT_TRUE needs a function returning void, so a failed read is only noted here and the
        // caller still gets the pointer.
        EXPECT_TRUE(DataSavesStatic::LoadSerrialize("data_GameSavesData.dat", record));
        return record;
    }
};

TEST_F(GameSavesTest, AFirstStartWritesAFreshRecordAndMakesThePresentedList) {
    GameSaves::LoadAndCheck();
    EXPECT_TRUE(std::filesystem::exists(dir / "data_GameSavesData.dat"));
    ASSERT_TRUE(data().presented);
    EXPECT_TRUE(data().presented->empty());
    EXPECT_EQ(data().areaNum, 0);
    EXPECT_TRUE(data().contracts->empty());
    EXPECT_FALSE(inFile()->presented);  // the repair waits for the next change
    // Called without a change, it still writes the held record, which carries the repaired list
    // into the file.
    GameSaves::ChangeAndSave();
    EXPECT_TRUE(inFile()->presented);
}

TEST_F(GameSavesTest, AVersionBelowZeroLoadsAsTheInitialOne) {
    loadWritten([](GameSavesData& d) { d.version = static_cast<SavesVersion>(-1); });
    EXPECT_EQ(data().version, SavesVersion::initial);
}

TEST_F(GameSavesTest, MissingPartsAreMadeAndKeptPartsStay) {
    // Crystals of 7 and area 2 are the counter-check: replacing the whole record with a fresh one
    // would also fill the null parts, but would lose these two values.
    loadWritten([](GameSavesData& d) {
        d.Money = nullptr;
        d.Crystals->SetValue(7);
        d.Reputation = nullptr;
        d.contracts = nullptr;
        d.income = nullptr;
        d.lastEquip = nullptr;
        d.pregameOffers = nullptr;
        d.areaNum = 2;
    });
    ASSERT_TRUE(data().Money && data().Reputation);
    EXPECT_EQ(data().Money->Value(), 0);
    EXPECT_EQ(data().Crystals->Value(), 7);
    EXPECT_TRUE(data().contracts && data().income && data().lastEquip && data().pregameOffers && data().presented);
    EXPECT_EQ(data().areaNum, 2);
}

TEST_F(GameSavesTest, DamagedContractsAreDroppedAndTheSelectionStaysInRange) {
    loadWritten([](GameSavesData& d) {
        auto noOptions = contract(1, {3});
        noOptions->options = nullptr;
        auto noStages = contract(2, {});
        noStages->milestones = nullptr;
        auto nullStage = contract(3, {3});
        nullStage->milestones->push_back(nullptr);
        auto hugeStage = contract(4, {2000000000});
        // Two stages are the upper bound for both stage counters, so 9 and 12 both come back as 2;
        // the failure count of -3 is raised to 0.
        auto farAhead = contract(5, {2, 3});
        farAhead->milestonesProgress = 9;
        farAhead->milestonesRewarded = 12;
        farAhead->failedCounts = -3;
        // Five of the seven entries are dropped: no options, no stage list, a null entry, a null
        // stage and a stage of 2000000000 floors. Contract 6 is whole and contract 5 only has
        // counters out of range, so these two stay, in their old order.
        d.contracts->assign({noOptions, contract(6, {2}), noStages, nullptr, nullStage, hugeStage, farAhead});
        // The same broken contract object sits in both lists, and each list has to lose it.
        d.income->assign({noOptions, contract(7, {4})});
        // 6 is the last of the seven entries; with two left the last valid position is 1.
        d.contractSelected = 6;
    });
    std::vector<int32_t> kept;
    for (const auto& c : *data().contracts) kept.push_back(c->index);
    EXPECT_EQ(kept, (std::vector<int32_t>{6, 5}));
    EXPECT_EQ(data().income->size(), 1u);
    EXPECT_EQ(data().contractSelected, 1);
    const ContractData& c = *data().contracts->back();
    EXPECT_EQ(c.milestonesProgress, 2);
    EXPECT_EQ(c.milestonesRewarded, 2);
    EXPECT_EQ(c.failedCounts, 0);
    EXPECT_TRUE(log->contains("dropped 5 damaged contract(s) of contracts"));

    // This record has no contracts, so the selection becomes 0 even where the list is empty.
    loadWritten([](GameSavesData& d) { d.contractSelected = -4; });
    EXPECT_EQ(data().contractSelected, 0);
}

TEST_F(GameSavesTest, TheContractCounterSavesItselfAtOnce) {
    GameSaves::LoadAndCheck();
    // The number is returned before the counter is raised. Nothing here calls ChangeAndSave, so
    // the reload below can only give 2 if each call saved by itself.
    EXPECT_EQ(data().GetNewContractIndex(), 0);
    EXPECT_EQ(data().GetNewContractIndex(), 1);
    // A new process: the file holds 2.
    GameSaves::LoadAndCheck();
    EXPECT_EQ(data().GetNewContractIndex(), 2);
}

TEST_F(GameSavesTest, OffersLeftTimeCountsDownToTheExpiry) {
    GameSaves::LoadAndCheck();
    // Time stamps count steps of 100 nanoseconds, ten million to the second.
    constexpr int64_t kSecond = 10'000'000;
    data().pregameOffersExpiredTime = GameSavesData::TimestampNow() + 600 * kSecond;
    EXPECT_NEAR(data().GetPregameOffersLeftTime(), 600, 0.5);
    // Sixty frames of one second leave 600 - 60 = 540 seconds. The 600 frames after that lead to
    // about -60: the time left goes below zero instead of stopping there.
    frames(60, 1.0f);
    EXPECT_NEAR(data().GetPregameOffersLeftTime(), 540, 0.5);
    frames(600, 1.0f);
    EXPECT_LT(data().GetPregameOffersLeftTime(), 0);
    EXPECT_NEAR(GameSavesData::GetSecondsToTime(GameSavesData::TimestampNow(), 30), 30, 0.5);
    // Taking the present time from the lowest int64 does not fit in an int64. The stamp itself is
    // about -9.2e11 seconds, so a sound result stays well above -1e13.
    data().pregameOffersExpiredTime = std::numeric_limits<int64_t>::min();  // from a damaged file
    EXPECT_GT(data().GetPregameOffersLeftTime(), -1e13f);
}

TEST_F(GameSavesTest, ADamagedFileIsKeptAsBadBesideAFreshRecordAndTheInventoryStays) {
    LootSaves::Load();
    auto knife = std::make_shared<LootItem>();
    knife->ItemKey = "knife";
    knife->Count = 3;
    LootSaves::AppendToStorageGroupAndSave({knife}, true);
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // LoadAndCheck opens the file.
    std::ofstream(dir / "data_GameSavesData.dat", std::ios::binary) << "not a saved game";

    GameSaves::LoadAndCheck();
    EXPECT_TRUE(data().contracts->empty());
    std::ifstream bad(dir / "data_GameSavesData.dat.bad", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bad), {}), "not a saved game");
    EXPECT_TRUE(log->contains("Kept unreadable saves as data_GameSavesData.dat.bad"));
    EXPECT_TRUE(inFile());  // the fresh record is written

    LootSaves::Load();
    ASSERT_EQ(LootSaves::Data()->Storage->size(), 1u);
    EXPECT_EQ(LootSaves::Data()->Storage->front()->Count, 3);
}

TEST_F(GameSavesTest, TheLoadedRecordIsTheOneItemsCreditTo) {
    GameSaves::LoadAndCheck();
    // The change goes through the loot interface, yet the 40 must turn up in the game file, which
    // ties Current() to the record just loaded.
    auto saves = ILootGameSaves::Current();
    ASSERT_TRUE(saves);
    saves->ChangeCurrenciesAndSave([](CurrencyDouble& money, CurrencyDouble&, CurrencyDouble&) { money.SetValue(40); });
    EXPECT_EQ(inFile()->Money->Value(), 40);
}

} // namespace
