#include "support/EngineTest.h"
#include "support/SavesDump.h"

#include <algorithm>

#include "engine/core/Loop.h"
#include "engine/io/nrbf/Codec.h"
#include "game/core/GameModuleBase.h"
#include "game/mission/GameSavesData.h"
#include "game/loot/LootSaveData.h"

using namespace game;
namespace nrbf = eng::nrbf;

namespace {

class SavedRecordsTest : public spytest::EngineTest {
protected:
    template <class T>
    std::shared_ptr<T> readFixture(const std::string& stem) {
        std::shared_ptr<T> record;
        const auto result = nrbf::read(spytest::fixtureBytes(stem + ".dat"), record);
        EXPECT_TRUE(result) << stem << ": " << result.message;
        return record;
    }

    template <class T>
    void expectMatchesDump(const std::shared_ptr<T>& record, const std::string& stem) {
        ASSERT_TRUE(record) << stem;
        spytest::DumpMatcher matcher;
        matcher.root(record, nlohmann::json::parse(spytest::fixtureText(stem + ".sdump.txt")));
        EXPECT_TRUE(matcher.errors.empty()) << stem << ":\n" << ::testing::PrintToString(matcher.errors);
    }

    // Record kinds of a stream; padding nulls inside arrays are left out, as capacities may differ.
    static std::vector<std::string> kinds(const std::vector<uint8_t>& bytes, bool dropItemNulls) {
        std::vector<nrbf::RecordInfo> records;
        EXPECT_TRUE(nrbf::listRecords(bytes, records));
        std::vector<std::string> out;
        for (const auto& r : records) {
            const bool isNull = r.type == nrbf::RecordType::ObjectNull || r.type == nrbf::RecordType::ObjectNullMultiple256 ||
                                r.type == nrbf::RecordType::ObjectNullMultiple;
            if (dropItemNulls && isNull && r.place == nrbf::RecordInfo::Place::Item) continue;
            out.push_back(nrbf::toString(r.type));
        }
        return out;
    }

