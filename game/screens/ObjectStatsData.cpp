/*
 * Builds presented-keys; the kind's name keeps equal keys apart, as in "Unit_a" and "Area_a".
 */
#include "game/screens/ObjectStatsData.h"

#include "engine/core/Format.h"
#include "game/loot/EnumText.h"

namespace game {

std::string ObjectStatsData::GetPresentKey(DetailItemType type, const std::string& key) {
    return eng::format("{0}_{1}", std::string(EnumText(type)), key);
}

} // namespace game
