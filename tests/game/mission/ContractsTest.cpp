// Contract generation on the default data and a contract's progress: reproducible draws, the
// quality, hardness and difficulty curves at their ends and middle, the tutorial contract, stage
// progress and pay, and the shop's offers.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "MissionFixtures.h"
#include "engine/core/Format.h"
#include "engine/io/nrbf/Codec.h"
#include "game/core/DataSavesStatic.h"

using namespace game;

namespace {

// The generator reads and advances the saved state, above all the contract index. A test that
// wants ordinary contracts must first use up index 0, which belongs to the tutorial.
class ContractsTest : public missiontest::MissionTest {
protected:
    // A contract drawn with the given hardness (quality 0.5) in an area spanning all difficulty.
    std::shared_ptr<ContractData> withHardness(float hardness) {
        // Hardness and quality set here are kept instead of drawn. The generator derives the
        // remaining options from them and hands the result back as contract->options.
        auto options = std::make_shared<ContractOptions>();
        options->hardness = hardness;
        options->quality = 0.5f;
        return contracts->GetNewContract(&wholeRange, options);
    }
    // Takes the first contract (the tutorial) so the rest are generated ones.
    void skipTutorial() { saves().GetNewContractIndex(); }

    // A difficulty range of 0 to 1 passes the hardness through unscaled, so hardness 0.5 becomes
    // hardnessOptions 0.5. A narrower range would move the points at which the curves are read.
    AreasConfig::AreaInfo wholeRange = [] {
        AreasConfig::AreaInfo a;
        a.reputationTarget = 10;
        a.difficultyRange = {0, 1};
        return a;
    }();
};

TEST_F(ContractsTest, TheSameSavedStateAndSeedGiveTheSameContract) {
    skipTutorial();
    saves().Reputation->SetValue(6);
    // The save puts the used tutorial and the reputation of 6 into the file before it is copied.
    // The copy is the starting state for both runs.
    GameSaves::Save();
    const auto file = dir / "data_GameSavesData.dat";
    std::filesystem::copy_file(file, dir / "before.dat");

    seed(42);
    // Comparing the serialized bytes covers the whole contract with its options, stages and
    // rewards, without naming each field.
    const auto first = eng::nrbf::write(*contracts->GetNewContract());
    // The target exists already, and copy_file fails on an existing file without
    // overwrite_existing.
    std::filesystem::copy_file(dir / "before.dat", file, std::filesystem::copy_options::overwrite_existing);
    // The state in memory has moved on with the first contract, so the restored file has to be
    // loaded before the second run. Otherwise the index alone would make the two differ.
    GameSaves::LoadAndCheck();
    seed(42);
    const auto again = eng::nrbf::write(*contracts->GetNewContract());
    EXPECT_EQ(first, again);
    seed(43);
    EXPECT_NE(eng::nrbf::write(*contracts->GetNewContract()), again);
}

TEST_F(ContractsTest, TheCurvesGiveTheirEndsAndMiddleByHardness) {
    skipTutorial();
    const ContractOptionsSetup& s = contracts->setup;
    const struct {
        // Hardness 2 is expected at position 1, which shows that values above the range are
        // clamped to the curve's end.
        float hardness;
        float at;  // 0, 0.5 or 1 along each curve
    } cases[] = {{0, 0}, {0.5f, 0.5f}, {1, 1}, {2, 1}};
    for (const auto& c : cases) {
        auto contract = withHardness(c.hardness);
        const ContractOptions& o = *contract->options;
        // A curve stores its values at 0, 0.5 and 1 as x, y and z. The exact comparisons are sound
        // because the table's positions are these same literals.
        const auto pick = [&](glm::vec3 curve) { return c.at == 0 ? curve.x : (c.at == 1 ? curve.z : curve.y); };
        EXPECT_FLOAT_EQ(o.hardnessOptions, c.at) << c.hardness;
        EXPECT_FLOAT_EQ(o.maxStages, pick(s.maxStages)) << c.hardness;
        EXPECT_FLOAT_EQ(o.maxFloorPerStage, pick(s.maxFloorPerStage)) << c.hardness;
        EXPECT_FLOAT_EQ(o.floorLevelGrow, pick(s.floorLevelGrow)) << c.hardness;
        EXPECT_FLOAT_EQ(o.floorLevelEndPow, pick(s.floorLevelEndPow)) << c.hardness;
        EXPECT_FLOAT_EQ(o.unitLevelBase, pick(s.unitLevelBase)) << c.hardness;
        EXPECT_GE(contract->MilestonesCount(), 1);
        // The limit is a float curve value, and its fraction is cut off: 3.5 allows at most 3
        // stages.
        EXPECT_LE(contract->MilestonesCount(), static_cast<int32_t>(o.maxStages)) << c.hardness;
        for (const auto& m : *contract->milestones) {
            EXPECT_GE(m->subtasksCount, 2);
            // The cast applies to the sum with 1, and 2 is added afterwards. A curve value of 3.5
            // gives 4.5, cut to 4, so at most 6 subtasks.
            EXPECT_LE(m->subtasksCount, static_cast<int32_t>(o.maxFloorPerStage + 1) + 2);
            // A stage's key must be found among the configured goals, or the stage would name a
            // target that doesn't exist.
            EXPECT_TRUE(m->targetKey && contracts->TryGetGoalByKey(*m->targetKey));
            EXPECT_FALSE(m->commonKey);
        }
        EXPECT_GE(o.floorSize, 4);
        EXPECT_TRUE(contract->subtaskReward);
    }
    // The curve is linear on each side of its middle. 0.25 is halfway from 1 to 3 and gives 2, and
    // 0.75 is halfway from 3 to 7 and gives 5.
    EXPECT_FLOAT_EQ(ContractOptionsSetup::Evaluate({1, 3, 7}, 0.25f), 2);
    EXPECT_FLOAT_EQ(ContractOptionsSetup::Evaluate({1, 3, 7}, 0.75f), 5);
}

TEST_F(ContractsTest, QualityFollowsReputationAndTheAreasStarCap) {
    skipTutorial();
    const AreasConfig::AreaInfo& heights = *areas->GetAreaByNum(2);  // no cap, target 50
    const AreasConfig::AreaInfo& docks = *areas->GetAreaByNum(0);    // 3 stars
    float lowest = 1, highest = 0, cappedTop = 0;
    // Many draws are needed because the checks after the loop are about the spread of the quality,
    // which a single contract can't show.
    for (int i = 0; i < 60; ++i) {
        // The reputation is set anew in each round because the second half of the loop raises it
        // to 100.
        saves().Reputation->SetValue(0);
        const float q0 = contracts->GetNewContract(&heights)->options->quality;
        lowest = std::min(lowest, q0);
        highest = std::max(highest, q0);
        cappedTop = std::max(cappedTop, contracts->GetNewContract(&docks)->options->quality);
        saves().Reputation->SetValue(100);  // twice the target: draws in [0.5, 2.5], clamped to 1
        const auto rich = contracts->GetNewContract(&heights)->options;
        // The draw is raised to the power 1.4 after clamping, so the lowest draw of 0.5 gives
        // about 0.379. The small allowance covers float rounding.
        EXPECT_GE(rich->quality, std::pow(0.5f, 1.4f) - 1e-6f);
        EXPECT_LE(rich->quality, 1);
        EXPECT_GE(rich->hardness, 0);
        EXPECT_LE(rich->hardness, 1);
        // The final difficulty is mapped into the area's own range, so it is checked against that
        // range and not against 0 to 1.
        EXPECT_GE(rich->hardnessOptions, heights.difficultyRange.x);
        EXPECT_LE(rich->hardnessOptions, heights.difficultyRange.y);
        EXPECT_EQ(rich->areaIndex, 2);
    }
    EXPECT_LT(lowest, 0.2f);  // from nothing to the top
    EXPECT_GT(highest, 0.7f);
    EXPECT_LE(cappedTop, 0.6f + 1e-6f);  // 3 of 5 stars
    // The capped area must still reach a fair quality. A cap that pressed all contracts towards 0
    // would pass the check above but fail here.
    EXPECT_GT(cappedTop, 0.3f);
}

TEST_F(ContractsTest, AnAreaWithoutAReputationTargetStillGivesANumber) {
    skipTutorial();
    AreasConfig::AreaInfo broken = wholeRange;
    // A plain ratio of reputation 5 to target 0 would be infinite, and it would spread from the
    // quality into the hardness and the values derived from them.
    broken.reputationTarget = 0;
    saves().Reputation->SetValue(5);
    for (int i = 0; i < 10; ++i) {
        const auto o = contracts->GetNewContract(&broken)->options;
        EXPECT_TRUE(std::isfinite(o->quality));
        EXPECT_TRUE(std::isfinite(o->hardness));
    }
}

TEST_F(ContractsTest, PriceGrowsWithFloorsHardnessAndQuality) {
    EXPECT_NEAR(ContractsConfig::GetContractPrice(12, 0.5f, 0.8f), 1150.2f, 0.1f);
    // With hardness and quality at 0 the floors alone still bring 60, so neither factor can wipe
    // out the price.
    EXPECT_NEAR(ContractsConfig::GetContractPrice(10, 0, 0), 60, 1e-3f);
    EXPECT_GT(ContractsConfig::GetContractPrice(20, 0, 0), ContractsConfig::GetContractPrice(10, 0, 0));
}

TEST_F(ContractsTest, TheTutorialContractTakesTheDesignersStagesAndReward) {
    // skipTutorial is left out on purpose here: the first index taken from the saves is 0, which
    // selects the tutorial.
    auto tutorial = contracts->GetNewContract();
    EXPECT_EQ(tutorial->index, 0);
    ASSERT_EQ(tutorial->MilestonesCount(), 1);
    EXPECT_EQ((*tutorial->milestones)[0]->subtasksCount, 2);
    EXPECT_EQ((*tutorial->milestones)[0]->targetKey, "safe");
    EXPECT_EQ(tutorial->options->floorSize, 5);
    EXPECT_EQ(tutorial->options->hardnessOptions, 0);
    ASSERT_TRUE(tutorial->reward);
    EXPECT_EQ(tutorial->reward->ItemKey, "money");
    EXPECT_EQ(tutorial->reward->Count, 300);
    // Only the stages and the final reward are replaced. The pay per stage comes from the normal
    // generation, so its count is checked only against a lower bound.
    EXPECT_EQ(tutorial->subtaskReward->ItemKey, "money");  // the generated pay stays
    EXPECT_GE(tutorial->subtaskReward->Count, 5);

    auto next = contracts->GetNewContract();
    EXPECT_EQ(next->index, 1);
    EXPECT_TRUE(log->contains("GEN CONTRACT #1: vol="));
}

TEST_F(ContractsTest, ProgressIsSavedStageByStageAndPaidOnce) {
    skipTutorial();
    auto c = contracts->GetNewContract();
    // Fixed stages of 3 and 2 floors replace the drawn ones, so the number of MarkPassLevel calls
    // to the end is known.
    c->milestones->assign({std::make_shared<ContractData::Milestone>(3), std::make_shared<ContractData::Milestone>(2)});
    c->reward = loot->moneyItem->AsItem(500);
    // The saves receive the same shared contract, so later marks on c change the saved data too.
    // With a copy, the reload at the end would find no progress.
    GameSaves::ChangeAndSave([&](GameSavesData& d) { d.contracts->assign({c}); });

    c->MarkPassFloor(1);
    c->MarkPassFloor(0);  // never goes back
    EXPECT_TRUE(c->GetLootReward().empty());  // nothing done yet
    // This finishes the first of two stages: milestonesProgress is now ahead of
    // milestonesRewarded, and that gap is what can be collected.
    c->MarkPassLevel();
    EXPECT_TRUE(log->contains(eng::format("[CONTRACT #{0} - finish Level!]", c->index)));
    EXPECT_FALSE(log->contains("FINISHED COMPLETELY"));
    EXPECT_TRUE(c->isMilestoneUncollected());

    auto pay = c->GetLootReward();
    ASSERT_EQ(pay.size(), 1u);  // the stage pay, without the contract's reward
    EXPECT_EQ(pay[0]->ItemKey, "money");
    // Handing out a copy keeps the stage pay intact for the next stage, even if the receiver
    // changes the count of its item.
    EXPECT_NE(pay[0], c->subtaskReward);  // a copy
    // Collecting has moved milestonesRewarded up to the progress, so a second call pays nothing.
    EXPECT_TRUE(c->GetLootReward().empty());

    // A single failure is counted but blocks neither the next stage nor its pay.
    c->MarkAsFailed();
    c->MarkPassLevel();
    EXPECT_TRUE(log->contains(eng::format("[CONTRACT #{0} - FINISHED COMPLETELY]", c->index)));
    c->MarkPassLevel();  // done: nothing more
    pay = c->GetLootReward();
    // The last stage brings its own pay first and then the contract's reward of 500.
    ASSERT_EQ(pay.size(), 2u);
    EXPECT_EQ(pay[1]->Count, 500);
    EXPECT_TRUE(c->isFinished());
    EXPECT_FALSE(c->GetActiveMilestones());

    // The load replaces the contract objects in the saves, so c no longer stands for the saved
    // state and the checks go through saves().
    GameSaves::LoadAndCheck();  // what the file holds
    const ContractData& saved = *saves().contracts->front();
    // The later call with floor 0 did not lower the stored 1.
    EXPECT_EQ((*saved.milestones)[0]->passed, 1);
    EXPECT_EQ(saved.milestonesProgress, 2);
    EXPECT_EQ(saved.milestonesRewarded, 2);
    EXPECT_EQ(saved.failedCounts, 1);
}

// The only stage is never passed, so isFinished can turn true through the failures alone: 2 leave
// the contract open and the 3rd closes it.
TEST_F(ContractsTest, ThreeFailuresFinishAContract) {
    ContractData c;
    c.milestones = eng::nrbf::makeList<std::shared_ptr<ContractData::Milestone>>({std::make_shared<ContractData::Milestone>(2)});
    for (int i = 0; i < 2; ++i) c.MarkAsFailed();
    EXPECT_FALSE(c.isFinished());
    c.MarkAsFailed();
    EXPECT_TRUE(c.isCompletelyFail());
    EXPECT_TRUE(c.isFinished());
}

TEST_F(ContractsTest, TheProgressListMarksDoneStagesPassedFloorsAndTheFinalGoal) {
    ContractData c;
    c.milestonesRewarded = 1;
    ContractData::Milestone m(3);
    m.targetKey = "safe";
    const auto active = [](const std::vector<std::shared_ptr<SimpleItemData>>& v) {
        std::vector<bool> out;
        for (const auto& e : v) out.push_back(e->IsActive);
        return out;
    };
    // Stage 0 lies below milestonesRewarded = 1, so all of its 3 floors show as done without a
    // floor count.
    EXPECT_EQ(active(c.ToViewData(m, 0)), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(active(c.ToViewData(m, 1)), (std::vector<bool>{false, false, false}));
    // The 2 is the number of passed floors and lights the first two entries. The contracts config
    // is passed along so that the goal key can be turned into an icon.
    const auto list = c.ToViewData(m, 1, std::nullopt, 2, contracts.get());
    EXPECT_EQ(active(list), (std::vector<bool>{true, true, false}));
    // IntValue 1 marks the last entry as the goal, while ordinary floors keep 0.
    EXPECT_EQ(list[2]->IntValue, 1);
    EXPECT_EQ(list[2]->Image, "goal_safe");
    EXPECT_EQ(list[0]->IntValue, 0);
}

TEST_F(ContractsTest, OffersAreDrawnForTheMoneyAndLastTenMinutes) {
    EXPECT_TRUE(contracts->RefreshPreGameOffers(false));
    EXPECT_TRUE(saves().pregameOffers->empty());  // no money: every slot is empty
    // The empty result of the first call still counts as a refresh and starts the ten minutes, so
    // an unforced call changes nothing.
    EXPECT_FALSE(contracts->RefreshPreGameOffers(false));
    // The remaining time is in seconds. The tolerance of 1 allows for the time the test itself
    // takes.
    EXPECT_NEAR(saves().GetPregameOffersLeftTime(), 600, 1);

    saves().Money->SetValue(2000);
    // True forces a redraw before the time has run out, which is needed here for the new money to
    // have an effect.
    EXPECT_TRUE(contracts->RefreshPreGameOffers(true));
    const auto& offers = *saves().pregameOffers;
    ASSERT_EQ(offers.size(), 3u);
    for (size_t i = 0; i < offers.size(); ++i) {
        if (i > 0) {
            EXPECT_LE(offers[i - 1]->price, offers[i]->price);
        }
        // Empty slots have no item to price, but the ascending order checked above includes them.
        if (!offers[i]->item) continue;
        EXPECT_GE(offers[i]->price, 5);
        EXPECT_EQ(std::fmod(offers[i]->price, 10.0f), 0);
        EXPECT_EQ(offers[i]->priceType, LootOffer::PriceType::Money);
    }
    std::shared_ptr<GameSavesData> file;
    // Reading the file directly shows that the refresh saved the offers and did not only change
    // them in memory.
    ASSERT_TRUE(DataSavesStatic::LoadSerrialize("data_GameSavesData.dat", file));
    EXPECT_EQ(file->pregameOffers->size(), 3u);
}

} // namespace
