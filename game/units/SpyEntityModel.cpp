/*
 * Builds a unit's spawn data in one go: the looks and stats come from the person unless stats are
 * passed in, and the starting level is either given or drawn from the set's range.
 */
#include "game/units/SpyEntityModel.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Numeric.h"

namespace game {

SpyEntityModel::SpyEntityModel(eng::Handle<ISpyField> owner_, std::shared_ptr<PersonUnitValue> person_,
                               std::shared_ptr<UnitSet> info_, std::optional<glm::vec2> remap,
                               std::optional<int> hardLevel, std::shared_ptr<StatsUnitConfig> stats_,
                               eng::SeededRandom* random)
    : SubentityModel<ISpyField>(std::move(owner_)), info(std::move(info_)), person(std::move(person_)) {
    if (person) avatar = person->avatar;
    stats = stats_ ? std::move(stats_) : (person ? person->stats : nullptr);
    // A given level is taken as it stands, with no draw from the generator.
    if (hardLevel) {
        initLevel = *hardLevel;
        return;
    }
    const double draw = random ? random->nextDouble() : static_cast<double>(eng::Random::instance().value());
    const float t = std::clamp(static_cast<float>(draw), 0.0f, 1.0f);
    const glm::ivec2 range = info ? info->level : glm::ivec2(0);
    float level = static_cast<float>(range.x) + static_cast<float>(range.y - range.x) * t;
    // A remap stretches the 0..10 scale onto the floor's range: a drawn 4 with remap (10, 20)
    // gives 10 + 0.4 * 10 = 14.
    if (remap) level = remap->x + (level / static_cast<float>(unitLevelRangeBase)) * (remap->y - remap->x);
    initLevel = eng::roundToInt32(std::max(level, 1.0f));
}

} // namespace game
