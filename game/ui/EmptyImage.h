#pragma once
// An invisible graphic: it draws nothing and still takes pointer hits (a click area).
#include "engine/ui/Graphic.h"

namespace game {

class EmptyImage : public eng::Graphic {};

} // namespace game
