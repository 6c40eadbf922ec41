#pragma once
// A free-flying demonstration camera: W/S/A/D or the arrows move it on the horizontal, Q and E down
// and up, and dragging the pointer turns it. Whenever it is enabled again it returns to where it
// was created.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace game {

class CameraMover : public eng::Component {
public:
    void awake() override;
    void onEnable() override;
    void update() override;

    template <class V>
    void describe(V& v) {
        v("speed", speed);
        v("sensivity", sensivity);
    }

    float speed = 10.0f;
    float sensivity = 0.15f;

private:
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    glm::vec3 startPosition{0.0f};
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool isInitialized = false;
};

} // namespace game
