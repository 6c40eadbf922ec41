/*
 * Drives the save holders against real files in the test folder and checks the record in memory,
 * the files left behind and the log lines. Load has several outcomes: a missing file gives a fresh
 * record, an unreadable one is also kept as a .bad copy, and a wrong record type or a read error
 * is thrown with the file left alone. Saving goes through a .tmp file that is renamed over the old
 * one, so a failed save leaves the old file whole. DataSaves<T> shares one holder per record type,
 * while DataSavesObject<T> can be created separately to read the disk again.
 */
#include "support/EngineTest.h"
#include "support/SavesDump.h"

#include <filesystem>

#include "engine/core/Loop.h"
#include "game/core/DataSaves.h"
#include "game/core/GameModuleBase.h"
#include "game/mission/GameSavesData.h"
#include "game/loot/LootSaveData.h"

using namespace game;

namespace {

class DataSavesTest : public spytest::EngineTest {
protected:
    // Uses EXPECT because the function returns a value and ASSERT needs a void one. After a failed
    // read the test goes on with whatever bytes it has.
    std::vector<uint8_t> fileBytes(const std::string& name) {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(eng::Files::readAll(name, bytes)) << name;
        return bytes;
    }
    // A failed ASSERT here leaves only this helper, and the calling test continues.
    void putFile(const std::string& name, const std::vector<uint8_t>& bytes) { ASSERT_TRUE(eng::Files::writeAll(name, bytes)); }
    std::vector<std::string> logTexts() const {
        std::vector<std::string> texts;
        for (const auto& l : log->lines()) texts.push_back(l.text);
        return texts;
    }
};

TEST_F(DataSavesTest, FileNamesComeFromTheDataNameOrTheRecordTypesSimpleName) {
    // The type name is used without its namespace or enclosing class, so
    // GameModuleBase::EmptySaves gives "data_EmptySaves.dat". A name passed to the constructor
    // replaces the "data_" part as well.
    EXPECT_EQ(DataSavesObject<GameSavesData>().filesaveName(), "data_GameSavesData.dat");
    EXPECT_EQ(DataSavesObject<LootSaveData>().filesaveName(), "data_LootSaveData.dat");
    EXPECT_EQ(DataSavesObject<GameModuleBase::EmptySaves>().filesaveName(), "data_EmptySaves.dat");
    EXPECT_EQ(DataSavesObject<GameModuleBase::EmptySaves>("gmod_DravikUISet_EmptySaves").filesaveName(),
              "gmod_DravikUISet_EmptySaves.dat");
}

TEST_F(DataSavesTest, FirstStartWritesFreshRecordsWithoutLoadingLines) {
    // Pins the clock, so that any time written into a record is the same on each run and the bytes
    // can be compared with the stored fixtures.
    eng::Time::setUtcNowTicks(637000000000000000);
    EXPECT_FALSE(DataSaves<GameSavesData>::Data());  // the holder exists, unloaded
    DataSaves<GameSavesData>::Load();
    DataSaves<LootSaveData>::Load();
    DataSavesObject<GameModuleBase::EmptySaves> module("gmod_DravikUISet_EmptySaves");
    module.Load();

    EXPECT_TRUE(DataSaves<GameSavesData>::Data() && DataSaves<LootSaveData>::Data() && module.Data());
    // A missing file is a normal first start and logs nothing.
    EXPECT_TRUE(log->lines().empty()) << ::testing::PrintToString(logTexts());
    for (const char* name : {"data_GameSavesData.dat", "data_LootSaveData.dat", "gmod_DravikUISet_EmptySaves.dat"})
        EXPECT_EQ(fileBytes(name), spytest::fixtureBytes(std::string("fresh/") + name)) << name;
}

TEST_F(DataSavesTest, LoadReadsTheFileAsItIsAndLogsIt) {
    const auto sample = spytest::fixtureBytes("sample/data_GameSavesData.dat");
    putFile("data_GameSavesData.dat", sample);
    DataSaves<GameSavesData>::Load();
    ASSERT_TRUE(DataSaves<GameSavesData>::Data());
    // The sample holds area 2, while a fresh record holds 0, so this value shows that the file was
    // really read.
    EXPECT_EQ(DataSaves<GameSavesData>::Data()->areaNum, 2);
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"Load GameSavesData...", "Loading success"}));
    // Loading a readable file does not write it back.
    EXPECT_EQ(fileBytes("data_GameSavesData.dat"), sample);
}

