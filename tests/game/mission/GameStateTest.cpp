// The run state and the hand-over: floors of earlier stages, consumables applied once at the
// start of a run and spent from the inventory, their effects, runs refused for finished
// contracts, and one whole road from the lobby into a run and back.
#include <gtest/gtest.h>

#include "MissionFixtures.h"
#include "game/loot/LootFixtures.h"
#include "engine/tasks/Task.h"
#include "game/core/DataSavesStatic.h"
#include "game/loot/LootConsumableItemConfig.h"
#include "game/loot/LootSaves.h"
#include "game/loot/LootWeaponItemConfig.h"
#include "game/mission/GameState.h"

using namespace game;
using loottest::stack;
using missiontest::contractOf;

namespace {

class GameStateTest : public missiontest::MissionTest {
protected:
    std::shared_ptr<GameContext> contextWith(std::vector<std::shared_ptr<LootItem>> equipment,
                                             std::shared_ptr<ContractData> contract = contractOf({3})) {
        auto context = std::make_shared<GameContext>();
        context->contract = std::move(contract);
        context->equipment = std::move(equipment);
        return context;
    }
    // The position of the first log line holding the text, or the number of lines.
    size_t lineOf(const std::string& text) const {
        const auto& lines = log->lines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(text) != std::string::npos) return i;
        return lines.size();
    }
    static double stored(const std::string& key) {
        double count = 0;
        for (const auto& item : *LootSaves::Data()->Storage)
            if (item->ItemKey == key) count += item->Count;
        return count;
    }
};

TEST_F(GameStateTest, EarlierStagesCountTheirFloors) {
    EXPECT_EQ(GameState::Create(contextWith({}, contractOf({3, 2, 4})))->previosAllFloors, 0);
    auto state = GameState::Create(contextWith({}, contractOf({3, 2, 4}, 2, 4)));
    EXPECT_EQ(state->previosAllFloors, 5);
    EXPECT_EQ(state->milestone->subtasksCount, 4);
    EXPECT_EQ(state->playerLevel, 1);
    EXPECT_FALSE(state->isFinalFloor());
    state->floor = 3;
    EXPECT_TRUE(state->isFinalFloor());
    EXPECT_EQ(state->floorAbsolute(), 8);
}

TEST_F(GameStateTest, ARunOfAFinishedContractOrWithoutOneIsRefused) {
    EXPECT_FALSE(GameState::Create(contextWith({}, contractOf({3, 2}, 2, 4))));
    EXPECT_TRUE(log->contains("GameState: contract #4 has no stage left to run"));
    EXPECT_FALSE(GameState::Create(contextWith({}, nullptr)));
    EXPECT_FALSE(GameState::Create(nullptr));
}

TEST_F(GameStateTest, ConsumablesAreAppliedOnceInOrderAndLeaveTheInventory) {
    LootSaves::AppendToStorageGroupAndSave({stack("knife", 4, 9), stack("armor", 2), stack("medicine", 1)}, true);
    auto knife = stack("knife", 4, 9);
    auto context = contextWith({stack("armor", 2), knife, stack("medicine", 1)});
    auto state = GameState::Create(context);
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->hasArmor);
    EXPECT_TRUE(state->hasMedicine);
    ASSERT_EQ(context->equipment.size(), 1u);  // only the weapon stays equipped
    EXPECT_EQ(context->equipment[0], knife);
    EXPECT_EQ(stored("armor"), 1);
    EXPECT_EQ(stored("medicine"), 0);
    EXPECT_EQ(stored("knife"), 4);  // weapons wear in the fight, not here
    EXPECT_LT(lineOf("APPLYING Consumable Armor"), lineOf("APPLYING Consumable Medicine"));
    // The medicine becomes a drop of the run.
    ASSERT_EQ(context->collectedDrop.size(), 1u);
    EXPECT_EQ(context->collectedDrop[0]->config->key, "medicine");
    EXPECT_EQ(context->collectedDrop[0]->count, 1);

    // A replay with the same hand-over applies nothing again.
    auto again = GameState::Create(context);
    EXPECT_FALSE(again->hasArmor);
    EXPECT_EQ(stored("armor"), 1);
    EXPECT_EQ(context->collectedDrop.size(), 1u);
}

