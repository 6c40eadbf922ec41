/*
 * Walks from the object itself up through its parents to the first with either component, and
 * returns null when none has one.
 */
#include "game/level/GoalCarrier.h"

#include "engine/scene/Object.h"
#include "game/level/Elevator.h"
#include "game/level/EnvironmentElement.h"

namespace game::GoalCarrier {

eng::Object* Of(eng::Object& object) {
    for (eng::Object* o = &object; o; o = o->parent())
        if (o->getComponent<EnvironmentElement>() || o->getComponent<Elevator>()) return o;
    return nullptr;
}

} // namespace game::GoalCarrier