TEST_F(DataSavesTest, AnEmptyFileIsLoggedKeptAsBadAndReplacedByAFreshRecord) {
    putFile("data_GameSavesData.dat.bad", std::vector<uint8_t>{1, 2, 3});  // an older copy stays
    // The file exists with zero bytes. That counts as unreadable, not as missing, so it takes the
    // .bad path.
    putFile("data_GameSavesData.dat", {});
    DataSaves<GameSavesData>::Load();

    // The order matters: the attempt, the failure with its cause, then the name of the copy. That
    // name ends in .2 because .bad is already taken.
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"Load GameSavesData...", "Can't load saves data_GameSavesData.dat",
                                                    "Attempting to deserialize an empty stream.",
                                                    "Kept unreadable saves as data_GameSavesData.dat.bad.2"}));
    EXPECT_EQ(log->count(eng::LogLevel::Warning, "Kept unreadable"), 1u);
    EXPECT_EQ(fileBytes("data_GameSavesData.dat.bad"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(fileBytes("data_GameSavesData.dat.bad.2").empty());
    ASSERT_TRUE(DataSaves<GameSavesData>::Data());
    std::shared_ptr<GameSavesData> stored;
    ASSERT_TRUE(eng::nrbf::read(fileBytes("data_GameSavesData.dat"), stored));
    // The two records are separate objects, so they are compared by their written streams. This
    // shows that the file holds the same fresh record as memory.
    EXPECT_EQ(eng::nrbf::write(*stored), eng::nrbf::write(*DataSaves<GameSavesData>::Data()));
}

TEST_F(DataSavesTest, AFileOfAnotherRecordTypeReachesTheCallerAndStaysUntouched) {
    // The stream is intact but holds another record type. Replacing it with a fresh record would
    // lose good data, so Load throws and neither moves nor rewrites it.
    const auto loot = spytest::fixtureBytes("sample/data_LootSaveData.dat");
    putFile("data_GameSavesData.dat", loot);
    EXPECT_THROW(DataSaves<GameSavesData>::Load(), SavesError);
    EXPECT_FALSE(DataSaves<GameSavesData>::Data());
    EXPECT_EQ(fileBytes("data_GameSavesData.dat"), loot);
    EXPECT_FALSE(eng::Files::exists("data_GameSavesData.dat.bad"));
}

TEST_F(DataSavesTest, AReadErrorReachesTheCallerAndNothingIsMovedOrWritten) {
    // A folder under the file's name exists but cannot be read as a file, which produces a read
    // error without damaged content.
    std::filesystem::create_directories(dir / "data_LootSaveData.dat");
    EXPECT_THROW(DataSaves<LootSaveData>::Load(), SavesError);
    EXPECT_FALSE(DataSaves<LootSaveData>::Data());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "data_LootSaveData.dat"));
    EXPECT_FALSE(eng::Files::exists("data_LootSaveData.dat.bad"));
}

