/*
 * Deals a fixed blow to units that activate a trigger. The subscription made on waking starts a
 * short delayed task per unit and is removed on destruction.
 */
#include "game/level/DamageTrigger.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Tasks.h"
#include "game/level/EnvironmentTrigger.h"
#include "game/units/CombatMediator.h"
#include "game/units/Unit.h"

namespace game {

ENG_REGISTER_COMPONENT(DamageTrigger);

void DamageTrigger::awake() {
    // An unset trigger falls back to the one on the same object.
    if (!trigger)
        if (auto* own = object().getComponent<EnvironmentTrigger>()) trigger = eng::Handle<EnvironmentTrigger>(*own);
    auto* t = trigger.get();
    if (!t) return;
    subscription_ = t->OnTriggerActivated.add([this](Unit& unit) {
        eng::spawn(Hit(eng::Handle<Unit>(unit)), lifeToken());
    });
}

void DamageTrigger::onDestroy() {
    if (auto* t = trigger.get()) t->OnTriggerActivated.remove(subscription_);
}

eng::Task<void> DamageTrigger::Hit(eng::Handle<Unit> unit) {
    co_await eng::delayMs(1);
    Unit* u = unit.get();
    // Looked at after the wait: a unit destroyed or disabled in between takes no damage.
    if (!u || !u->enabled() || !u->combat) co_return;
    u->combat->ApplyDamage(nullptr, kDamage, true, kCriticalModifier);
}

} // namespace game
