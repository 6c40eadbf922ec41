#pragma once
// Renders the mesh of the MeshFilter beside it; its world bounds are that mesh's bounds moved by the
// object's transform (a point at the object without a mesh).
#include "engine/render/Renderer.h"

namespace eng {

class MeshRenderer : public Renderer {
public:
    Bounds worldBounds() const override;

    template <class V>
    void describe(V& v) {
        Renderer::describe(v);
    }
};

} // namespace eng
