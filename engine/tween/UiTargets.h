#pragma once
// Tween targets on UI components: the alpha of a canvas group and the colour of a graphic (an
// image or a text). Each holds its component weakly and answers kill(component).
#include "engine/math/Color.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenTarget.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

TweenTarget<float> alphaOf(const Handle<CanvasGroup>& group);
TweenTarget<Color> colorOf(const Handle<Graphic>& graphic);

} // namespace eng
