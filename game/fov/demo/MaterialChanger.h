#pragma once
// A marker the demonstration scenes carry; it has no behaviour.
#include "engine/scene/Component.h"

namespace game {

class MaterialChanger : public eng::Component {};

} // namespace game
