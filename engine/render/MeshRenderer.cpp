#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/Object.h"

namespace eng {

Bounds MeshRenderer::worldBounds() const {
    const MeshFilter* filter = getComponent<MeshFilter>();
    const Bounds local = filter && filter->sharedMesh() ? filter->sharedMesh()->bounds() : Bounds();
    return transformBounds(object().transform(), local);
}

} // namespace eng
