#pragma once
// The model of one unit on a floor: its person, looks, stats and starting level. Its owner is the
// mission field.
#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/SeededRandom.h"
#include "engine/scene/Handle.h"
#include "game/entities/SubentityModel.h"
#include "game/units/PersonUnitConfig.h"
#include "game/units/UnitSet.h"

namespace game {

class Avatar;
class ISpyField;

class SpyEntityModel : public SubentityModel<ISpyField> {
public:
    static constexpr int unitLevelRangeBase = 10;

    int initLevel = 0;
    eng::Handle<Avatar> avatar;
    std::shared_ptr<UnitSet> info;
    std::shared_ptr<PersonUnitValue> person;
    std::shared_ptr<StatsUnitConfig> stats;

    // Guards: remap = the floor's level range, no hard level, the floor's generator. The player: no
    // remap, its run level as hardLevel, no generator.
    SpyEntityModel(eng::Handle<ISpyField> owner, std::shared_ptr<PersonUnitValue> person,
                   std::shared_ptr<UnitSet> info, std::optional<glm::vec2> remap, std::optional<int> hardLevel,
                   std::shared_ptr<StatsUnitConfig> stats, eng::SeededRandom* random);
};

} // namespace game