TEST_F(DataSavesTest, SaveWithoutDataWritesNothing) {
    // Nothing was loaded, so the holder has no record and Save must not create a file for it.
    DataSaves<LootSaveData>::Save();
    EXPECT_FALSE(eng::Files::exists("data_LootSaveData.dat"));
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(DataSavesTest, AShorterRecordReplacesTheWholeFile) {
    putFile("data_LootSaveData.dat", spytest::fixtureBytes("sample/data_LootSaveData.dat"));
    auto& holder = DataSaves<LootSaveData>::instance();
    holder.Load();
    ASSERT_EQ(holder.Data()->Storage->size(), 6u);
    // Going from six items to one makes the stream shorter. Writing over the old file without
    // cutting it would leave the tail of the old records behind.
    holder.Data()->Storage->resize(1);
    holder.Save();

    // A separate holder has to read the disk, whereas the shared one would still have the record
    // in memory.
    DataSavesObject<LootSaveData> other;
    other.Load();
    ASSERT_TRUE(other.Data());
    ASSERT_EQ(other.Data()->Storage->size(), 1u);
    EXPECT_EQ(other.Data()->Storage->at(0)->ItemKey, "money");
    EXPECT_EQ(log->count("Can't load"), 0u);
}

TEST_F(DataSavesTest, AFailedSaveIsLoggedRaisedAndKeepsTheRecord) {
    // This first load writes the fresh file that must survive the failed save below.
    DataSaves<LootSaveData>::Load();
    auto data = DataSaves<LootSaveData>::Data();
    data->Storage->push_back(std::make_shared<LootItem>(LootItem{"knife", 1, 0, 0}));
    std::filesystem::create_directories(dir / "data_LootSaveData.dat.tmp");  // the write cannot start
    int raised = 0;
    DataSavesStatic::OnSavingError().add([&] { ++raised; });

    EXPECT_FALSE(DataSavesStatic::SaveSerrialize("data_LootSaveData.dat", data));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(log->count(eng::LogLevel::Error, "CATCH SAVE EXCEPTION on data_LootSaveData.dat: "), 1u);
    // The record in memory keeps the knife after the failure, so a later save can still write it.
    EXPECT_EQ(DataSaves<LootSaveData>::Data(), data);
    EXPECT_EQ(data->Storage->size(), 1u);
    std::shared_ptr<LootSaveData> stored;
    ASSERT_TRUE(eng::nrbf::read(fileBytes("data_LootSaveData.dat"), stored));
    EXPECT_TRUE(stored->Storage->empty());  // the old file is whole
}

TEST_F(DataSavesTest, ATemporaryFileLeftByAKilledSaveIsSettledAtLoad) {
    const auto sample = spytest::fixtureBytes("sample/data_GameSavesData.dat");
    {
        SCOPED_TRACE("beside a readable file: stale, removed");
        putFile("data_GameSavesData.dat", sample);
        std::filesystem::copy_file(dir / "data_GameSavesData.dat", dir / "data_GameSavesData.dat.tmp");
        DataSaves<GameSavesData>::Load();
        EXPECT_EQ(DataSaves<GameSavesData>::Data()->areaNum, 2);
        EXPECT_FALSE(eng::Files::exists("data_GameSavesData.dat.tmp"));
    }
    {
        SCOPED_TRACE("whole, the file missing: kept for recovery, a fresh record beside it");
        // This block builds on the one before, which left the readable file in place. The rename
        // leaves only the temporary file, as if the save had stopped just before its last step.
        std::filesystem::rename(dir / "data_GameSavesData.dat", dir / "data_GameSavesData.dat.tmp");
        log->clear();
        DataSaves<GameSavesData>::Load();
        EXPECT_EQ(log->count(eng::LogLevel::Warning, "temporary file data_GameSavesData.dat.tmp is whole"), 1u);
        // Area 0 shows that the temporary file was not loaded in place of the missing one. Its
        // bytes are kept under .tmp.bad instead.
        EXPECT_EQ(DataSaves<GameSavesData>::Data()->areaNum, 0);
        EXPECT_EQ(fileBytes("data_GameSavesData.dat.tmp.bad"), sample);
        EXPECT_TRUE(eng::Files::exists("data_GameSavesData.dat"));
    }
}

TEST_F(DataSavesTest, ASaveFlushesTheFileRenamesItAndThenFlushesTheFolder) {
    DataSaves<LootSaveData>::Load();
    auto& journal = eng::Engine::get<eng::Files::SyncJournal>();
    DataSaves<LootSaveData>::Save();
    const std::string file = (dir / "data_LootSaveData.dat").string();
    // The content has to be on disk before the rename puts it under the real name, or a crash
    // could leave that name on incomplete data. Flushing the folder last makes the rename itself
    // durable.
    EXPECT_EQ(journal.steps, (std::vector<std::string>{"flush " + file + ".tmp", "rename " + file + ".tmp -> " + file,
                                                       "flush folder " + dir.string()}));
}

} // namespace
