/*
 * Turns a JSON file of drop kinds into a map by key and links each kind to the catalogue item it
 * converts into. Any bad record throws, so a caller gets the complete map or nothing. Conversions
 * are looked up while reading, so the catalogue must already hold its items.
 */
#include "game/loot/DropItemConfig.h"

#include "engine/data/Assets.h"
#include "engine/data/DataError.h"

namespace game {

std::map<std::string, std::shared_ptr<DropItemConfig>> DropItemConfig::LoadAll(const std::string& relativePath,
                                                                                 const LootConfig& catalogue) {
    const nlohmann::json j = eng::Assets::readJson(relativePath);
    // The size test refuses a second top-level field, so a stray one fails here instead of being
    // ignored.
    if (!j.is_object() || !j.contains("drops") || !j["drops"].is_array() || j.size() != 1)
        throw eng::DataError(relativePath, relativePath, "drops", "expected {\"drops\": [...]}");
    std::map<std::string, std::shared_ptr<DropItemConfig>> out;
    const nlohmann::json& list = j["drops"];
    for (size_t i = 0; i < list.size(); ++i) {
        // Error messages name the record by its own key when that is readable, else by position:
        // the third entry becomes "drops[2]".
        const std::string record = list[i].is_object() && list[i].contains("key") && list[i]["key"].is_string()
                                       ? list[i]["key"].get<std::string>()
                                       : "drops[" + std::to_string(i) + "]";
        eng::ReadContext ctx{relativePath, record, nullptr};
        auto drop = std::make_shared<DropItemConfig>();
        eng::FieldReader(list[i], ctx).readAll(*drop);
        if (drop->key.empty()) throw eng::DataError(relativePath, record, "key", "a drop needs a key");
        if (!drop->lootConversionKey.empty()) {
            drop->lootConversion = catalogue.Find(drop->lootConversionKey);
            if (!drop->lootConversion)
                throw eng::DataError(relativePath, record, "lootConversion", "unknown item '" + drop->lootConversionKey + "'");
        }
        if (!out.emplace(drop->key, drop).second)
            throw eng::DataError(relativePath, record, "key", "a second drop with this key");
    }
    return out;
}

} // namespace game
