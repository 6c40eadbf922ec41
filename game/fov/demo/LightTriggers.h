#pragma once
// Trigger volumes of the demonstration scenes that change how fast targets inside are detected:
// a shadow that slows detection, and a light that speeds it up where it reaches the target
// unblocked.
#include "engine/scene/Component.h"

namespace game {

class DetectableObject;

// What both share: the multiplier and finding the target on an entering or leaving collider.
class TargetRateTrigger : public eng::Component {
public:
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

    template <class V>
    void describe(V& v) {
        v("multiplier", multiplier);
    }

    float multiplier = 1.0f;

protected:
    virtual void Enter(DetectableObject& target, eng::Collider& collider) = 0;
    virtual void Leave(DetectableObject& target) = 0;
};

class ShadowTrigger : public TargetRateTrigger {
protected:
    void Enter(DetectableObject& target, eng::Collider& collider) override;
    void Leave(DetectableObject& target) override;
};

class LightTrigger : public TargetRateTrigger {
protected:
    void Enter(DetectableObject& target, eng::Collider& collider) override;
    void Leave(DetectableObject& target) override;
};

} // namespace game
