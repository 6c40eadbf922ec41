#pragma once
// The component that holds an object's mesh. mesh() makes an empty one on first use, so a renderer
// beside it always has something to draw; copies of the object share the mesh they were made from.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace eng {

class MeshFilter : public Component {
public:
    Mesh& mesh();
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void setSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    template <class V>
    void describe(V& v) {
        v("sharedMesh", mesh_);
    }

private:
    std::shared_ptr<Mesh> mesh_;
};

} // namespace eng
