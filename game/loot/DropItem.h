#pragma once
// A count of one drop kind, as units carry it and runs collect it.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/loot/DropItemConfig.h"

namespace game {

class DropItem {
public:
    DropItem() = default;
    DropItem(std::shared_ptr<DropItemConfig> config, int32_t count) : config(std::move(config)), count(count) {}

    // A new drop of the same kind with the given count, or the same count.
    std::shared_ptr<DropItem> Clone(std::optional<int32_t> withCount = std::nullopt) const {
        return std::make_shared<DropItem>(config, withCount ? *withCount : count);
    }

    std::shared_ptr<DropItemConfig> config;
    int32_t count = 0;
};

} // namespace game
