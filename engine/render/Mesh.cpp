/*
 * Stores mesh arrays, keeps the bounds in step with the vertices and checks triangle indices. Set
 * vertices before triangles, because setTriangles tests each index against the vertices held at
 * that moment.
 */
#include "engine/render/Mesh.h"

#include <glm/common.hpp>

#include "engine/core/Log.h"

namespace eng {

void Mesh::clear() {
    vertices_.clear();
    normals_.clear();
    uvs_.clear();
    triangles_.clear();
    bounds_ = Bounds();
    ++topologyVersion_;
}

void Mesh::setVertices(std::span<const glm::vec3> vertices) {
    vertices_.assign(vertices.begin(), vertices.end());
    recalculateBounds();
}

void Mesh::setNormals(std::span<const glm::vec3> normals) { normals_.assign(normals.begin(), normals.end()); }

void Mesh::setUVs(std::span<const glm::vec2> uvs) { uvs_.assign(uvs.begin(), uvs.end()); }

bool Mesh::setTriangles(std::span<const int32_t> indices) {
    if (indices.size() % 3 != 0) {
        Log::error("Mesh '" + name_ + "': the triangle list must hold whole index triples.");
        return false;
    }
    // The whole list is checked before anything is assigned, so a refusal leaves both the old
    // triangles and the version untouched. With 4 vertices, index 3 passes and 4 is refused.
    for (int32_t i : indices) {
        if (i < 0 || static_cast<size_t>(i) >= vertices_.size()) {
            Log::error("Mesh '" + name_ + "': a triangle index lies outside the vertices.");
            return false;
        }
    }
    triangles_.assign(indices.begin(), indices.end());
    ++topologyVersion_;
    return true;
}

void Mesh::recalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Seeded from a real vertex so the origin does not widen the box.
    glm::vec3 lo = vertices_.front(), hi = vertices_.front();
    for (const glm::vec3& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::fromMinMax(lo, hi);
}

} // namespace eng
