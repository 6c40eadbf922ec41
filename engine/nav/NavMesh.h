#pragma once
// The navigation mesh that units plan their walks on: built in tiles from floor and obstacle boxes,
// partly rebuilt when obstacles change, and asked for nearest mesh points and paths.
#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/Engine.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavPath.h"

namespace eng {

struct NavHit {
    glm::vec3 position{0.0f};
    float distance = 0.0f;
};

class NavMesh : public Subsystem {
public:
    // Voxel size and the agent the mesh is cut for (world units, degrees).
    static constexpr float kCellSize = 0.1f;
    static constexpr float kCellHeight = 0.1f;
    static constexpr int kTileVoxels = 64;
    static constexpr float kTileSize = kCellSize * kTileVoxels;
    static constexpr float kAgentRadius = 0.3f;
    static constexpr float kAgentHeight = 1.8f;
    static constexpr float kAgentClimb = 0.4f;
    static constexpr float kMaxSlope = 45.0f;
    // How far from the mesh a path's start and goal may lie.
    static constexpr float kEndpointReach = kAgentHeight;

    NavMesh();
    ~NavMesh() override;
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Replaces the mesh by one built from input; false, leaving no mesh, when nothing is walkable.
    bool build(const NavBuildInput& input);
    // Rebuilds only the tiles that changed obstacles reach; changed floors mean a full build.
    // Returns the number of tiles rebuilt.
    int rebuild(const NavBuildInput& input);
    void clear();

    bool empty() const;
    // Tiles along x and z, and the world point where tile (0, 0) begins.
    glm::ivec2 tileGrid() const;
    glm::vec3 origin() const;
    // Tiles that hold polygons.
    int tileCount() const;
    // Each polygon of the mesh as its world-space outline, for drawing the mesh.
    void forEachPolygon(const std::function<void(std::span<const glm::vec3>)>& fn) const;

    // The mesh point nearest to p, if one lies within Euclidean distance maxDistance.
    std::optional<NavHit> samplePosition(glm::vec3 p, float maxDistance) const;
    // Plans from one point to another; true when a path is found, which includes a partial one.
    bool calculatePath(glm::vec3 from, glm::vec3 to, NavPath& path) const;

    /// Path queries since the engine started (for benchmarks).
    uint64_t pathQueries() const { return pathQueries_; }

private:
    mutable uint64_t pathQueries_ = 0;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
