/*
 * Registers the line, trail, sprite and outline components with the component registry.
 */
#include "engine/render/LineRenderers.h"

#include "engine/data/ComponentRegistry.h"

namespace eng {

ENG_REGISTER_COMPONENT(LineRenderer);
ENG_REGISTER_COMPONENT(TrailRenderer);
ENG_REGISTER_COMPONENT(SpriteRenderer);
ENG_REGISTER_COMPONENT(Outline);

} // namespace eng
