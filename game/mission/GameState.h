#pragma once
// The state of one run through the contract's active stage: the floor being played and what the
// player carries from floor to floor. Made when the game starts; the equipment's consumables are
// applied then, once, and leave the inventory.
#include <cstdint>
#include <memory>

#include "game/loot/IConsumableTarget.h"
#include "game/mission/GameContext.h"

namespace game {

class GameState : public IConsumableTarget {
public:
    // The state for the context's contract, consumables applied; none (logged) when there is no
    // contract or it has no active stage, as a run of a finished contract has no floors to play.
    static std::shared_ptr<GameState> Create(std::shared_ptr<GameContext> context);

    std::shared_ptr<GameContext> context;
    std::shared_ptr<ContractData::Milestone> milestone;
    int32_t previosAllFloors = 0;
    int32_t floor = 0;
    int32_t playerLevel = 1;
    float playerExp = 0;
    float playerHealth = 0;
    float playerHealthMax = 0;
    bool hasNewspaper = false;
    bool hasMedicine = false;
    bool hasArmor = false;
    float mufflerPower = 0;
    int32_t failReplaysCount = 0;
    int32_t floorUsedMedicine = 0;

    const std::shared_ptr<ContractData>& contract() const { return context->contract; }
    bool isFinalFloor() const { return floor >= milestone->subtasksCount - 1; }
    int32_t floorAbsolute() const { return previosAllFloors + floor; }

    // Applies the item when it is a consumable; true when it was.
    bool ApplyConsumable(const std::shared_ptr<LootItem>& item);
    // Applies every consumable of the equipment in order, spends one of each from the inventory
    // and leaves the rest of the equipment.
    void ApplyUsingConsumables();

    void AppendCollectedDrop(std::shared_ptr<DropItem> drop) override { context->collectedDrop.push_back(std::move(drop)); }
    void SetHasArmor() override { hasArmor = true; }
    void SetHasMedicine() override { hasMedicine = true; }
    void SetHasNewspaper() override { hasNewspaper = true; }
    void RestoreHealth() override { playerHealth = playerHealthMax; }
    void AddContractPosted() override;
    void SetMufflerPower(float power) override { mufflerPower = power; }
    int32_t Floor() const override { return floor; }
    void AddPlayerLevel(int32_t levels) override;

private:
    GameState() = default;
};

} // namespace game
