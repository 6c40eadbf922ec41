#pragma once
// A billboard: turns its object to the main camera's rotation when enabled, and every frame when
// everyFrame is set.
#include "engine/scene/Component.h"

namespace eng {
class Camera;
}

namespace game {

class LookAtCamera : public eng::Component {
public:
    bool everyFrame = false;

    template <class V>
    void describe(V& v) {
        eng::Component::describe(v);
        v("everyFrame", everyFrame);
    }

    // Copies the camera's rotation now; nothing without a camera.
    void RefreshDirection();

    void onEnable() override;
    void update() override;

protected:
    virtual eng::Camera* GetCamera();
};

} // namespace game
