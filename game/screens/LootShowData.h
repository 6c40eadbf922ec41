#pragma once
// The loot-show screen's model: the rewards to reveal, the loot box they came from (if any),
// whether the next box may be offered, and whether the screen closes by itself after the reveal.
#include <memory>
#include <utility>
#include <vector>

#include "game/loot/LootItem.h"

namespace game {

class LootShowData {
public:
    LootShowData(std::vector<std::shared_ptr<LootItem>> items, std::shared_ptr<LootItem> sourceItem, bool preventNextBox,
                 bool isAutoclose)
        : boxSource(std::move(sourceItem)), items(std::move(items)), preventNextBox(preventNextBox),
          isAutoclose(isAutoclose) {}

    std::shared_ptr<LootItem> boxSource;
    std::vector<std::shared_ptr<LootItem>> items;
    bool preventNextBox = false;
    bool isAutoclose = false;
};

} // namespace game
