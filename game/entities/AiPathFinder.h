#pragma once
// Path following for a unit: plans a path over the navigation mesh from the owner's position and
// hands out its corners one by one as the owner reaches them.
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/nav/NavPath.h"
#include "engine/scene/Component.h"

namespace game {

class AiPathFinder : public eng::Component {
public:
    float _distanceToWaypointThreshold = 1.0f;
    float _closestPointThreshold = 3.0f;
    int _pathWaypointsInitialSize = 5;
    int _pathWaypointsExtraIncrement = 5;
    bool _debugDrawPath = false;

    template <class V>
    void describe(V& v) {
        eng::Component::describe(v);
        v("_distanceToWaypointThreshold", _distanceToWaypointThreshold);
        v("_closestPointThreshold", _closestPointThreshold);
        v("_pathWaypointsInitialSize", _pathWaypointsInitialSize);
        v("_pathWaypointsExtraIncrement", _pathWaypointsExtraIncrement);
        v("_debugDrawPath", _debugDrawPath);
    }

    void awake() override;

    // Plans a new path from the owner's position to the target (or its nearest mesh point).
    void CalculatePath(glm::vec3 targetPosition);
    // Both advance past a reached corner first, then give the way to the next corner.
    glm::vec3 GetPathDirection();
    std::optional<glm::vec3> GetPathPosition();
    // A path with a corner still to walk, longer than minDistance.
    bool PathIsValid(float minDistance) const;
    void ResetPath();

    int pathWaypointsCount() const { return _pathWaypointsCount; }
    int nextWaypointIndex() const { return _nextWaypointIndex; }
    float pathDistance() const { return _pathDistance; }
    // The corner buffer; its first pathWaypointsCount() entries are the path.
    const std::vector<glm::vec3>& pathWaypoints() const { return _pathWaypoints; }

private:
    void Advance();

    eng::NavPath _agentPath;
    std::vector<glm::vec3> _pathWaypoints;
    glm::vec3 _nextWaypointDirection{0.0f};
    std::optional<glm::vec3> _nextWaypointPosition;
    int _pathWaypointsCount = 0;
    int _nextWaypointIndex = 0;
    float _pathDistance = 0.0f;
};

} // namespace game
