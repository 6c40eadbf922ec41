/*
 * Turns collider contacts into unit reports; both callbacks use the same filter, so entering and
 * leaving are judged by the same rules.
 */
#include "game/level/EnvironmentTrigger.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "game/units/Unit.h"

namespace game {

ENG_REGISTER_COMPONENT(EnvironmentTrigger);

Unit* EnvironmentTrigger::Accepted(eng::Collider& other) const {
    if (other.isTrigger() && !isAcceptTriggers) return nullptr;
    // Searches upward because the collider may sit on a child of the unit.
    Unit* unit = other.object().getComponentInParent<Unit>();
    if (!unit || !(unit->isPlayer || isAvailableToEnemies)) return nullptr;
    return unit;
}

void EnvironmentTrigger::onTriggerEnter(eng::Collider& other) {
    if (Unit* unit = Accepted(other)) {
        // Set before raising, so listeners already read the new state.
        IsTriggered = true;
        OnTriggerActivated.raise(*unit);
    }
}

void EnvironmentTrigger::onTriggerExit(eng::Collider& other) {
    if (Unit* unit = Accepted(other)) {
        IsTriggered = false;
        OnTriggerDeactivated.raise(*unit);
    }
}

} // namespace game
