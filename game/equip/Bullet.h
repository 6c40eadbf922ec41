#pragma once
// Marks a projectile object of the equipment library; it carries no data.
#include "engine/scene/Component.h"

namespace game {

class Bullet : public eng::Component {};

} // namespace game
