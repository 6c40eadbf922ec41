#pragma once
// The pointer-input switch of a canvas: while it is enabled the canvas's graphics take pointer
// hits; disabled, pointers pass through the canvas.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Canvas.h"

namespace eng {

class GraphicRaycaster : public Component {
public:
    using RequiredComponents = Requires<Canvas>;
};

} // namespace eng
