#pragma once
// Mesh data as the game builds it: vertices, normals, texture coordinates and a triangle list, with
// bounds that follow the vertices. Nothing is drawn; the bounds feed the visibility test. A mesh whose
// vertices all coincide keeps the point bounds of that spot.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Bounds.h"

namespace eng {

class Mesh {
public:
    explicit Mesh(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // Drops vertices, normals, texture coordinates and triangles.
    void clear();

    // Vertices in the mesh's local frame; the bounds are recomputed.
    void setVertices(std::span<const glm::vec3> vertices);
    void setNormals(std::span<const glm::vec3> normals);
    void setUVs(std::span<const glm::vec2> uvs);
    // Index triples into the vertices. A list that is not whole triples or points past the vertices is
    // refused with an error and the old triangles stay.
    bool setTriangles(std::span<const int32_t> indices);
    void recalculateBounds();

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<glm::vec2>& uvs() const { return uvs_; }
    const std::vector<int32_t>& triangles() const { return triangles_; }
    size_t vertexCount() const { return vertices_.size(); }
    const Bounds& bounds() const { return bounds_; }

    // Times the triangle list was replaced; lets callers tell a rebuild from a vertex update.
    uint64_t topologyVersion() const { return topologyVersion_; }

private:
    std::string name_;
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uvs_;
    std::vector<int32_t> triangles_;
    Bounds bounds_;
    uint64_t topologyVersion_ = 0;
};

} // namespace eng
