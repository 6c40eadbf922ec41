#pragma once
// Trigger volumes of the demonstration scenes that change how fast targets inside are detected:
// a shadow that slows detection, and a light that speeds it up where it reaches the target
// unblocked.
#include "engine/scene/Component.h"

namespace game {

class ShadowTrigger : public eng::Component {
public:
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

    template <class V>
    void describe(V& v) {
        v("multiplier", multiplier);
    }

    float multiplier = 1.0f;
};

class LightTrigger : public eng::Component {
public:
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

    template <class V>
    void describe(V& v) {
        v("multiplier", multiplier);
    }

    float multiplier = 1.0f;
};

} // namespace game
