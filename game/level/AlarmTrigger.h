#pragma once
// The expanding ring of a noise: every guard within its radius hears the alarm at once, then the
// ring grows, fades and removes itself.
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "game/units/IAlarmTrigger.h"

namespace game {

class ISpyField;

class AlarmTrigger : public eng::Component, public IAlarmTrigger {
public:
    eng::Handle<eng::CanvasGroup> canvas;
    float showTime = 1.0f;

    // Alerts the field's guards within radius (the rim included), then shows the ring.
    void Push(ISpyField& field, float radius);
    glm::vec3 AlarmPosition() const override;

    template <class V>
    void describe(V& v) {
        Component::describe(v);
        v("canvas", canvas);
        v("showTime", showTime);
    }
};

} // namespace game
