/*
 * Reads the item catalogue from JSON and answers lookups by key. Load works in two passes: it
 * first creates and checks every item, then builds the lookup and lets the items resolve
 * references to each other. The lookup is a snapshot of `items`, so code that changes the list
 * afterwards has to call Prepare again.
 */
#include "game/loot/LootConfig.h"

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/DataError.h"

namespace game {

void LootConfig::Prepare() {
    itemsDict.emplace();
    for (const auto& item : items)
        if (item) itemsDict->insert_or_assign(item->key, item);
}

std::shared_ptr<LootItemConfig> LootConfig::GetInfo(const std::string& name) {
    // Builds the lookup on first use only; one that exists but is empty is not rebuilt here,
    // unlike in AllKeys.
    if (!itemsDict) Prepare();
    auto it = itemsDict->find(name);
    if (it != itemsDict->end()) return it->second;
    eng::Log::error("CAN'T FIND ITEM INFO with name: '" + name + "' ");
    return nullptr;
}

std::vector<std::string> LootConfig::AllKeys() {
    if (!itemsDict || itemsDict->empty()) Prepare();
    std::vector<std::string> keys;
    keys.reserve(itemsDict->size());
    // The keys come out in the map's sorted order, not in the order of `items`.
    for (const auto& [key, item] : *itemsDict) keys.push_back(key);
    return keys;
}

std::shared_ptr<LootItemConfig> LootConfig::Find(const std::string& name) const {
    if (itemsDict) {
        auto it = itemsDict->find(name);
        return it == itemsDict->end() ? nullptr : it->second;
    }
    // Before the lookup exists, scanning from the back finds the last item with the key, the same
    // one Prepare would keep.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (*it && (*it)->key == name) return *it;
    return nullptr;
}

std::shared_ptr<LootConfig> LootConfig::Load(const std::string& relativePath) {
    const nlohmann::json j = eng::Assets::readJson(relativePath);
    if (!j.is_object() || !j.contains("items") || !j["items"].is_array())
        throw eng::DataError(relativePath, relativePath, "items", "expected a list of items");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "items") throw eng::DataError(relativePath, relativePath, it.key(), "no such field");
    const nlohmann::json& list = j["items"];
    if (list.empty()) throw eng::DataError(relativePath, relativePath, "items", "the catalogue is empty");

    auto config = std::make_shared<LootConfig>();
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string record = "items[" + std::to_string(i) + "]";
        // A copy, because "kind" is removed below: it only selects the class and is not one of the
        // item's own fields.
        nlohmann::json fields = list[i];
        if (!fields.is_object()) throw eng::DataError(relativePath, record, "", "expected an object");
        if (!fields.contains("kind") || !fields["kind"].is_string())
            throw eng::DataError(relativePath, record, "kind", "expected the item's kind");
        const std::string kind = fields["kind"].get<std::string>();
        fields.erase("kind");
        std::shared_ptr<LootItemConfig> item = MakeLootItemConfig(kind);
        if (!item) throw eng::DataError(relativePath, record, "kind", "unknown item kind '" + kind + "'");
        // Reader errors name the item by its key if it has one, else by position, such as
        // "items[4]".
        const std::string name = fields.contains("key") && fields["key"].is_string()
                                     ? fields["key"].get<std::string>()
                                     : record;
        // The callback resolves references to templates: "@card" looks up "card", while a lone "@"
        // or a text without it gives none.
        eng::ReadContext ctx{relativePath, name, [](std::string_view ref) -> eng::Object* {
                                 if (ref.size() > 1 && ref[0] == '@')
                                     return eng::Assets::instance().findTemplate(ref.substr(1));
                                 return nullptr;
                             }};
        eng::FieldReader reader(fields, ctx);
        item->Read(reader);
        if (item->key.empty()) throw eng::DataError(relativePath, record, "key", "an item needs a key");
        // The lookup is not built yet, so Find scans the items accepted so far.
        if (config->Find(item->key))
            throw eng::DataError(relativePath, item->key, "key", "a second item with this key");
        // The negated form also rejects a value that compares false with everything, such as NaN.
        if (!(item->price >= 0)) throw eng::DataError(relativePath, item->key, "price", "a price below 0");
        config->items.push_back(item);
    }
    config->Prepare();
    // Runs after all items are in place, so a loot box may name an item that stands later in the
    // file.
    for (const auto& item : config->items) item->ResolveReferences(*config, relativePath);
    return config;
}

} // namespace game
