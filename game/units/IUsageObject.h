#pragma once
// A usable spot (hiding place, safe, computer) as the behaviour states use it, and one running use of
// it. The floor objects (a higher folder) implement both.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class Transform;
}

namespace game {

class IGoalView;
class Unit;

class IUsageProccess {
public:
    virtual ~IUsageProccess() = default;
    // The goal marker the use collects, or none.
    virtual IGoalView* Goal() const = 0;
};

class IUsageObject : public eng::Component {
public:
    bool isRestrictedForPlayer = false;
    bool isRestrictedForEnemy = false;
    int animActionIndex = 0;

    // Where the user stands, facing the spot.
    virtual eng::Transform* usagePoint() const = 0;
    virtual glm::vec3 ExitPoint() const = 0;
    virtual bool IsAvailable() const = 0;
    // The user (none frees the spot).
    virtual void SetSubjectUsing(Unit* unit) = 0;
    // Starts the timed use of subject.
    virtual std::shared_ptr<IUsageProccess> StartProccess(Unit& subject) = 0;
};

} // namespace game
