#pragma once
// The game's loot module: weapon wear classes, the interface objects won items fly to, the drop
// kinds, and the items that stand for the three currencies, which are credited instead of stored.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "game/loot/DropItemConfig.h"
#include "game/loot/LootModule.h"

namespace game {

class GameLootModule : public LootModule {
public:
    enum class ConditionType : int32_t { Old = 0, Good = 1, New = 2, Perfect = 3 };

    struct ConditionRarityValue {
        ConditionType rarity = ConditionType::Old;
        int32_t minUses = 0;
        eng::Color color;
        float damageBonus = 0;

        template <class V>
        void describe(V& v);
    };

    struct LootFlyTargets {
        std::shared_ptr<LootItemConfig> itemConfig;  // none: the row for every other item
        std::string flyTargetTag;

        template <class V>
        void describe(V& v) {
            v("itemConfig", itemKey);
            v("flyTargetTag", flyTargetTag);
        }
        std::string itemKey;
    };

    std::vector<ConditionRarityValue> conditionRarityConfigs;
    std::vector<LootFlyTargets> flyTargetsInfo;
    std::shared_ptr<LootItemConfig> moneyItem;
    std::shared_ptr<LootItemConfig> crystalsItem;
    std::shared_ptr<LootItemConfig> reputationItem;
    // Every drop kind, by key.
    std::map<std::string, std::shared_ptr<DropItemConfig>> dropConfigs;

    template <class V>
    void describe(V& v);

    // The module as the designer set it up in that file, with its catalogue and drop kinds (the
    // UI templates it names must be loaded); throws eng::DataError naming the file, record and field.
    static std::shared_ptr<GameLootModule> Load(const std::string& relativePath);
    // The running loot module when it is the game's, else none.
    static std::shared_ptr<GameLootModule> instance();

    // The first wear row, in order, with minUses <= 0 or remainingUses >= minUses; else an Old row
    // without bonus.
    ConditionRarityValue GetWeaponRarityCondition(int32_t remainingUses) const;
    ConditionType GetWeaponRarityType(int32_t remainingUses) const { return GetWeaponRarityCondition(remainingUses).rarity; }
    // Takes one unit of each item out of the inventory; lists the weapons themselves and every
    // other item as a copy with count 0.
    static std::vector<std::shared_ptr<LootItem>> SpendEquipment(const std::vector<std::shared_ptr<LootItem>>& equipment);

    // Effect items (currencies) take effect; the rest is stored.
    void AppendToStorageSingleItem(const std::shared_ptr<LootItem>& item) override;
    // The last scene object tagged for the item's row, else for the row without an item; none
    // when there is no such object.
    eng::Handle<eng::Transform> GetFlyTargetTransform(const LootItem& item) const override;

private:
    std::string dropsFile, moneyKey, crystalsKey, reputationKey;
};

const char* toString(GameLootModule::ConditionType type);

} // namespace game

template <>
struct eng::EnumNames<game::GameLootModule::ConditionType> {
    using T = game::GameLootModule::ConditionType;
    static constexpr std::array<std::pair<std::string_view, T>, 4> values{
        {{"Old", T::Old}, {"Good", T::Good}, {"New", T::New}, {"Perfect", T::Perfect}}};
};

namespace game {

template <class V>
void GameLootModule::ConditionRarityValue::describe(V& v) {
    v("rarity", rarity);
    v("minUses", minUses);
    v("color", color);
    v("damageBonus", damageBonus);
}

template <class V>
void GameLootModule::describe(V& v) {
    LootModule::describe(v);
    v("drops", dropsFile);
    v("conditionRarityConfigs", conditionRarityConfigs);
    v("flyTargetsInfo", flyTargetsInfo);
    v("moneyItem", moneyKey);
    v("crystalsItem", crystalsKey);
    v("reputationItem", reputationKey);
}

} // namespace game
