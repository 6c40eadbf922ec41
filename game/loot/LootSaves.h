#pragma once
// The saved inventory ("data_LootSaveData.dat"): stacks are grouped and the whole record saved
// after every change; the change event tells open inventory views to redraw.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/DataSaves.h"
#include "game/loot/LootSaveData.h"

namespace game {

class LootSaves : public DataSaves<LootSaveData> {
public:
    using LootSaveData = game::LootSaveData;
    using Items = std::vector<std::shared_ptr<LootItem>>;

    // Raised after each save unless asked not to.
    static eng::Event<>& OnChangeInventory();

    static void MarkChanged(bool noRefreshViews);
    // Applies the change (when given) to the loaded record, then saves it.
    static void ChangeStorageAndSave(const std::function<void(LootSaveData&)>& change, bool noRefreshViews);
    static void GroupStorage(bool noRefreshViews);
    // Merges stacks of equal key, hash and level in first-seen order: the first stack of each stays
    // (the same object, its count raised by the later ones').
    static Items GroupItemsList(const Items& items);
    static void AppendToStorageGroupAndSave(const Items& items, bool noRefreshViews);
    // For each item in order, the first stored stack of equal key and hash loses the item's count;
    // with deleteOnEnd a stack left at 0 or below is removed. Items not stored are skipped.
    static void RemoveResources(const Items& items, bool deleteOnEnd);
    // Whether a stored stack of that key carries that hash.
    static bool HasHash(const std::string& itemKey, int32_t hash);

private:
    struct Events : eng::Subsystem {
        eng::Event<> onChangeInventory;
    };
    // The loaded record; loads it on first use.
    static LootSaveData& Record();
};

} // namespace game
