/*
 * Changes the stored item stacks by one route: load the record if needed, apply the change, save,
 * then raise the change event unless told not to. The lists hold shared pointers, so merging and
 * removing alter the counts of the stack objects themselves, wherever else they are held.
 */
#include "game/loot/LootSaves.h"

#include <map>

namespace game {

eng::Event<>& LootSaves::OnChangeInventory() { return eng::Engine::get<Events>().onChangeInventory; }

LootSaveData& LootSaves::Record() {
    if (!Data()) Load();
    LootSaveData& record = *Data();
    // A loaded record may hold a null list; replacing it here lets the other methods dereference
    // Storage unchecked.
    if (!record.Storage) record.Storage = eng::nrbf::makeList<std::shared_ptr<LootItem>>();
    return record;
}

void LootSaves::MarkChanged(bool noRefreshViews) {
    Record();
    Save();
    if (!noRefreshViews) OnChangeInventory().raise();
}

void LootSaves::ChangeStorageAndSave(const std::function<void(LootSaveData&)>& change, bool noRefreshViews) {
    if (change) change(Record());
    MarkChanged(noRefreshViews);
}

void LootSaves::GroupStorage(bool noRefreshViews) {
    ChangeStorageAndSave([](LootSaveData& data) { *data.Storage = GroupItemsList(*data.Storage); }, noRefreshViews);
}

LootSaves::Items LootSaves::GroupItemsList(const Items& items) {
    Items result;
    std::map<LootItem::GroupKey, LootItem*> firsts;
    for (const auto& item : items) {
        if (!item) continue;
        // Two stacks of one group with counts 2 and 3 leave only the first, now at 5.
        auto [it, added] = firsts.try_emplace(item->Group(), item.get());
        if (added) result.push_back(item);
        else it->second->Count += item->Count;
    }
    return result;
}

void LootSaves::AppendToStorageGroupAndSave(const Items& items, bool noRefreshViews) {
    Items& storage = *Record().Storage;
    for (const auto& item : items)
        if (item) storage.push_back(item);
    GroupStorage(noRefreshViews);
}

void LootSaves::RemoveResources(const Items& items, bool deleteOnEnd) {
    // Merging split stacks first lets a removal of 5 meet one stack of 5 instead of 2 and 3.
    GroupStorage(false);
    ChangeStorageAndSave(
        [&](LootSaveData& data) {
            Items& storage = *data.Storage;
            for (const auto& item : items) {
                if (!item) continue;
                for (auto it = storage.begin(); it != storage.end(); ++it) {
                    if (!item->IsSame(it->get())) continue;
                    (*it)->Count -= item->Count;
                    // Erasing invalidates the iterator, so the loop must end right after it.
                    // Without deleteOnEnd, taking 5 from 3 leaves a stack at -2.
                    if (deleteOnEnd && (*it)->Count <= 0) storage.erase(it);
                    break;
                }
            }
        },
        false);
}

bool LootSaves::HasHash(const std::string& itemKey, int32_t hash) {
    for (const auto& item : *Record().Storage)
        if (item && item->Hash == hash && item->ItemKey == itemKey) return true;
    return false;
}

} // namespace game
