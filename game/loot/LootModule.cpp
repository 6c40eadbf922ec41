/*
 * Loads the item catalogue and carries won items from the moment of winning into the saved
 * inventory. Outside the loot box, an item is first registered as a pending end action, then flown
 * as a view, and the end of the flight runs that action, which stores it. Without a view the
 * action runs at once. Storage goes through LootSaves, whose shared holder is also this module's
 * save object.
 */
#include "game/loot/LootModule.h"


#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Numeric.h"
#include "engine/tasks/Waits.h"
#include "game/core/ElementManager.h"
#include "game/core/UtilsHelper.h"
#include "game/loot/LootSaves.h"
#include "game/ui/DravikUISet.h"
#include "game/ui/SimpleNavigation.h"

namespace game {

void LootModule::LoadConfig(const std::string& moduleFile) {
    if (configFile.empty()) throw eng::DataError(moduleFile, moduleFile, "Config", "the module needs a catalogue");
    Config = LootConfig::Load(configFile);
}

std::shared_ptr<DataSavesObject<LootSaveData>> LootModule::GetDataSavesObject() { return LootSaves::shared(); }

glm::vec3 LootModule::GetShowItemAnimationOffset(int countAll, int index) const {
    // Centres the row on the start point: three items get -1, 0 and 1, two get -0.5 and 0.5. At
    // scale 1 neighbours end up 0.75 apart.
    const float spread = static_cast<float>(index) - static_cast<float>(countAll - 1) * 0.5f;
    return glm::vec3(1, 0, 0) * spread * (animationPositions.startDefaultPositionScale * 0.75f);
}

eng::Task<void> LootModule::ShowAndAppend(Items items, std::optional<glm::vec3> fromPosition,
                                          std::optional<bool> showAsBox) {
    // Done before the size is used, so nulls neither turn a single item into a box nor leave gaps
    // in the row.
    std::erase(items, nullptr);
    // An explicit showAsBox wins, even for one item; the default groups only two or more.
    const bool asBox = showAsBox ? *showAsBox : (items.size() > 1 && asBoxGroupsDefault);
    if (asBox) {
        if (auto screens = lootScreens.lock()) {
            screens->PushLootBox(std::make_shared<LootBoxContent>(items, nullptr, LootBoxContent::BoxType::Common));
        } else {
            eng::Log::error("No loot-box screen: the items are stored without it");
            // Stored directly, with no pending action, since no showing follows that could be cut
            // short.
            for (const auto& item : items) AppendToStorageSingleItem(item);
        }
        co_return;
    }
    // Every item is pending before the first flies: a quit between flights stores the rest too.
    std::vector<PendingEndActions::Id> ids;
    ids.reserve(items.size());
    for (const auto& item : items) ids.push_back(AddPending(item));
    // Keeps the module alive across the waits below, where the coroutine still uses its members.
    // The module must be owned by a shared_ptr for this.
    auto self = std::static_pointer_cast<LootModule>(shared_from_this());

    const glm::vec3 start = fromPosition ? *fromPosition : animationPositions.startDefaultPosition;
    const int n = static_cast<int>(items.size());
    // Seconds to whole milliseconds: 0.2 becomes 200.
    const int delay = eng::truncToInt32(static_cast<double>(animationPositions.showEachItemDelay) * 1000.0);
    for (int i = 0; i < n; ++i) {
        // Stored already by a pause or quit: no flight for it any more.
        if (PendingEndActions::Instance().IsPending(ids[i]))
            self->FlyPending(ids[i], items[i], start + GetShowItemAnimationOffset(n, i), {}, {});
        // Also waits after the last item and after skipped ones. The task therefore ends one delay
        // after the last turn, whether or not the flights have landed.
        co_await eng::delayMs(delay);
    }
}

eng::Task<void> LootModule::ShowAndAppendSingleItem(std::shared_ptr<LootItem> item, glm::vec3 fromPosition,
                                                    eng::Handle<SimpleItemView> itemViewPrefab,
                                                    eng::Handle<AppendEffect> appendEffectPrefab) {
    if (item) FlyPending(AddPending(item), item, fromPosition, itemViewPrefab, appendEffectPrefab);
    co_return;
}

PendingEndActions::Id LootModule::AddPending(const std::shared_ptr<LootItem>& item) {
    auto self = std::static_pointer_cast<LootModule>(shared_from_this());
    // The action holds both the module and the item, so storing works even if the caller has let
    // go of them.
    return PendingEndActions::Instance().Add([self, item] { self->AppendToStorageSingleItem(item); });
}

void LootModule::FlyPending(PendingEndActions::Id id, const std::shared_ptr<LootItem>& item, glm::vec3 fromPosition,
                            eng::Handle<SimpleItemView> itemViewPrefab, eng::Handle<AppendEffect> appendEffectPrefab) {
    auto uiSet = DravikUISet::instance();
    // A view exists only when uiSet does, which is why uiSet is used below without another check.
    SimpleItemView* view = uiSet ? GetItemView(item, itemViewPrefab) : nullptr;
    if (!view) {
        // Nothing to fly: the item arrives at once.
        PendingEndActions::RunIfPending(id);
        return;
    }
    // The callback carries just the id; if a pause or quit has already run the action, landing
    // does not store the item again.
    uiSet->AnimationFlyAppend(*view, fromPosition, GetFlyTargetTransform(*item),
                              [id] { PendingEndActions::RunIfPending(id); }, appendEffectPrefab,
                              animationPositions.endDefaultPosition);
}

void LootModule::AppendToStorageSingleItem(const std::shared_ptr<LootItem>& item) {
    if (!item) return;
    // The clone separates the stored stack from the one the caller and the view still share, so
    // later changes to either do not reach the other.
    LootSaves::AppendToStorageGroupAndSave({UtilsHelper::CloneSerializedValues(item)}, false);
}

eng::Handle<eng::Transform> LootModule::GetFlyTargetTransform(const LootItem&) const { return {}; }

SimpleItemView* LootModule::GetItemView(const std::shared_ptr<LootItem>& item, eng::Handle<SimpleItemView> prefab) {
    // The template is the given prefab, then the module's default, then the UI set's default.
    SimpleItemView* pattern = prefab ? prefab.get() : prefabDefaultItemView.get();
    if (!pattern) {
        auto uiSet = DravikUISet::instance();
        pattern = uiSet ? uiSet->prefabDefaultItemView.get() : nullptr;
    }
    if (!pattern) {
        eng::Log::error("LootModule: no item view template");
        return nullptr;
    }
    SimpleNavigation* navigation = SimpleNavigation::Instance();
    // Without a navigation the view is created with no parent.
    eng::Transform* parent = navigation ? &navigation->Content() : nullptr;
    SimpleItemView& view = ElementManager::Instance().InstantiateElement(parent, *pattern);
    // An item the catalogue does not know still gets a view, with its count and an empty image
    // name.
    auto config = Config ? Config->Find(item->Key()) : nullptr;
    view.SetModel(std::make_shared<SimpleItemData>(eng::format("{0}", item->Count), "", config ? config->GetImage() : ""),
                  true);
    return &view;
}

} // namespace game
