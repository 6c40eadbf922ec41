#include "game/level/Elevator.h"

#include "engine/data/ComponentRegistry.h"

namespace game {

ENG_REGISTER_COMPONENT(Elevator);

} // namespace game
