/*
 * Prepares all modules before initialising any, so an Init can use what later modules prepared.
 */
#include "game/core/GameModulesManager.h"

namespace game {

void GameModulesManager::start() {
    for (const auto& m : modules) m->PreInit();
    for (const auto& m : modules) m->Init();
}

} // namespace game
