#pragma once
// The model of the loot-box screen: the items inside, the box's look and what runs when it is done.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/loot/LootItem.h"

namespace game {

class LootBoxContent {
public:
    enum class BoxType : int32_t { Common = 0, Big = 1, Huge = 2 };

    LootBoxContent(std::vector<std::shared_ptr<LootItem>> items, std::function<void()> onFinish,
                   BoxType boxVariant = BoxType::Common)
        : items(std::move(items)), boxVariant(boxVariant), onFinish(std::move(onFinish)) {}

    std::vector<std::shared_ptr<LootItem>> items;
    BoxType boxVariant = BoxType::Common;
    std::function<void()> onFinish;
};

} // namespace game
