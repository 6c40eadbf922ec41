#pragma once
// Texts and records of an inventory entry: its cell type, its info-card record with labelled
// stats, and its presentable for the cards shown once. An entry whose key the catalogue does not
// know gets its key as its name, no picture and no rows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/loot/LootItem.h"
#include "game/loot/LootItemConfig.h"
#include "game/screens/IPresentable.h"
#include "game/screens/LootView.h"
#include "game/screens/ObjectStatsData.h"
#include "game/screens/OldLootItemData.h"

namespace game {

class LootItemStatic {
public:
    // The tile model of an entry, with the default action on.
    static std::shared_ptr<OldLootItemData> ToOldLootItemViewData(std::shared_ptr<LootItem> item, bool indication,
                                                                  ILootClickListener* clickListener) {
        return std::make_shared<OldLootItemData>(std::move(item), indication, clickListener, false);
    }
    static LootView::ItemType GetItemType(const LootItemConfig* config);
    static std::shared_ptr<IPresentable> AsPresentable(std::shared_ptr<LootItem> item);
    static std::shared_ptr<ObjectStatsData> GetObjectStats(const LootItem& item, bool isUse);
    // The rows for the entry; the configuration is looked up from the entry when none is given.
    static std::vector<std::shared_ptr<SimpleItemData>> GetObjectStatsList(const LootItem& item,
                                                                           std::shared_ptr<LootItemConfig> config);
    // The loudness word: below 1 "None", below 4 "Quiet", below 8 "Moderate", below 15 "Loud".
    static const char* LoudnessText(float loudness);
    // The count as whole uses: truncated, NaN as 0, saturating at the int range.
    static int32_t Uses(const LootItem& item);
    // The mask with the text in its placeholder; a mask that is not a valid format is shown as is.
    static std::string ApplyMask(const std::string& mask, const std::string& text);
};

} // namespace game
