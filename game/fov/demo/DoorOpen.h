#pragma once
// A sliding door of the demonstration scenes: it waits closed, slides along its forward axis until
// open, waits open and slides back, over and over, so that it opens and closes a cone's sight.
#include "engine/scene/Component.h"

namespace game {

class DoorOpen : public eng::Component {
public:
    bool DoorIsOpen() const { return doorIsOpen; }
    float CurrentDistance() const { return currentDistance; }
    // Keeps the designer values at 0 or more.
    void Validate();

    void awake() override { Validate(); }
    void start() override;
    void update() override;

    template <class V>
    void describe(V& v) {
        v("moveDistance", moveDistance);
        v("reverseDirection", reverseDirection);
        v("speed", speed);
        v("delayInCloseState", delayInCloseState);
        v("delayInOpenState", delayInOpenState);
    }

    float moveDistance = 1.0f;
    bool reverseDirection = false;
    float speed = 1.0f;
    float delayInCloseState = 7.0f;
    float delayInOpenState = 2.0f;

private:
    float currentDistance = 0.0f;
    float timer = 0.0f;
    bool doorIsOpen = false;
    float directionRate = -1.0f;
};

} // namespace game
