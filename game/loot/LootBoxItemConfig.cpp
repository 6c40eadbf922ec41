/*
 * Checks a loot box's content rows, draws rewards from them and hands the result to the loot-show
 * screen. OnAction finds the screen before it calls GetLoot, so no reward is drawn when there is
 * nothing to show it.
 */
#include "game/loot/LootBoxItemConfig.h"

#include "engine/core/Log.h"
#include "engine/data/DataError.h"
#include "game/loot/LootModule.h"

namespace game {

void LootBoxItemConfig::ResolveReferences(const LootConfig& catalogue, const std::string& file) {
    if (content.empty()) throw eng::DataError(file, key, "content", "a loot box without content");
    for (size_t i = 0; i < content.size(); ++i)
        content[i].Resolve(catalogue, file, key, "content[" + std::to_string(i) + "]");
}

std::vector<std::shared_ptr<LootItem>> LootBoxItemConfig::GetLoot() const {
    if (!isCombinedContent) {
        // Weights 3 and 1 with a draw of 0.8 give r = 3.2; that is not below 3, so 0.2 remains and
        // the second row wins. The end() check covers empty content.
        auto it = GetRandomByFrequency(content);
        return it == content.end() ? std::vector<std::shared_ptr<LootItem>>{} : it->GetLoot();
    }
    std::vector<std::shared_ptr<LootItem>> out;
    for (const auto& setup : content) {
        auto loot = setup.GetLoot();
        out.insert(out.end(), loot.begin(), loot.end());
    }
    return out;
}

bool LootBoxItemConfig::OnAction(const std::shared_ptr<LootItem>& item) {
    auto module = LootModule::instance();
    auto screens = module ? module->lootScreens.lock() : nullptr;
    if (!screens) {
        eng::Log::error("No loot-show screen to open '" + key + "'");
        return false;
    }
    screens->PushLootShow(GetLoot(), item, false, false);
    return true;
}

} // namespace game
