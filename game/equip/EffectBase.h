#pragma once
// A short-lived pooled effect: each time it is enabled it goes back to the object manager after its
// live time of game time.
#include "engine/scene/Component.h"
#include "game/core/SimplePooling.h"

namespace game {

class EffectBase : public eng::Component, public IPoolable {
public:
    void onEnable() override;
    // Releases the effect to the object manager at the end of the frame.
    void Disable();

    template <class V>
    void describe(V& v) {
        v("liveTime", liveTime);
    }

    float liveTime = 2.0f;
};

} // namespace game
