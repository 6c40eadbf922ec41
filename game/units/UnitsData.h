#pragma once
// The units' designer data from one folder: the blows' and guards' weapons (an item catalogue), the
// shared setup, the stats records and the persons, with the unit, avatar, rig, weapon, tracer and
// decal templates. Loading is strict: a bad value throws eng::DataError naming the file, the record
// and the field; data a floor can run with but that is likely a slip (an empty weapon or avatar
// list, an experience target of 0) logs a warning.
#include <map>
#include <memory>
#include <string>

#include "game/loot/LootConfig.h"
#include "game/units/PersonUnitConfig.h"
#include "game/units/StatsUnitConfig.h"
#include "game/units/UnitsSetupConfig.h"

namespace game {

struct UnitsData {
    std::shared_ptr<LootConfig> weapons;
    std::shared_ptr<UnitsSetupConfig> setup;
    std::map<std::string, std::shared_ptr<StatsUnitConfig>> stats;
    std::map<std::string, std::shared_ptr<PersonUnitConfig>> persons;

    // Loads the templates of folder/templates, then the records of folder.
    static UnitsData Load(const std::string& folder = "units");
};

} // namespace game
