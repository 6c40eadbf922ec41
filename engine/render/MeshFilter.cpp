/*
 * Creates the mesh on first use, named after its object.
 */
#include "engine/render/MeshFilter.h"

#include "engine/scene/Object.h"

namespace eng {

Mesh& MeshFilter::mesh() {
    if (!mesh_) mesh_ = std::make_shared<Mesh>(object().name() + " Mesh");
    return *mesh_;
}

} // namespace eng
