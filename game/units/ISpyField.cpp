/*
 * Looks for a living enemy; units without stats are skipped, and an empty list gives true.
 */
#include "game/units/ISpyField.h"

#include "game/units/StatsMediator.h"
#include "game/units/Unit.h"

namespace game {

bool ISpyField::IsAllEnemyKilled() const {
    for (Unit& u : units())
        if (u.isEnemy() && u.stats && u.stats->isAlive()) return false;
    return true;
}

} // namespace game
