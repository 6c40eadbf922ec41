#pragma once
// Pins an object's rotation after everything else moved it this frame (a ring under a turning unit).
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace game {

class FixRotation : public eng::Component {
public:
    glm::vec3 rotation{0.0f};  // Euler angles in degrees
    bool isLocal = false;

    void lateUpdate() override;

    template <class V>
    void describe(V& v) {
        Component::describe(v);
        v("rotation", rotation);
        v("isLocal", isLocal);
    }
};

} // namespace game
