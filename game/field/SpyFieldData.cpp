/*
 * Fills a SpyField from its data file, turning the names in the record into shared objects and
 * loaded templates. Apply reads the record and resolves persons, stats and drop kinds in the maps
 * it is given, so those must be loaded first. Bad data throws a DataError naming the file and
 * field, whereas a view template that is not loaded only costs a warning. Fields are assigned one
 * by one, so an exception leaves the earlier ones already changed.
 */
#include "game/field/SpyFieldData.h"

#include "engine/data/Assets.h"
#include "engine/core/Log.h"
#include "engine/data/DataError.h"
#include "game/field/SpyField.h"

namespace game {

namespace {
// Serves both as the name of the record to read and as the record name in errors and warnings.
constexpr const char* kRecord = "SpyField";

// Finds a named entry or throws with the field's path and the kind of thing sought. The result is
// a copy of the mapped value; for shared pointers, fields that name the same key therefore share
// one object.
template <class M>
auto linked(const M& map, const std::string& key, const std::string& file, const std::string& field, const char* what) {
    auto it = map.find(key);
    if (it == map.end()) throw eng::DataError(file, kRecord, field, std::string("unknown ") + what + " '" + key + "'");
    return it->second;
}

// Builds one spawn set from its record. The field argument is the path so far and is extended for
// errors, for example to "enemySets.guards[1].persons[0]".
std::shared_ptr<UnitSet> unitSetOf(const SpyFieldData::UnitSetRecord& r, const UnitsData& units, const std::string& file,
                                   const std::string& field) {
    // Equal bounds pass, so a level range of 3 to 3 is valid.
    if (r.level.x > r.level.y) throw eng::DataError(file, kRecord, field + ".level", "a reversed range");
    // SpyField::RandomLevelPosition multiplies the level's depth by 1 - walkRestrict. A value
    // above 1 would make that band negative and place units beyond the level's far edge.
    if (r.walkRestrict < 0 || r.walkRestrict > 1)
        throw eng::DataError(file, kRecord, field + ".walkRestrict", "must lie in [0, 1]");
    auto set = std::make_shared<UnitSet>();
    set->key = r.key;
    set->count = r.count;
    set->level = r.level;
    set->walkRestrict = r.walkRestrict;
    for (size_t i = 0; i < r.persons.size(); ++i)
        set->persons.push_back(
            linked(units.persons, r.persons[i], file, field + ".persons[" + std::to_string(i) + "]", "person"));
    return set;
}
// A loaded template carrying a T, none (with a warning) when it is not loaded.
template <class T>
eng::Object* viewTemplate(const std::string& name, const std::string& file, const std::string& field,
                          const std::string& without) {
    // Three outcomes: an empty name means the view is not wanted and gives null silently, a
    // template that is not loaded gives null with a warning, and a loaded template without the T
    // component throws.
    if (name.empty()) return nullptr;
    eng::Object* t = eng::Assets::instance().findTemplate(name);
    if (!t) {
        eng::Log::warning(file + ": " + kRecord + "." + field + " '" + name + "' is not loaded: " + without);
        return nullptr;
    }
    if (!t->getComponent<T>()) throw eng::DataError(file, kRecord, field, "template '" + name + "' is not of the field's kind");
    return t;
}
} // namespace

void SpyFieldData::Apply(SpyField& field, const std::string& relativePath, const UnitsData& units,
                         const std::map<std::string, std::shared_ptr<DropItemConfig>>& drops) {
    const std::string& f = relativePath;
    const auto data = eng::Assets::readRecord<SpyFieldData>(relativePath, kRecord);
    field.basicSeed = data.basicSeed;
    field.contractSeed = data.contractSeed;
    field.envTypesExp = data.envTypesExp;
    field.envTypesHeal = data.envTypesHeal;
    field.envTypesMoney = data.envTypesMoney;
    field.envIcoExp = data.envIcoExp;
    field.envIcoHeal = data.envIcoHeal;
    field.envIcoMoney = data.envIcoMoney;
    field.dropCrystal = linked(drops, data.dropCrystal, f, "dropCrystal", "drop kind");
    field.dropCase = linked(drops, data.dropCase, f, "dropCase", "drop kind");
    field.dropMoney = linked(drops, data.dropMoney, f, "dropMoney", "drop kind");
    field.dropMedicine = linked(drops, data.dropMedicine, f, "dropMedicine", "drop kind");
    // Emptied before filling, so that applying the data again does not append to the earlier
    // entries; the enemy sets below are treated the same way.
    field.nonCollectedDrops.clear();
    for (size_t i = 0; i < data.nonCollectedDrops.size(); ++i)
        field.nonCollectedDrops.push_back(linked(drops, data.nonCollectedDrops[i], f,
                                                 "nonCollectedDrops[" + std::to_string(i) + "]", "drop kind"));
    if (eng::Object* t = viewTemplate<DropViewBase>(data.dropPrefab, f, "dropPrefab", "pickups are handed over at once"))
        field.dropPrefab = eng::Handle<DropViewBase>(*t->getComponent<DropViewBase>());
    field.hitInfoPrefab = viewTemplate<IHitInfoView>(data.hitInfoPrefab, f, "hitInfoPrefab", "no hit texts");
    field.hitEffectPrefab = viewTemplate<IHitEffect>(data.hitEffectPrefab, f, "hitEffectPrefab", "no hit flashes");
    // Layers that block a spawn point: RandomLevelPosition rejects a point whose test sphere
    // touches one of them.
    field.obstacleMask = static_cast<eng::LayerMask>(data.obstacleMask);
    field.playerSetup = unitSetOf(data.playerSetup, units, f, "playerSetup");
    field.playerStats = linked(units.stats, data.playerStats, f, "playerStats", "stats record");
    field.enemySets.clear();
    // The keys must match those of the unit sets chosen by the contracts config, as
    // SpyField::Rebuild looks the guards up by them.
    for (const auto& [key, sets] : data.enemySets) {
        // A key with an empty list would be found by Rebuild and spawn no guards without any
        // message, so it is rejected at load time.
        if (sets.empty()) throw eng::DataError(f, kRecord, "enemySets." + key, "an enemy set without spawn sets");
        for (size_t i = 0; i < sets.size(); ++i)
            field.enemySets[key].push_back(unitSetOf(sets[i], units, f, "enemySets." + key + "[" + std::to_string(i) + "]"));
    }
}

} // namespace game
