#pragma once
// The run state as consumables change it. The run state (mission/, above this folder) implements
// it; a consumable's own kind decides which of these it calls.
#include <cstdint>
#include <memory>

#include "game/loot/DropItem.h"

namespace game {

class IConsumableTarget {
public:
    virtual ~IConsumableTarget() = default;
    virtual void AppendCollectedDrop(std::shared_ptr<DropItem> drop) = 0;
    virtual void SetHasArmor() = 0;
    virtual void SetHasMedicine() = 0;
    virtual void SetHasNewspaper() = 0;
    // Health back to its maximum.
    virtual void RestoreHealth() = 0;
    // One more Post consumable in this run, saved at once.
    virtual void AddContractPosted() = 0;
    virtual void SetMufflerPower(float power) = 0;
    virtual int32_t Floor() const = 0;
    virtual void AddPlayerLevel(int32_t levels) = 0;
};

} // namespace game
