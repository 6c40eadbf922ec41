#pragma once
// One guard action: a point to walk to (none: stay), how close counts as there, how long to stay,
// and callbacks on arrival and at the end.
#include <functional>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"

namespace game {

class Unit;

class AIActionTarget {
public:
    using Callback = std::function<void(AIActionTarget&)>;

    eng::Handle<Unit> unit;
    std::optional<glm::vec3> targetPosition;
    std::optional<float> targetDistance;
    float waitOnReach = 0;
    Callback actionOnReach;
    Callback actionOnEnd;
    float startTime = 0;
    std::optional<float> reachTime;

    explicit AIActionTarget(Unit& owner);

    bool reached() const { return reachTime.has_value(); }
    std::optional<float> activeActionTime() const;
    bool CheckReachTarget();
    void MarkWayReached(bool isPathFail);
    bool CheckEnd() const;
    void MarkAsEnd();
};

} // namespace game
