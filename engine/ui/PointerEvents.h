#pragma once
// What a UI component implements to hear the pointer: the UI's pointer dispatch finds, from the
// topmost graphic under the pointer upwards, the first object with a handler of each kind.
#include <glm/vec2.hpp>

#include "engine/scene/Handle.h"

namespace eng {

class Camera;
class Object;

struct PointerEventData {
    glm::vec2 position{0.0f};       // screen pixels now
    glm::vec2 delta{0.0f};          // since the previous event of this press
    glm::vec2 pressPosition{0.0f};  // where the press went down
    // The camera of the canvas that was hit at the press (none for an overlay); valid during
    // the call only.
    Camera* pressEventCamera = nullptr;
    Handle<Object> pointerPress;  // the object that took the press
    Handle<Object> pointerDrag;   // the object that takes the drags
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& e) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEventData& e) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData& e) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& e) = 0;
};

} // namespace eng
