#pragma once
// A goal marker sitting on a carrier (a unit, a prop), as units and combat read it. The goal markers
// (screens folder) implement it.
#include <memory>

#include <glm/vec3.hpp>

namespace game {

class DropItem;

class IGoalView {
public:
    virtual ~IGoalView() = default;
    virtual bool IsFake() const = 0;
    // The goal belongs to a floor goal.
    virtual bool HasFloorGoal() const = 0;
    virtual bool IsPassed() const = 0;
    virtual glm::vec3 MarkerPosition() const = 0;
};

} // namespace game
