/*
 * Lists the record types a save file may hold at its root, in a static array so the returned span
 * stays valid after the call.
 */
#include "game/core/DataSavesRoots.h"

#include "game/core/GameModuleBase.h"
#include "game/mission/GameSavesData.h"
#include "game/loot/LootSaveData.h"

namespace game {

std::span<const eng::nrbf::TypeName> savedRootTypes() {
    static constexpr eng::nrbf::TypeName roots[] = {GameSavesData::nrbfType, LootSaveData::nrbfType,
                                                    GameModuleBase::EmptySaves::nrbfType};
    return roots;
}

} // namespace game
