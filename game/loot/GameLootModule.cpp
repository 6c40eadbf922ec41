/*
 * Loads the game's loot module and answers its questions about wear, spent equipment, storage and
 * fly targets. Load works in a fixed order: the module record, the catalogue, the currency and
 * fly-target links, then the drop kinds, and last the consumables that refer to those kinds. Later
 * calls rely on these links, and a reference that cannot be resolved stops the load with an error.
 */
#include "game/loot/GameLootModule.h"

#include "engine/data/Assets.h"
#include "engine/data/DataError.h"
#include "game/loot/EnumText.h"
#include "engine/scene/Scene.h"
#include "game/loot/CurrencyLootItemConfig.h"
#include "game/loot/LootConsumableItemConfig.h"
#include "game/loot/LootSaves.h"
#include "game/loot/LootWeaponItemConfig.h"

namespace game {

const char* toString(GameLootModule::ConditionType type) { return EnumText(type); }

std::shared_ptr<GameLootModule> GameLootModule::Load(const std::string& relativePath) {
    auto module = std::make_shared<GameLootModule>(eng::Assets::readRecord<GameLootModule>(relativePath, "GameLootModule"));
    // Must run before the next line, which dereferences Config to get the catalogue that all the
    // links below use.
    module->LoadConfig(relativePath);
    const LootConfig& catalogue = *module->Config;
    const auto currency = [&](const std::string& key, const char* field) {
        // FindAs yields none both for an unknown key and for an item of another kind, so one check
        // covers both.
        auto item = catalogue.FindAs<CurrencyLootItemConfig>(key);
        if (!item) throw eng::DataError(relativePath, "GameLootModule", field, "needs a currency item of the catalogue");
        return std::static_pointer_cast<LootItemConfig>(item);
    };
    module->moneyItem = currency(module->moneyKey, "moneyItem");
    module->crystalsItem = currency(module->crystalsKey, "crystalsItem");
    module->reputationItem = currency(module->reputationKey, "reputationItem");
    for (size_t i = 0; i < module->flyTargetsInfo.size(); ++i) {
        auto& row = module->flyTargetsInfo[i];
        // A row without a key keeps a null itemConfig, which is what makes it the fallback row in
        // GetFlyTargetTransform.
        if (row.itemKey.empty()) continue;
        row.itemConfig = catalogue.Find(row.itemKey);
        if (!row.itemConfig)
            throw eng::DataError(relativePath, "GameLootModule", "flyTargetsInfo[" + std::to_string(i) + "].itemConfig",
                                 "unknown item '" + row.itemKey + "'");
    }
    if (module->dropsFile.empty()) throw eng::DataError(relativePath, "GameLootModule", "drops", "the module needs its drop kinds");
    module->dropConfigs = DropItemConfig::LoadAll(module->dropsFile, catalogue);
    // Consumables get their drop only now, because the kinds they name did not exist while the
    // catalogue was being read.
    for (const auto& item : catalogue.items)
        if (auto consumable = std::dynamic_pointer_cast<LootConsumableItemConfig>(item))
            consumable->ResolveDrop(module->dropConfigs, module->dropsFile);
    return module;
}

std::shared_ptr<GameLootModule> GameLootModule::instance() {
    return std::dynamic_pointer_cast<GameLootModule>(LootModule::instance());
}

GameLootModule::ConditionRarityValue GameLootModule::GetWeaponRarityCondition(int32_t remainingUses) const {
    // Row order decides. With minUses 10, 5 and 0 in that order, 7 remaining uses fail the first
    // row and take the second; a row with 0 placed first would win for every input.
    for (const auto& row : conditionRarityConfigs)
        if (row.minUses <= 0 || remainingUses >= row.minUses) return row;
    return {};
}

std::vector<std::shared_ptr<LootItem>> GameLootModule::SpendEquipment(
    const std::vector<std::shared_ptr<LootItem>>& equipment) {
    std::vector<std::shared_ptr<LootItem>> ones, spent;
    for (const auto& item : equipment) {
        if (!item) continue;
        // Removal works from copies with count 1, so a stack of 5 loses one unit and the caller's
        // item keeps its count.
        ones.push_back(item->GetCopyWithChanges([](LootItem& i) { i.Count = 1; }));
        const auto config = item->GetInfo();
        // A weapon is returned as the very object passed in, so changes to it through the result
        // also show in the caller's list. Null entries are skipped, so the result can be shorter
        // than the input.
        if (std::dynamic_pointer_cast<LootWeaponItemConfig>(config)) spent.push_back(item);
        else spent.push_back(item->GetCopyWithChanges([](LootItem& i) { i.Count = 0; }));
    }
    LootSaves::RemoveResources(ones, true);
    return spent;
}

void GameLootModule::AppendToStorageSingleItem(const std::shared_ptr<LootItem>& item) {
    if (!item) return;
    // An item whose key has no definition gives a null effect and goes on to normal storage.
    auto effect = std::dynamic_pointer_cast<EffectLootItemConfig>(Config ? Config->GetInfo(item->Key()) : nullptr);
    if (effect) effect->ApplyEffect(*item);
    else LootModule::AppendToStorageSingleItem(item);
}

eng::Handle<eng::Transform> GameLootModule::GetFlyTargetTransform(const LootItem& item) const {
    const auto config = Config ? Config->Find(item.Key()) : nullptr;
    const auto tagged = [](const std::string& tag) -> eng::Handle<eng::Transform> {
        eng::Object* o = eng::Scene::instance().findLastWithTag(tag);
        return o ? eng::Handle<eng::Transform>(o->transform()) : eng::Handle<eng::Transform>();
    };
    // A matching row with an empty tag is passed over and the fallback row is tried. A matching
    // row with a tag ends the search, even when no object carries that tag.
    for (const auto& row : flyTargetsInfo)
        if (config && row.itemConfig == config && !row.flyTargetTag.empty()) return tagged(row.flyTargetTag);
    // Only the first row without an item counts; if its tag is empty the result is an empty
    // handle.
    for (const auto& row : flyTargetsInfo)
        if (!row.itemConfig) return row.flyTargetTag.empty() ? eng::Handle<eng::Transform>() : tagged(row.flyTargetTag);
    return {};
}

} // namespace game
