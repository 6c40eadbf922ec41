/*
 * Loads a folder of unit data into one UnitsData, in the order the files depend on each other:
 * templates and weapons first, then the setup that refers to them, then stats, then the persons
 * that pick from these. Keys in the JSON are turned into pointers on the way. A wrong type or
 * unknown key throws a DataError naming file, record and field, which ends the load; an empty list
 * in a person only logs a warning.
 */
#include "game/units/UnitsData.h"

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/DataError.h"
#include "game/units/Avatar.h"

namespace game {

namespace {

// Never returns null: a key that is not a string, or that finds no weapon, throws. Callers can
// therefore store the result unchecked.
std::shared_ptr<LootWeaponItemConfig> Weapon(const LootConfig& weapons, const nlohmann::json& key,
                                             const std::string& file, const std::string& record,
                                             const std::string& field) {
    if (!key.is_string()) throw eng::DataError(file, record, field, "expected a weapon key");
    auto w = weapons.FindAs<LootWeaponItemConfig>(key.get<std::string>());
    if (!w) throw eng::DataError(file, record, field, "unknown weapon '" + key.get<std::string>() + "'");
    return w;
}

std::vector<std::shared_ptr<LootWeaponItemConfig>> WeaponList(const LootConfig& weapons, const nlohmann::json& j,
                                                              const std::string& file, const std::string& record,
                                                              const std::string& field) {
    if (!j.is_array()) throw eng::DataError(file, record, field, "expected a list of weapon keys");
    std::vector<std::shared_ptr<LootWeaponItemConfig>> out;
    // Order and duplicates are kept. The index goes into the field name, so an error points at the
    // entry, such as weaponsMelee[2].
    for (size_t i = 0; i < j.size(); ++i)
        out.push_back(Weapon(weapons, j[i], file, record, field + "[" + std::to_string(i) + "]"));
    return out;
}

void WarnEmpty(bool empty, const std::string& file, const std::string& record, const std::string& field,
               const std::string& consequence) {
    if (empty) eng::Log::warning(file + ": " + record + "." + field + " is empty: " + consequence);
}

} // namespace

UnitsData UnitsData::Load(const std::string& folder) {
    UnitsData data;
    const std::string controllers = folder + "/controllers.json";
    eng::AnimationLibrary::instance().loadControllers(eng::Assets::readJson(controllers), controllers);
    eng::Assets::instance().loadTemplateFolder(folder + "/templates");
    data.weapons = LootConfig::Load(folder + "/weapons.json");

    const std::string setupFile = folder + "/setup.json";
    nlohmann::json setup = eng::Assets::readJson(setupFile);
    if (!setup.is_object()) throw eng::DataError(setupFile, setupFile, "", "expected an object");
    data.setup = std::make_shared<UnitsSetupConfig>();
    // The two melee weapons are required keys, resolved by hand against the weapon table. Each is
    // then erased from the JSON, so the generic reader below gets only the fields that remain.
    for (const char* field : {"meleeDefault", "meleeWithWeapon"}) {
        if (!setup.contains(field)) throw eng::DataError(setupFile, setupFile, field, "missing");
        auto w = Weapon(*data.weapons, setup[field], setupFile, setupFile, field);
        (std::string(field) == "meleeDefault" ? data.setup->meleeDefault : data.setup->meleeWithWeapon) = w;
        setup.erase(field);
    }
    // A reference is a template name behind '@': '@dot' looks up 'dot'. Anything else, a lone '@'
    // included, resolves to null.
    eng::ReadContext ctx{setupFile, setupFile, [](std::string_view ref) -> eng::Object* {
        return ref.size() > 1 && ref[0] == '@' ? eng::Assets::instance().findTemplate(ref.substr(1)) : nullptr;
    }};
    eng::FieldReader(setup, ctx).readAll(*data.setup);
    // The negated comparison is also true for NaN. StatsMediator gives no level by experience
    // while the target is not above 0, but hard levels still count.
    if (!(data.setup->expStartTarget > 0))
        eng::Log::warning(setupFile + ": expStartTarget is not above 0: units gain no levels by experience");

    // Each record becomes one shared object: persons that name the same stats key share it, so
    // changing it at run time would affect them all.
    for (auto& [key, value] : eng::Assets::readRecords<StatsUnitConfig>(folder + "/stats.json"))
        data.stats[key] = std::make_shared<StatsUnitConfig>(value);

    const std::string personsFile = folder + "/persons.json";
    const nlohmann::json persons = eng::Assets::readJson(personsFile);
    if (!persons.is_object()) throw eng::DataError(personsFile, personsFile, "", "expected an object of persons");
    for (auto it = persons.begin(); it != persons.end(); ++it) {
        const std::string& record = it.key();
        const nlohmann::json& p = *it;
        if (!p.is_object()) throw eng::DataError(personsFile, record, "", "expected an object");
        // Unknown names are refused, since a misspelt 'weaponMelee' would otherwise pass unnoticed
        // and leave the person without melee weapons.
        for (auto f = p.begin(); f != p.end(); ++f)
            if (f.key() != "weaponsMelee" && f.key() != "weaponsRange" && f.key() != "avatars" && f.key() != "stats")
                throw eng::DataError(personsFile, record, f.key(), "no such field");
        auto person = std::make_shared<PersonUnitConfig>();
        // A missing list reads as empty and leads only to a warning further down; a value of
        // another type, null included, throws.
        person->weaponsMelee = WeaponList(*data.weapons, p.value("weaponsMelee", nlohmann::json::array()), personsFile,
                                          record, "weaponsMelee");
        person->weaponsRange = WeaponList(*data.weapons, p.value("weaponsRange", nlohmann::json::array()), personsFile,
                                          record, "weaponsRange");
        const nlohmann::json avatars = p.value("avatars", nlohmann::json::array());
        if (!avatars.is_array()) throw eng::DataError(personsFile, record, "avatars", "expected a list of templates");
        for (size_t i = 0; i < avatars.size(); ++i) {
            const std::string field = "avatars[" + std::to_string(i) + "]";
            if (!avatars[i].is_string()) throw eng::DataError(personsFile, record, field, "expected a template name");
            Avatar* a = eng::Assets::instance().findTemplate<Avatar>(avatars[i].get<std::string>());
            if (!a)
                throw eng::DataError(personsFile, record, field,
                                     "no avatar template '" + avatars[i].get<std::string>() + "'");
            person->avatars.emplace_back(*a);
        }
        // Stats are optional. A unit whose model ends up with none gets the StatsUnitConfig
        // defaults in Unit::Prepare.
        if (p.contains("stats")) {
            if (!p["stats"].is_string()) throw eng::DataError(personsFile, record, "stats", "expected a stats key");
            auto s = data.stats.find(p["stats"].get<std::string>());
            if (s == data.stats.end())
                throw eng::DataError(personsFile, record, "stats", "unknown stats '" + p["stats"].get<std::string>() + "'");
            person->stats = s->second;
        }
        WarnEmpty(person->weaponsMelee.empty(), personsFile, record, "weaponsMelee", "its units strike bare-handed");
        WarnEmpty(person->weaponsRange.empty(), personsFile, record, "weaponsRange", "its units carry no gun");
        WarnEmpty(person->avatars.empty(), personsFile, record, "avatars", "its units are built without an avatar");
        data.persons[record] = person;
    }
    return data;
}

} // namespace game
