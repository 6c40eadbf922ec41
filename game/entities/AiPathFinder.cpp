/*
 * Plans a path into a reusable corner buffer and walks an index along it. CalculatePath fills the
 * buffer and points the index at the first corner to reach; after that, progress happens only when
 * a getter calls Advance, so the owner has to keep asking while it moves. An index above 0 means a
 * corner is left to walk, and -1 means the path is finished or reset.
 */
#include "game/entities/AiPathFinder.h"

#include <algorithm>
#include <span>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/math/Vectors.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Transform.h"

namespace game {

ENG_REGISTER_COMPONENT(AiPathFinder);

void AiPathFinder::awake() {
    _pathWaypoints.assign(static_cast<size_t>(std::max(_pathWaypointsInitialSize, 0)), glm::vec3(0.0f));
}

void AiPathFinder::CalculatePath(glm::vec3 targetPosition) {
    _nextWaypointIndex = 0;
    const eng::NavMesh& nav = eng::Engine::get<eng::NavMesh>();
    // With no mesh point within the threshold, the target is tried as given.
    if (const auto nearest = nav.samplePosition(targetPosition, _closestPointThreshold)) targetPosition = nearest->position;
    if (!nav.calculatePath(transform().position(), targetPosition, _agentPath)) {
        ResetPath();
        return;
    }
    // Grow until every corner fits, so a long path is never cut short.
    int count = _agentPath.getCorners(_pathWaypoints);
    // A count equal to the buffer size may mean corners were left out, so one slot must stay
    // spare: 5 corners in a buffer of 5 grow it to 10 with an increment of 5. The increment is at
    // least 1, so each pass enlarges the buffer.
    while (count >= static_cast<int>(_pathWaypoints.size())) {
        _pathWaypoints.resize(static_cast<size_t>(count) + static_cast<size_t>(std::max(_pathWaypointsExtraIncrement, 1)));
        count = _agentPath.getCorners(_pathWaypoints);
    }
    _pathWaypointsCount = count;
    if (count > 1) {
        // Corner 0 is the start of the path, so walking begins at corner 1.
        _nextWaypointIndex = 1;
        float distance = 0.0f;
        for (int i = 1; i < count; ++i) distance += glm::distance(_pathWaypoints[size_t(i - 1)], _pathWaypoints[size_t(i)]);
        _pathDistance = distance;
    }
}

void AiPathFinder::Advance() {
    const glm::vec3 position = transform().position();
    if (_pathWaypointsCount > 0 && _nextWaypointIndex >= 0) {
        const glm::vec3 next = _pathWaypoints[size_t(_nextWaypointIndex)];
        const float reach = _distanceToWaypointThreshold;
        // Passes at most one corner per call. With 3 corners, reaching index 2 gives -1.
        if (eng::sqrMagnitude(next - position) <= reach * reach)
            _nextWaypointIndex = _nextWaypointIndex + 1 < _pathWaypointsCount ? _nextWaypointIndex + 1 : -1;
    }
    if (_nextWaypointIndex > 0) _nextWaypointPosition = _pathWaypoints[size_t(_nextWaypointIndex)];
    else _nextWaypointPosition.reset();
    _nextWaypointDirection = glm::vec3(0.0f);
    if (_nextWaypointPosition) {
        const glm::vec3 offset = *_nextWaypointPosition - position;
        const float distance = glm::length(offset);
        // Standing on the corner leaves the direction zero instead of dividing by a tiny length.
        if (distance > 1e-5f) _nextWaypointDirection = offset / distance;
    }
}

glm::vec3 AiPathFinder::GetPathDirection() {
    Advance();
    return _nextWaypointDirection;
}

std::optional<glm::vec3> AiPathFinder::GetPathPosition() {
    Advance();
    return _nextWaypointPosition;
}

bool AiPathFinder::PathIsValid(float minDistance) const { return _nextWaypointIndex > 0 && minDistance < _pathDistance; }

// The waypoint position is left to the next Advance, which clears it on seeing -1.
void AiPathFinder::ResetPath() {
    _pathDistance = 0.0f;
    _pathWaypointsCount = 0;
    _nextWaypointIndex = -1;
    _nextWaypointDirection = glm::vec3(0.0f);
}

} // namespace game
