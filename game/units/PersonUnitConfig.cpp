#include "game/units/PersonUnitConfig.h"

#include <optional>

#include "engine/core/Random.h"
#include "game/core/UtilsHelper.h"
#include "game/units/UnitsSetupConfig.h"

namespace game {

std::shared_ptr<PersonUnitValue> PersonUnitConfig::GetValue(eng::SeededRandom* random) const {
    return std::make_shared<PersonUnitValue>(this, random);
}

PersonUnitValue::PersonUnitValue(const PersonUnitConfig* config, eng::SeededRandom* random) {
    if (!config) return;
    std::optional<eng::SeededRandom> fresh;
    if (!random) fresh = eng::Random::instance().fresh();
    eng::SeededRandom& r = random ? *random : *fresh;
    weaponMeleeParams = UnitsSetupConfig::ParamsOf(UtilsHelper::Random(config->weaponsMelee, r));
    weaponRangeParams = UnitsSetupConfig::ParamsOf(UtilsHelper::Random(config->weaponsRange, r));
    avatar = UtilsHelper::Random(config->avatars, r);
    stats = config->stats;
}

} // namespace game
