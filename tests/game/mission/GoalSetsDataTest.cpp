// The default goal sets, and damaged goal sets that loading refuses with the file, record and field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "MissionFixtures.h"
#include "engine/core/Paths.h"
#include "engine/data/DataError.h"

namespace {

// Damage is done to a copy of the mission data in the test's own directory, so the default files
// stay as they are. The loot configuration and the areas passed to the loader are the ones SetUp
// read from the default data.
class GoalSetsDataTest : public missiontest::MissionTest {
protected:
    // The contracts' data with one change; the error's text, or "" when it loads.
    std::string refused(const std::function<void(nlohmann::json&)>& change) {
        namespace fs = std::filesystem;
        fs::create_directories(dir / "data" / "mission");
        // One test calls this several times, so both files are overwritten with the defaults
        // first; otherwise the damage of the case before would still be there.
        for (const char* f : {"areas.json", "contracts.json"})
            fs::copy_file(fs::path(SPY_DATA_DIR) / "mission" / f, dir / "data" / "mission" / f,
                          fs::copy_options::overwrite_existing);
        // The temporary input stream is closed after this statement, before the same file is
        // opened for writing.
        nlohmann::json j = nlohmann::json::parse(std::ifstream(dir / "data" / "mission" / "contracts.json"));
        change(j);
        std::ofstream(dir / "data" / "mission" / "contracts.json") << j.dump(1);
        eng::Paths::setDataPath((dir / "data").string());
        try {
            game::ContractsConfig::Load("mission/contracts.json", *loot->Config, areas);
        } catch (const eng::DataError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(GoalSetsDataTest, TheDefaultSetsResolveTheirDropsAndTheTutorialKeysFindSets) {
    const game::FloorGoalsConfig* safe = contracts->TryGetGoalByKey("safe");
    ASSERT_NE(safe, nullptr);
    ASSERT_EQ(safe->goals.size(), 2u);
    EXPECT_EQ(safe->goals[0].Key(), "keycard");  // the boss drops the keycard...
    EXPECT_EQ(safe->goals[1].requiredItems.at(0)->config->key, "keycard");  // ...that opens the safe
    EXPECT_TRUE(safe->goals[1].isPreviosGoalRequired);
    // Tutorial stages name their goal sets by key, so renaming a set in the data without changing
    // the stages fails here.
    for (const auto& m : contracts->zeroMissionMilestones) {
        EXPECT_NE(contracts->TryGetGoalByKey(*m.targetKey), nullptr);
        EXPECT_NE(contracts->TryGetGoalByKey(*m.commonKey), nullptr);
    }
}

TEST_F(GoalSetsDataTest, DamagedGoalsAreRefusedNamingTheField) {
    // The return type must be spelled out as a reference: with a deduced type the lambda would
    // return a copy, and the cases below would change that instead of the document.
    const auto goal = [](nlohmann::json& j) -> nlohmann::json& { return j["goalsValues"][0]["configs"][0]["goals"][0]; };
    struct Case {
        std::function<void(nlohmann::json&)> change;
        std::string field;
    } cases[] = {
        {[&](nlohmann::json& j) { goal(j)["dropItems"][0]["config"] = "moon"; }, "goalsValues[0].configs[0].goals[0].dropItems[0].config"},
        {[&](nlohmann::json& j) { goal(j)["dropItems"][0]["count"] = 0; }, "goalsValues[0].configs[0].goals[0].dropItems[0].count"},
        {[&](nlohmann::json& j) { goal(j)["target"] = "Window"; }, "target"},
        {[&](nlohmann::json& j) { goal(j)["targetCount"] = 2; }, "targetCount"},
    };
    for (const auto& c : cases) {
        // An empty text means the data loaded, and then both searches below fail, so a case cannot
        // pass without a refusal.
        const std::string error = refused(c.change);
        EXPECT_NE(error.find("contracts.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
    // The counter-check: an unchanged copy loads, so the refusals above come from the changes and
    // not from copying and rewriting the file.
    EXPECT_EQ(refused([](nlohmann::json&) {}), "");
}

} // namespace
