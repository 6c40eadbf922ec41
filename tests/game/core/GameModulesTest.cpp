/*
 * Runs small modules through GameModulesManager and records the order of their calls. On the first
 * frame the manager prepares the modules in list order, and a module's PreInit loads its save
 * file. Initialisation begins only when all are prepared, so a saves error in one preparation ends
 * the pass before any Init. The tests also cover sharing a save holder and finding a module by
 * type.
 */
#include "support/EngineTest.h"
#include "support/SavesDump.h"

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/core/DataSaves.h"
#include "game/core/GameModule.h"
#include "game/core/GameModulesManager.h"
#include "game/mission/GameSavesData.h"
#include "game/loot/LootSaveData.h"

using namespace game;

namespace {

// Modules write here without knowing the fixture. It points to the fixture's list only between
// SetUp and TearDown, so PreInit and Init must not run outside a test.
std::vector<std::string>* calls = nullptr;

template <class Self, class Saves>
class RecordingModule : public GameModule<Self, Saves> {
public:
    explicit RecordingModule(std::string name) : name_(std::move(name)) {}
    void PreInit() override {
        // Recorded before the base call, so a preparation that throws while loading still appears
        // in the list.
        calls->push_back(name_ + ".PreInit");
        GameModule<Self, Saves>::PreInit();
    }
    void Init() override { calls->push_back(name_ + ".Init"); }

private:
    std::string name_;
};

// The class name becomes part of the save file name, and instance() is kept per class, so each
// kind of module needs a class of its own.
class DravikUISet : public RecordingModule<DravikUISet, GameModuleBase::EmptySaves> {
    using RecordingModule::RecordingModule;
};
class PlainModule : public RecordingModule<PlainModule, GameModuleBase::EmptySaves> {
    using RecordingModule::RecordingModule;
};
// Reads the game data as its saves: used to make a preparation fail on a file of another type.
class DataModule : public RecordingModule<DataModule, GameSavesData> {
    using RecordingModule::RecordingModule;
};
// Shares the process-wide loot holder instead of a file of its own.
class LootLikeModule : public RecordingModule<LootLikeModule, LootSaveData> {
    using RecordingModule::RecordingModule;

protected:
    // Replaces the holder that would otherwise be made for this module, so PreInit loads the
    // shared loot record again.
    std::shared_ptr<DataSavesObject<LootSaveData>> GetDataSavesObject() override { return DataSaves<LootSaveData>::shared(); }
};

class GameModulesTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls = &seen;
    }
    void TearDown() override {
        // The base is torn down while calls is still set, so a module called during that step
        // would still have a valid list.
        EngineTest::TearDown();
        calls = nullptr;
    }
    GameModulesManager& runner(std::vector<std::shared_ptr<GameModuleBase>> modules) {
        auto& m = eng::createObject("Modules").addComponent<GameModulesManager>();
        // The list is filled after the component has been added, which works because the manager
        // does not touch its modules until the first frame.
        m.modules = std::move(modules);
        return m;
    }
    std::vector<std::string> seen;
};

TEST_F(GameModulesTest, EveryModuleIsPreparedInListOrderBeforeAnyIsInitialised) {
    auto ui = std::make_shared<DravikUISet>("A");
    auto plain = std::make_shared<PlainModule>("B");
    runner({ui, plain});
    EXPECT_TRUE(seen.empty());  // nothing before the runner starts
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"A.PreInit", "B.PreInit", "A.Init", "B.Init"}));
    EXPECT_EQ(DravikUISet::instance(), ui);
    ASSERT_TRUE(ui->saves() && ui->saves()->Data());

    // The UI set's first start writes its empty record; a module without screens still loads its file.
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(eng::Files::readAll("gmod_DravikUISet_EmptySaves.dat", bytes));
    EXPECT_EQ(bytes, spytest::fixtureBytes("fresh/gmod_DravikUISet_EmptySaves.dat"));
    EXPECT_TRUE(eng::Files::exists("gmod_PlainModule_EmptySaves.dat"));
}

TEST_F(GameModulesTest, AModuleMayReuseTheSharedHolderAndEachPreparationReloadsIt) {
    ASSERT_TRUE(eng::Files::writeAll("data_LootSaveData.dat", spytest::fixtureBytes("sample/data_LootSaveData.dat")));
    DataSaves<LootSaveData>::Load();
    // Holding the first record keeps it alive, so the reloaded one cannot get the same address and
    // the comparison below is reliable.
    const auto firstLoad = DataSaves<LootSaveData>::Data();
    auto loot = std::make_shared<LootLikeModule>("Loot");
    loot->PreInit();
    EXPECT_EQ(loot->saves(), DataSaves<LootSaveData>::shared());
    EXPECT_NE(DataSaves<LootSaveData>::Data(), firstLoad);  // loaded again: a new record object
    EXPECT_EQ(DataSaves<LootSaveData>::Data()->Storage->size(), 6u);
    EXPECT_EQ(LootLikeModule::instance(), loot);
}

TEST_F(GameModulesTest, AnEscapingSavesErrorStopsThePass) {
    // A loot stream under the file name of DataModule, which expects GameSavesData, makes its load
    // throw SavesError.
    ASSERT_TRUE(eng::Files::writeAll("gmod_DataModule_GameSavesData.dat", spytest::fixtureBytes("sample/data_LootSaveData.dat")));
    runner({std::make_shared<PlainModule>("A"), std::make_shared<DataModule>("B"), std::make_shared<DravikUISet>("C")});
    frames(1);
    // B throws during preparation, so C is never prepared and even A, which was ready, is not
    // initialised.
    EXPECT_EQ(seen, (std::vector<std::string>{"A.PreInit", "B.PreInit"}));
    // The exception does not leave the frame. It ends up as one error line in the log.
    EXPECT_EQ(log->count(eng::LogLevel::Error, "SavesError"), 1u);
    EXPECT_FALSE(DravikUISet::instance());
}

TEST_F(GameModulesTest, GetModuleFindsTheFirstOfItsTypeOrLogs) {
    auto first = std::make_shared<PlainModule>("first");
    auto second = std::make_shared<PlainModule>("second");
    auto& m = runner({std::make_shared<DravikUISet>("ui"), first, second});
    EXPECT_EQ(m.GetModule<PlainModule>(), first);
    // Each module is a GameModuleBase, so asking for the base type returns the first in the list.
    EXPECT_EQ(m.GetModule<GameModuleBase>(), m.modules.front());
    EXPECT_FALSE(m.GetModule<DataModule>());
    // The message is matched in two parts, which leaves open what stands before the class name
    // inside the quotes.
    EXPECT_EQ(log->count(eng::LogLevel::Error, "GameModule Error: Module \""), 1u);
    EXPECT_EQ(log->count(eng::LogLevel::Error, "DataModule\" not active!"), 1u);
}

} // namespace
