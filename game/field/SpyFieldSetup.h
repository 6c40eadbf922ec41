#pragma once
// Assembles a mission field from the default designer data: the floor template as its generator,
// the guard and player templates, the player's look and the field's own data file.
#include <map>
#include <memory>
#include <string>

#include "game/field/SpyField.h"
#include "game/units/UnitsData.h"

namespace game::SpyFieldSetup {

inline constexpr const char* kFieldData = "field/field.json";

// Needs the floor's and the units' templates loaded; throws eng::DataError for bad field data.
SpyField& Create(const UnitsData& units, const std::map<std::string, std::shared_ptr<DropItemConfig>>& drops);

} // namespace game::SpyFieldSetup
