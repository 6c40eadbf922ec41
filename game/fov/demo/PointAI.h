#pragma once
// One stop on a demonstration guard's patrol: where to go, how long to wait there, and optionally
// what to turn to after arriving.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class Transform;
}

namespace game {

class PointAI : public eng::Component {
public:
    eng::Transform* LookAt() const { return lookAt.get(); }
    float Time() const { return time; }

    template <class V>
    void describe(V& v) {
        v("lookAt", lookAt);
        v("time", time);
    }

    eng::Handle<eng::Transform> lookAt;
    float time = 0.0f;
};

} // namespace game