    template <class T>
    void checkFixture(const std::string& stem) {
        SCOPED_TRACE(stem);
        auto record = readFixture<T>(stem);
        expectMatchesDump(record, stem);

        // Written and read back, the record still shows every value and shared object of the dump.
        const auto written = nrbf::write(*record);
        std::shared_ptr<T> again;
        ASSERT_TRUE(nrbf::read(written, again));
        expectMatchesDump(again, stem);
        EXPECT_EQ(nrbf::write(*again), written);

        // Our writer lays out the same records in the same order as the standard producer.
        EXPECT_EQ(kinds(written, true), kinds(spytest::fixtureBytes(stem + ".dat"), true));
    }
};

TEST_F(SavedRecordsTest, ListingOfEachFixtureMatchesItsRecordsFile) {
    for (const char* stem : {"sample/data_GameSavesData", "sample/data_LootSaveData", "fresh/data_GameSavesData",
                             "fresh/data_LootSaveData", "fresh/gmod_DravikUISet_EmptySaves"}) {
        EXPECT_EQ(kinds(spytest::fixtureBytes(std::string(stem) + ".dat"), false),
                  spytest::listedRecordTypes(spytest::fixtureText(std::string(stem) + ".records.txt")))
            << stem;
    }
}

TEST_F(SavedRecordsTest, FixturesReadToTheirDumpsAndSurviveAWriteReadCycle) {
    checkFixture<GameSavesData>("sample/data_GameSavesData");
    checkFixture<GameSavesData>("fresh/data_GameSavesData");
    checkFixture<LootSaveData>("sample/data_LootSaveData");
    checkFixture<LootSaveData>("fresh/data_LootSaveData");
    checkFixture<GameModuleBase::EmptySaves>("sample/gmod_DravikUISet_EmptySaves");
}

TEST_F(SavedRecordsTest, SampleKeepsSharedObjectsShared) {
    auto data = readFixture<GameSavesData>("sample/data_GameSavesData");
    ASSERT_TRUE(data);
    // The first held contract is also the second offered one, and an offer holds an equipped item.
    EXPECT_EQ(data->contracts->at(0), data->income->at(1));
    EXPECT_EQ(data->pregameOffers->at(1)->item, data->lastEquip->at(0));
    EXPECT_NE(data->Money, data->Crystals);
}

TEST_F(SavedRecordsTest, FreshRecordsAreWrittenByteForByteAsTheStandardProducerWritesThem) {
    eng::Time::setUtcNowTicks(637000000000000000);
    EXPECT_EQ(nrbf::write(GameSavesData()), spytest::fixtureBytes("fresh/data_GameSavesData.dat"));
    EXPECT_EQ(nrbf::write(LootSaveData()), spytest::fixtureBytes("fresh/data_LootSaveData.dat"));
    EXPECT_EQ(nrbf::write(GameModuleBase::EmptySaves()), spytest::fixtureBytes("fresh/gmod_DravikUISet_EmptySaves.dat"));
    // Ids, string sharing and array capacities of a filled inventory match as well.
    auto loot = readFixture<LootSaveData>("sample/data_LootSaveData");
    ASSERT_TRUE(loot);
    EXPECT_EQ(nrbf::write(*loot), spytest::fixtureBytes("sample/data_LootSaveData.dat"));
}

// The stream with the one string record of `text`, followed by `after`, replaced by `with`.
std::vector<uint8_t> replaceString(std::vector<uint8_t> bytes, const std::string& text, std::vector<uint8_t> after,
                                   const std::vector<uint8_t>& with) {
    std::vector<uint8_t> tail{static_cast<uint8_t>(text.size())};
    tail.insert(tail.end(), text.begin(), text.end());
    tail.insert(tail.end(), after.begin(), after.end());
    auto at = std::search(bytes.begin(), bytes.end(), tail.begin(), tail.end());
    EXPECT_NE(at, bytes.end());
    EXPECT_GE(at - bytes.begin(), 5);
    EXPECT_EQ(at[-5], static_cast<uint8_t>(nrbf::RecordType::BinaryObjectString));
    at -= 5;
    at = bytes.erase(at, at + 5 + static_cast<std::ptrdiff_t>(tail.size()));
    bytes.insert(at, with.begin(), with.end());
    return bytes;
}

// A null string written by the standard producer is read and written back as null, never as "".
TEST_F(SavedRecordsTest, NullStringsStayNullThroughAReadAndAWrite) {
    constexpr auto kNull = static_cast<uint8_t>(nrbf::RecordType::ObjectNull);
    constexpr auto kNullRun = static_cast<uint8_t>(nrbf::RecordType::ObjectNullMultiple256);
    {
        SCOPED_TRACE("an item key");
        LootSaveData loot;
        loot.Storage->push_back(std::make_shared<LootItem>(LootItem{"k", 1, 0, 0}));
        const auto stored = replaceString(nrbf::write(loot), "k", {}, {kNull});
        std::shared_ptr<LootSaveData> back;
        ASSERT_TRUE(nrbf::read(stored, back));
        EXPECT_FALSE(back->Storage->at(0)->ItemKey.has_value());
        EXPECT_EQ(nrbf::write(*back), stored);
    }
    {
        SCOPED_TRACE("an entry of the presented list");
        GameSavesData data;
        data.presented = nrbf::makeList<std::optional<std::string>>({"p"});
        // One null item and three empty slots make one run of four nulls.
        const auto stored = replaceString(nrbf::write(data), "p", {kNullRun, 3}, {kNullRun, 4});
        std::shared_ptr<GameSavesData> back;
        ASSERT_TRUE(nrbf::read(stored, back));
        ASSERT_EQ(back->presented->size(), 1u);
        EXPECT_FALSE(back->presented->at(0).has_value());
        EXPECT_EQ(nrbf::write(*back), stored);
    }
}

} // namespace
