#pragma once
// A path over the navigation mesh: whether the goal was reached and the corners to walk, start first.
#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace eng {

enum class NavPathStatus {
    Complete,  // ends at the goal
    Partial,   // the goal is unreachable; ends at the reachable point nearest to it
    Invalid,   // no path (start or goal off the mesh)
};

class NavPath {
public:
    NavPathStatus status() const { return status_; }
    const std::vector<glm::vec3>& corners() const { return corners_; }

    // Copies as many corners as fit into out and returns the path's full corner count, so a caller
    // whose buffer was too small can grow it and read again.
    int getCorners(std::span<glm::vec3> out) const;

    void clear();

private:
    friend class NavMesh;
    NavPathStatus status_ = NavPathStatus::Invalid;
    std::vector<glm::vec3> corners_;
};

} // namespace eng
