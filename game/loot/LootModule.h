#pragma once
// The core loot module: owns the item catalogue and hands won items out, one by one flying into the
// interface or together in a loot box. Items being shown are pending end actions from the moment
// the showing starts, so each is stored exactly once even when its flight is cut short.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "game/core/GameModule.h"
#include "game/loot/ILootScreens.h"
#include "game/loot/LootConfig.h"
#include "game/loot/LootSaveData.h"
#include "game/ui/AppendEffect.h"
#include "game/ui/PendingEndActions.h"
#include "game/ui/SimpleItemView.h"

namespace game {

class LootModule : public GameModule<LootModule, LootSaveData> {
public:
    using Items = std::vector<std::shared_ptr<LootItem>>;

    struct AppendAnimationPositions {
        glm::vec3 startDefaultPosition{0.0f};
        float startDefaultPositionScale = 1;
        float showEachItemDelay = 0.2f;  // seconds
        glm::vec3 endDefaultPosition{0.0f};

        template <class V>
        void describe(V& v) {
            v("startDefaultPosition", startDefaultPosition);
            v("startDefaultPositionScale", startDefaultPositionScale);
            v("showEachItemDelay", showEachItemDelay);
            v("endDefaultPosition", endDefaultPosition);
        }
    };

    std::shared_ptr<LootConfig> Config;
    bool asBoxGroupsDefault = false;
    AppendAnimationPositions animationPositions;
    eng::Handle<SimpleItemView> prefabDefaultItemView;
    // The item screens, set by the screens when they exist.
    std::weak_ptr<ILootScreens> lootScreens;

    template <class V>
    void describe(V& v) {
        v("Config", configFile);
        v("asBoxGroupsDefault", asBoxGroupsDefault);
        v("animationPositions", animationPositions);
        v("prefabDefaultItemView", prefabDefaultItemView);
    }
    // Loads the catalogue the designer data names; throws eng::DataError as the catalogue does.
    void LoadConfig(const std::string& moduleFile);

    void Init() override {}

    // Shows and stores won items: as one loot box when asked (or, unasked, for several items when
    // asBoxGroupsDefault), else one flight per item, showEachItemDelay apart.
    eng::Task<void> ShowAndAppend(Items items, std::optional<glm::vec3> fromPosition = std::nullopt,
                                  std::optional<bool> showAsBox = std::nullopt);
    // Items of a row are spread along the world right axis around the start point.
    virtual glm::vec3 GetShowItemAnimationOffset(int countAll, int index) const;
    // Flies one item; its end action stores it. Completes at once.
    virtual eng::Task<void> ShowAndAppendSingleItem(std::shared_ptr<LootItem> item, glm::vec3 fromPosition,
                                                    eng::Handle<SimpleItemView> itemViewPrefab = {},
                                                    eng::Handle<AppendEffect> appendEffectPrefab = {});
    // Stores a deep copy of the item and refreshes the views.
    virtual void AppendToStorageSingleItem(const std::shared_ptr<LootItem>& item);
    // Where a won item flies to; none in the base (the default end point is used).
    virtual eng::Handle<eng::Transform> GetFlyTargetTransform(const LootItem& item) const;
    // The view of an item (the template, else the default) under the navigation's content.
    SimpleItemView* GetItemView(const std::shared_ptr<LootItem>& item, eng::Handle<SimpleItemView> prefab = {});
    glm::vec3 GetStartFlyDefaultPosition() const { return animationPositions.startDefaultPosition; }

protected:
    // The single shared holder of the saved inventory, as LootSaves uses it.
    std::shared_ptr<DataSavesObject<LootSaveData>> GetDataSavesObject() override;

private:
    // Keeps the item pending until its end action stores it.
    PendingEndActions::Id AddPending(const std::shared_ptr<LootItem>& item);
    void FlyPending(PendingEndActions::Id id, const std::shared_ptr<LootItem>& item, glm::vec3 fromPosition,
                    eng::Handle<SimpleItemView> itemViewPrefab, eng::Handle<AppendEffect> appendEffectPrefab);

    std::string configFile;
};

} // namespace game