TEST_F(GameStateTest, EachConsumableKindChangesItsPartOfTheRun) {
    auto state = GameState::Create(contextWith({}));
    state->playerHealth = 2;
    state->playerHealthMax = 9;
    EXPECT_TRUE(state->ApplyConsumable(stack("pills", 1)));
    EXPECT_EQ(state->playerHealth, 9);
    state->ApplyConsumable(stack("muffler", 1));
    EXPECT_FLOAT_EQ(state->mufflerPower, 0.5f);
    state->ApplyConsumable(stack("newspaper", 1));
    EXPECT_TRUE(state->hasNewspaper);
    state->ApplyConsumable(stack("secrets", 1));
    EXPECT_EQ(state->playerLevel, 2);  // floor 0: one level
    state->floor = 3;
    state->ApplyConsumable(stack("secrets", 1));
    EXPECT_EQ(state->playerLevel, 4);  // floor 3: two more
    state->ApplyConsumable(stack("post", 1));
    state->ApplyConsumable(stack("post", 1));
    std::shared_ptr<GameSavesData> file;
    ASSERT_TRUE(DataSavesStatic::LoadSerrialize("data_GameSavesData.dat", file));
    EXPECT_EQ(file->contractPosted, 2);  // saved at once
    EXPECT_FALSE(state->ApplyConsumable(stack("knife", 1)));
    EXPECT_FALSE(state->ApplyConsumable(stack("ghost", 1)));

    LootConsumableItemConfig none;
    none.OnApply(*state);
    EXPECT_TRUE(log->contains("ConsumableType None not implemented..."));
}

TEST_F(GameStateTest, TheHandOverFindsEquipmentByDefinitionAndGroup) {
    auto pistol = stack("pistol", 6, 3);
    auto context = contextWith({stack("knife", 2, 1), pistol});
    const auto& catalogue = *loot->Config;
    EXPECT_EQ(context->GetItemByEquip(*catalogue.Find("pistol")), pistol);
    EXPECT_FALSE(context->GetItemByEquip(*catalogue.Find("armor")));
    auto melee = context->GetEquipBy<LootWeaponItemConfig>(UsableGroup::MeleeWeapon);
    ASSERT_TRUE(melee);
    EXPECT_EQ(melee->key, "knife");
    EXPECT_FALSE(context->GetEquipBy<LootConsumableItemConfig>(UsableGroup::GunWeapon));  // a weapon, not a T
    EXPECT_FALSE(context->GetEquipBy<LootWeaponItemConfig>(UsableGroup::ElevatorUsed));
}

// The road of one mission, as the lobby, the pre-game screen, the field and the lobby again use
// these types.
TEST_F(GameStateTest, FromTheLobbyIntoARunAndBackWithItsLoot) {
    // The lobby draws the first contract (the tutorial) and keeps it in the saved game.
    auto contract = contracts->GetNewContract();
    GameSaves::ChangeAndSave([&](GameSavesData& d) { d.contracts->assign({contract}); });
    LootSaves::AppendToStorageGroupAndSave({stack("knife", 3, 12), stack("pills", 2)}, true);

    // The pre-game screen hands the contract and the chosen equipment over.
    auto context = std::make_shared<GameContext>();
    context->contract = saves().contracts->front();
    context->equipment = {stack("knife", 3, 12), stack("pills", 1)};

    // The field starts the run: the pills are used up, the knife goes along.
    auto state = GameState::Create(context);
    ASSERT_TRUE(state);
    EXPECT_EQ(stored("pills"), 1);
    ASSERT_EQ(context->equipment.size(), 1u);

    // Floors are played; the run secures drops; the last floor wins the stage.
    context->collectedDrop.push_back(std::make_shared<DropItem>(loot->dropConfigs.at("money"), 40));
    context->collectedDrop.push_back(std::make_shared<DropItem>(loot->dropConfigs.at("documents"), 1));
    contract->MarkPassFloor(0);
    state->floor = 1;
    EXPECT_TRUE(state->isFinalFloor());
    contract->MarkPassLevel();

    // Back in the lobby: the collected drops that convert, then the contract's pay, are handed out.
    auto won = context->collected();
    ASSERT_EQ(won.size(), 1u);  // documents stay a drop
    EXPECT_EQ(won[0]->ItemKey, "money");
    EXPECT_EQ(won[0]->Count, 40);
    for (const auto& item : contract->GetLootReward()) won.push_back(item);
    eng::spawn(loot->ShowAndAppend(won));
    frames(200);
    EXPECT_EQ(saves().Money->Value(), 40 + contract->subtaskReward->Count + 300);
    EXPECT_TRUE(contract->isFinished());
    EXPECT_TRUE(contract->GetLootReward().empty());
}

} // namespace
