#pragma once
// The saved inventory: the item stacks in storage, an empty list at creation.
#include <memory>
#include <tuple>
#include <vector>

#include "engine/io/nrbf/Describe.h"
#include "game/loot/LootItem.h"

namespace game {

struct LootSaveData {
    eng::nrbf::List<std::shared_ptr<LootItem>> Storage = eng::nrbf::makeList<std::shared_ptr<LootItem>>();

    // Removes that very entry (by identity).
    void DeleteItem(const std::shared_ptr<LootItem>& item) {
        if (!Storage) return;
        std::erase(*Storage, item);
    }

    static constexpr eng::nrbf::TypeName nrbfType{"LootSaves+LootSaveData", "Core"};
    static constexpr auto nrbfFields() { return std::tuple{eng::nrbf::field("Storage", &LootSaveData::Storage)}; }
};

} // namespace game
