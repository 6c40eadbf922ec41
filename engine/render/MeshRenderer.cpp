/*
 * Derives world bounds from the neighbouring filter's mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/Object.h"

namespace eng {

Bounds MeshRenderer::worldBounds() const {
    if (!filter_) filter_ = getComponent<MeshFilter>();
    const MeshFilter* filter = filter_.get();
    // Reads sharedMesh() because mesh() would create a mesh during a mere bounds query.
    const Bounds local = filter && filter->sharedMesh() ? filter->sharedMesh()->bounds() : Bounds();
    return transformBounds(object().transform(), local);
}

} // namespace eng
