#pragma once
// The stored inventory the screen benchmarks open over: 50 stacks of five kinds, none merging.
#include <memory>
#include <vector>

#include "game/loot/LootItem.h"
#include "game/loot/LootSaves.h"

namespace spybench {

inline void StoreFiftyItems() {
    std::vector<std::shared_ptr<game::LootItem>> items;
    const char* keys[] = {"knife", "pistol", "armor", "medicine", "pills"};
    for (int i = 0; i < 50; ++i) {
        auto item = std::make_shared<game::LootItem>();
        item->ItemKey = keys[i % 5];
        item->Count = i + 1;
        item->Hash = i + 1;  // unique stacks: none merge
        items.push_back(item);
    }
    game::LootSaves::AppendToStorageGroupAndSave(items, true);
}

} // namespace spybench
