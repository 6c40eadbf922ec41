#pragma once
// A loot box: opening it reveals rewards drawn from its content rows, all of them combined or one
// row picked by weight.
#include <vector>

#include "game/loot/ActionLootItemConfig.h"
#include "game/loot/LootDropOption.h"

namespace game {

class LootBoxItemConfig : public ActionLootItemConfig {
public:
    std::vector<LootDropSetup> content;
    bool isCombinedContent = false;

    template <class V>
    void describe(V& v) {
        LootItemConfig::describe(v);
        v("content", content);
        v("isCombinedContent", isCombinedContent);
    }
    void Read(eng::FieldReader& reader) override { reader.readAll(*this); }
    void ResolveReferences(const LootConfig& catalogue, const std::string& file) override;

    std::vector<std::shared_ptr<LootItem>> GetLoot() const;
    // Pushes the loot-show screen with the box's rewards; false when there is no such screen.
    bool OnAction(const std::shared_ptr<LootItem>& item) override;
};

} // namespace game
