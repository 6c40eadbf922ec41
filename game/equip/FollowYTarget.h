#pragma once
// Follows a target's height with a lag: the followed height is kept within an amplitude of the
// target and eased toward it; the object stands at that height (scaled by `multiply` around the
// target) on its parent's vertical axis.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class Transform;
}

namespace game {

class FollowYTarget : public eng::Component {
public:
    // World height less the local height it started at.
    float currentOffset() const;

    void onEnable() override;
    void update() override;

    template <class V>
    void describe(V& v) {
        v("target", target);
        v("amplitudeMax", amplitudeMax);
        v("power", power);
        v("multiply", multiply);
    }

    eng::Handle<eng::Transform> target;
    float amplitudeMax = 1.0f;
    float power = 1.0f;
    float multiply = 1.0f;
    float realPosition = 0.0f;
    float initPosition = 0.0f;

private:
    bool initialised = false;
};

} // namespace game
