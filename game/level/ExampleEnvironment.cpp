/*
 * Subscribes a logging handler in awake and removes it by its stored id in onDestroy.
 */
#include "game/level/ExampleEnvironment.h"

#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "game/level/EnvironmentTrigger.h"
#include "game/units/Unit.h"

namespace game {

ENG_REGISTER_COMPONENT(ExampleEnvironment);

void ExampleEnvironment::awake() {
    auto* own = object().getComponent<EnvironmentTrigger>();
    // Without a trigger on the same object nothing is subscribed, and the component stays idle.
    if (!own) return;
    trigger = eng::Handle<EnvironmentTrigger>(*own);
    subscription_ = own->OnTriggerActivated.add(
        [](Unit& unit) { eng::Log::info("Environment triggered by " + unit.object().name()); });
}

void ExampleEnvironment::onDestroy() {
    if (auto* t = trigger.get()) t->OnTriggerActivated.remove(subscription_);
}

} // namespace game
