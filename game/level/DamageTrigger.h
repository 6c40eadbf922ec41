#pragma once
// A kill zone: a unit walking into its trigger takes a blow no one survives, unless the unit is
// frozen (a unit riding an elevator cabin).
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace game {

class EnvironmentTrigger;
class Unit;

class DamageTrigger : public eng::Component {
public:
    static constexpr float kDamage = 99999.0f;
    static constexpr float kCriticalModifier = 2.0f;

    eng::Handle<EnvironmentTrigger> trigger;

    void awake() override;
    void onDestroy() override;

    template <class V>
    void describe(V& v) {
        Component::describe(v);
        v("trigger", trigger);
    }

private:
    static eng::Task<void> Hit(eng::Handle<Unit> unit);
    eng::HandlerId subscription_ = 0;
};

} // namespace game
