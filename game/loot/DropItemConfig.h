#pragma once
// A drop kind: what guards carry and goals yield on the field, with its icon, its info card, its
// pickup sound and the inventory item it becomes when the run is paid.
#include <map>
#include <memory>
#include <string>

#include "game/loot/LootConfig.h"

namespace game {

class DropItemConfig {
public:
    std::string key;
    std::string icon;  // sprite name
    bool isPresentable = false;
    std::string presentation;  // the info card's text
    std::shared_ptr<LootItemConfig> lootConversion;  // none: it stays a drop
    std::string audioCustom;  // sound key of its pickup

    template <class V>
    void describe(V& v) {
        v("key", key);
        v("icon", icon);
        v("isPresentable", isPresentable);
        v("presentation", presentation);
        v("lootConversion", lootConversionKey);
        v("audioCustom", audioCustom);
    }

    // Every drop kind of a file holding {"drops": [...]}, keyed by `key`, conversions linked to the
    // catalogue; throws eng::DataError naming the file, the drop and the field.
    static std::map<std::string, std::shared_ptr<DropItemConfig>> LoadAll(const std::string& relativePath,
                                                                           const LootConfig& catalogue);

private:
    std::string lootConversionKey;
};

} // namespace game
