#pragma once
// A trigger volume of the floor that reports units walking in and out: the player always, guards
// only when it accepts enemies. Elevators, kill zones and pickups listen to it.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace eng {
class Collider;
}

namespace game {

class Unit;

class EnvironmentTrigger : public eng::Component {
public:
    eng::Event<Unit&> OnTriggerActivated;
    eng::Event<Unit&> OnTriggerDeactivated;
    bool isAvailableToEnemies = false;
    bool isAcceptTriggers = false;
    // The state of the last report, not a count of the units inside.
    bool IsTriggered = false;

    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

    template <class V>
    void describe(V& v) {
        Component::describe(v);
        v("isAvailableToEnemies", isAvailableToEnemies);
        v("isAcceptTriggers", isAcceptTriggers);
    }

private:
    Unit* Accepted(eng::Collider& other) const;
};

} // namespace game
