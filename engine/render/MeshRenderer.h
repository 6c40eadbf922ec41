#pragma once
// Renders the mesh of the MeshFilter beside it; its world bounds are that mesh's bounds moved by the
// object's transform (a point at the object without a mesh).
#include "engine/render/Renderer.h"
#include "engine/scene/Handle.h"

namespace eng {

class MeshFilter;

class MeshRenderer : public Renderer {
public:
    Bounds worldBounds() const override;

    template <class V>
    void describe(V& v) {
        Renderer::describe(v);
    }

private:
    mutable Handle<MeshFilter> filter_;  // found on first use, again once it is gone
};

} // namespace eng
