#pragma once
// The item catalogue: every item definition, looked up by key. Designer data: a file holding
// {"items": [{"kind": "<kind>", "key": ..., ...}, ...]}, read strictly, references linked by key.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/loot/LootItemConfig.h"

namespace game {

class LootConfig {
public:
    std::vector<std::shared_ptr<LootItemConfig>> items;

    // Rebuilds the lookup from `items` in order; a later item with an equal key replaces the earlier.
    void Prepare();
    // The definition of that key, or none with the error "CAN'T FIND ITEM INFO with name: '<key>' ".
    std::shared_ptr<LootItemConfig> GetInfo(const std::string& name);
    std::vector<std::string> AllKeys();

    // The definition of that key without logging, or none (used while linking the catalogue).
    std::shared_ptr<LootItemConfig> Find(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> FindAs(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(Find(name));
    }

    // Reads a catalogue file of the data folder; throws eng::DataError naming the file, the record
    // and the field for anything the game cannot run with (unknown kinds or keys, an empty catalogue).
    static std::shared_ptr<LootConfig> Load(const std::string& relativePath);

private:
    std::optional<std::map<std::string, std::shared_ptr<LootItemConfig>, std::less<>>> itemsDict;
};

// A new, empty definition of the named kind, or none for an unknown or abstract kind.
std::shared_ptr<LootItemConfig> MakeLootItemConfig(std::string_view kind);

} // namespace game
