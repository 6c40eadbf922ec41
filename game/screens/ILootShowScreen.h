#pragma once
// What the item screens need of the loot-show screen: the first-time info cards of new items.
// The loot-show screen registers itself; with none registered no card is shown.
#include <memory>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/core/RegisteredService.h"
#include "game/loot/LootItem.h"

namespace game {

class ILootShowScreen : public RegisteredService<ILootShowScreen> {
public:
    virtual ~ILootShowScreen() = default;
    // Shows, after delay seconds, the cards of those items not presented yet; done when closed.
    virtual eng::Task<void> TryPresentitems(std::vector<std::shared_ptr<LootItem>> items, float delay) = 0;
};

} // namespace game
