// The default mission data: three areas with rising targets, tables that never find nothing, and
// the values loading refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "MissionFixtures.h"
#include "engine/core/Paths.h"
#include "engine/data/DataError.h"

using namespace game;

namespace {

// Both files are loaded from the changed copy here, areas first because the contracts take them as
// an argument. The result joins the error's record and field with a space, so a test pins down
// which check refused the data and not just that one did.
class MissionDataTest : public missiontest::MissionTest {
protected:
    // data/mission/ copied beside the loot data, one file changed; the refused field, or "".
    std::string refusedField(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
        namespace fs = std::filesystem;
        // The old copy has to go first: fs::copy without an overwrite option reports an error for
        // files that already exist, and an earlier case's damage would remain.
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        fs::copy(fs::path(SPY_DATA_DIR) / "mission", dir / "data" / "mission", fs::copy_options::recursive);
        nlohmann::json j = nlohmann::json::parse(std::ifstream(dir / "data" / "mission" / file));
        change(j);
        std::ofstream(dir / "data" / "mission" / file) << j.dump(1);
        eng::Paths::setDataPath((dir / "data").string());
        try {
            // Damage in areas.json throws here, before the contracts are read.
            auto a = AreasConfig::Load("mission/areas.json");
            ContractsConfig::Load("mission/contracts.json", *loot->Config, a);
        } catch (const eng::DataError& e) {
            return e.record() + " " + e.field();
        }
        return "";
    }
};

TEST_F(MissionDataTest, ThreeAreasWithRisingReputationTargets) {
    // ASSERT, because the lines below dereference the areas they look up.
    ASSERT_EQ(areas->GetAreasCount(), 3);
    EXPECT_LT(areas->GetAreaByNum(0)->reputationTarget, areas->GetAreaByNum(1)->reputationTarget);
    EXPECT_LT(areas->GetAreaByNum(1)->reputationTarget, areas->GetAreaByNum(2)->reputationTarget);
    EXPECT_EQ(areas->GetAreaByNum(7), areas->GetAreaByNum(2));  // past the end: the last
    EXPECT_EQ(areas->GetAreaByNum(-1), areas->GetAreaByNum(0));
    // No area comes before the first one, so its previous reputation is 0.
    EXPECT_EQ(areas->GetPreviousReputation(0), 0);
    EXPECT_EQ(areas->GetPreviousReputation(2), 35);
    EXPECT_EQ(areas->GetIndex(*areas->GetAreaByNum(1)), 1);
    ContractOptions o;
    // The options hold just a number, which is matched to an area on request with the same limit
    // as above: 9 gives the last of the three.
    o.areaIndex = 9;
    EXPECT_EQ(o.GetArea(*areas), areas->GetAreaByNum(2));
    o.quality = 0.61f;
    EXPECT_EQ(o.rankIndex(), 4);
}

TEST_F(MissionDataTest, EveryTableHasARowForEveryDifficulty) {
    // Generic, as the tables have different row types. One and the same row must pass both 0 and
    // 1: its band then spans all difficulties between them, so a draw there has at least this row
    // to choose from. Two rows that cover half each would not satisfy it.
    const auto coversAll = [](const auto& table) {
        for (const auto& row : table)
            if (row.IsPassed(0) && row.IsPassed(1)) return true;
        return false;
    };
    EXPECT_TRUE(coversAll(contracts->unitsSetsValues));
    EXPECT_TRUE(coversAll(contracts->unitsSetsValuesFinal));
    EXPECT_TRUE(coversAll(contracts->goalsValues));
    EXPECT_TRUE(coversAll(contracts->goalsValuesFinal));
    for (float d : {0.0f, 0.3f, 0.5f, 1.0f, 5.0f, -1.0f})  // outside every band: the whole table
        EXPECT_TRUE(ContractStatic::GetValueByDiff(contracts->goalsValuesFinal, d)) << d;
    EXPECT_TRUE(contracts->TryGetGoalByKey("documents"));
    EXPECT_TRUE(contracts->TryGetGoalByKey("target"));
    EXPECT_FALSE(contracts->TryGetGoalByKey("moon"));
}

// Each call starts from a new copy of the defaults, so every case holds exactly one damage and
// their order does not matter.
TEST_F(MissionDataTest, LoadingRefusesValuesThatBreakGeneration) {
    EXPECT_EQ(refusedField("areas.json", [](nlohmann::json& j) { j["areas"][1]["reputationTarget"] = 0; }),
              "Downtown reputationTarget");
    EXPECT_EQ(refusedField("areas.json", [](nlohmann::json& j) { j["areas"][0]["reputationTarget"] = -5; }),
              "Docks reputationTarget");
    // The lower bound, 1, lies above the upper one, 0.6; the ranges of unitsSetsValues and
    // levelSizeRange below are reversed in the same way.
    EXPECT_EQ(refusedField("areas.json", [](nlohmann::json& j) { j["areas"][2]["difficultyRange"] = {1, 0.6}; }),
              "The Heights difficultyRange");
    // With no area left to name, the record is the configuration itself. The empty list is written
    // as json::array(), since empty braces would make the value null.
    EXPECT_EQ(refusedField("areas.json", [](nlohmann::json& j) { j["areas"] = nlohmann::json::array(); }),
              "AreasConfig areas");
    EXPECT_EQ(refusedField("contracts.json", [](nlohmann::json& j) { j["goalsValuesFinal"] = nlohmann::json::array(); }),
              "ContractsConfig goalsValuesFinal");
    EXPECT_EQ(refusedField("contracts.json", [](nlohmann::json& j) { j["unitsSetsValues"][1]["range"] = {1, 0.5}; }),
              "ContractsConfig unitsSetsValues[1].range");
    EXPECT_EQ(refusedField("contracts.json",
                           [](nlohmann::json& j) { j["unitsSetsValues"][0]["configs"][0]["levelSizeRange"] = {9, 5}; }),
              "ContractsConfig unitsSetsValues[0].configs[0].levelSizeRange");
    EXPECT_EQ(refusedField("contracts.json", [](nlohmann::json& j) { j["goalsValues"][0]["configs"] = nlohmann::json::array(); }),
              "ContractsConfig goalsValues[0].configs");
    // Braces around a single string make a JSON list with one entry, so the field ends in
    // items[0].
    EXPECT_EQ(refusedField("contracts.json", [](nlohmann::json& j) { j["contractLoots"][0]["items"] = {"spoon"}; }),
              "ContractsConfig contractLoots[0].items[0]");
    EXPECT_EQ(refusedField("contracts.json", [](nlohmann::json& j) { j["pregameOfferLoots"] = nlohmann::json::array(); }),
              "ContractsConfig pregameOfferLoots");
    // Only the third number is out of bounds, but the error names the whole list without a
    // position.
    EXPECT_EQ(refusedField("contracts.json", [](nlohmann::json& j) { j["setup"]["maxStages"] = {1, 2, 1e6}; }),
              "ContractsConfig setup.maxStages");
    EXPECT_EQ(refusedField("contracts.json", [](nlohmann::json& j) { j["zeroMissionReward"]["ItemKey"] = "moon"; }),
              "ContractsConfig zeroMissionReward.ItemKey");
    // The unchanged copy must load, which shows that the refusals above are caused by the changes
    // alone.
    EXPECT_EQ(refusedField("contracts.json", [](nlohmann::json&) {}), "");
}

} // namespace
