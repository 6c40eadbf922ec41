#pragma once
// Carries a UI element along curves to a target point, then reports its end, bursts particles and
// pokes the target's animator with "Append". Its end action is kept as a pending end action, so it
// runs once even when the flight is cut short by a pause, a quit or the effect's destruction.
#include <functional>

#include <glm/vec3.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "game/ui/BaseEffect.h"
#include "game/ui/PendingEndActions.h"

namespace game {

class AppendEffect : public BaseEffect {
public:
    static constexpr const char* TRIGGER_APPEND = "Append";

    eng::Handle<eng::Object> holder;  // what flies; the effect's own object when unset
    eng::AnimationCurve scaleCurve;
    eng::AnimationCurve positionOffsetCurve;
    eng::AnimationCurve additionalYOffsetCurve;
    bool scaleDisable = false;
    float additionalYOffsetValue = 1.0f;
    bool clearZpositionTarget = true;
    bool useParentUpVector = false;
    eng::Handle<eng::ParticleSystem> particlesOnDestroy;

    template <class V>
    void describe(V& v) {
        BaseEffect::describe(v);
        v("holder", holder);
        v("scaleCurve", scaleCurve);
        v("positionOffsetCurve", positionOffsetCurve);
        v("additionalYOffsetCurve", additionalYOffsetCurve);
        v("scaleDisable", scaleDisable);
        v("additionalYOffsetValue", additionalYOffsetValue);
        v("clearZpositionTarget", clearZpositionTarget);
        v("useParentUpVector", useParentUpVector);
        v("particlesOnDestroy", particlesOnDestroy);
    }

    // To the target's world position; without a target, to the current start position.
    virtual void Show(eng::Component& element, eng::Handle<eng::Transform> target, std::function<void()> callback,
                      float delay);
    virtual void Show(eng::Component& element, glm::vec3 targetPosition, std::function<void()> callback, float delay,
                      eng::Handle<eng::Transform> target = {});

    glm::vec3 StartPosition() const { return startPosition; }
    glm::vec3 EndPosition() const { return endPosition; }

    void onDestroy() override;

protected:
    virtual void OnEnd();

private:
    static eng::Task<void> Flight(eng::Handle<AppendEffect> self);
    eng::Transform& Holder() const { return holder ? holder->transform() : transform(); }

    glm::vec3 startPosition{0.0f};
    glm::vec3 endPosition{0.0f};
    PendingEndActions::Id callback = 0;
    eng::Handle<eng::Transform> target;
    float delay = 0.0f;
};

} // namespace game
