/*
 * Registers the sprite renderer as a component and derives its world bounds from size and
 * transform, without local depth.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace eng {

ENG_REGISTER_COMPONENT(eng::SpriteRenderer);

Bounds SpriteRenderer::worldBounds() const {
    return transformBounds(transform(), Bounds(glm::vec3(0.0f), glm::vec3(size.x, size.y, 0.0f)));
}

} // namespace eng
