#pragma once
// A demonstration component: drives the rigid body on its object from the joystick. The game does
// not use it. It switches itself off at start when no joystick has started.
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

class InputUseDemo : public eng::Component {
public:
    // A value this long or shorter leaves the body alone.
    static constexpr float kThreshold = 0.3f;

    float speed = 1.0f;

    template <class V>
    void describe(V& v) {
        eng::Component::describe(v);
        v("speed", speed);
    }

    void start() override;
    void update() override;

private:
    eng::Handle<eng::Rigidbody> body_;
};

} // namespace game
