#pragma once
// Demonstration movers of a cone's object: one slides back and forth along its local x axis between
// two points; the 2D one turns about its forward axis by a list of angles, alternating direction,
// with a wait before each turn.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class Transform;
}

namespace game {

class MovementCamera : public eng::Component {
public:
    void update() override;

    template <class V>
    void describe(V& v) {
        v("point1", point1);
        v("point2", point2);
        v("speed", speed);
        v("moveToFirstPoint", moveToFirstPoint);
    }

    eng::Handle<eng::Transform> point1;
    eng::Handle<eng::Transform> point2;
    float speed = 15.0f;
    bool moveToFirstPoint = true;
};

class MovementCamera2D : public eng::Component {
public:
    int CurrentStep() const { return currentStep; }
    void update() override;

    template <class V>
    void describe(V& v) {
        v("speed", speed);
        v("delays", delays);
        v("angles", angles);
    }

    float speed = 10.0f;
    std::vector<float> delays;
    std::vector<float> angles;

private:
    float timerDelay = 0.0f;
    float currentAngle = 0.0f;
    int currentStep = -1;
};

} // namespace game
