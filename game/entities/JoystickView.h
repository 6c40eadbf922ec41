#pragma once
// The floating on-screen joystick: a touch on its area places it under the finger, dragging moves
// the knob within knobRange and gives a value with each axis in [-1, 1], dragging further pulls
// the base along, and releasing glides it home. Without a touch the keyboard axes drive the same
// value. It fades between opacities for released, held and keyboard use.
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/ValueObserved.h"

namespace eng {
class Camera;
class CanvasGroup;
} // namespace eng

namespace game {

class JoystickView : public eng::Component,
                     public eng::PointerDownHandler,
                     public eng::DragHandler,
                     public eng::PointerUpHandler {
public:
    // The last joystick that started, or none.
    static JoystickView* Static();

    float draggingRange = 2.0f;
    eng::Handle<eng::Transform> holderTransform;
    eng::Handle<eng::Transform> knobTransform;
    float knobRange = 1.5f;
    float knobMinRangePart = 0.0f;
    eng::Handle<eng::CanvasGroup> opacityHolder;
    float opacityTime = 1.0f;
    float opacityOnRelease = 1.0f;
    float opacityOnHold = 1.0f;
    float opacityOnKeyboard = 0.0f;
    float fallbackTime = 0.1f;
    bool keyboardInputAvailable = true;
    std::string keyboardAxisX = "Horizontal";
    std::string keyboardAxisY = "Vertical";

    template <class V>
    void describe(V& v) {
        eng::Component::describe(v);
        v("draggingRange", draggingRange);
        v("holderTransform", holderTransform);
        v("knobTransform", knobTransform);
        v("knobRange", knobRange);
        v("knobMinRangePart", knobMinRangePart);
        v("opacityHolder", opacityHolder);
        v("opacityTime", opacityTime);
        v("opacityOnRelease", opacityOnRelease);
        v("opacityOnHold", opacityOnHold);
        v("opacityOnKeyboard", opacityOnKeyboard);
        v("fallbackTime", fallbackTime);
        v("keyboardInputAvailable", keyboardInputAvailable);
        v("keyboardAxisX", keyboardAxisX);
        v("keyboardAxisY", keyboardAxisY);
    }

    // The joystick's value; its subscribers hear real changes only.
    game::ValueObserved<glm::vec2> ValueObserved{glm::vec2(0.0f)};
    glm::vec2 Value() const { return ValueObserved.Value(); }

    // As a release: glide home, value zero.
    void ResetJoystick();

    bool isTouchInputActive() const { return isTouchInputActive_; }
    float targetOpacity() const { return targetOpacity_; }

    void start() override;
    void update() override;
    void onPointerDown(const eng::PointerEventData& e) final { OnPointerDown(e); }
    void onDrag(const eng::PointerEventData& e) final { OnDrag(e); }
    void onPointerUp(const eng::PointerEventData& e) final { OnPointerUp(e); }

protected:
    virtual void OnPointerDown(const eng::PointerEventData& e);
    virtual void OnDrag(const eng::PointerEventData& e);
    virtual void OnPointerUp(const eng::PointerEventData& e);
    // One axis of the knob offset as a value: its share of knobRange, at most 1 either way.
    virtual float EvaluateInputValue(float vectorPosition);

private:
    glm::vec3 TouchPosition(glm::vec2 screen) const;
    void SetOpacity(float value, std::optional<float> from = std::nullopt, std::optional<float> time = std::nullopt);
    void StopGlides();

    glm::vec3 initialPosition_{0.0f};
    float initialZPosition_ = 0.0f;
    eng::Handle<eng::Camera> uiCamera_;
    bool isTouchInputActive_ = false;
    float targetOpacity_ = 0.0f;
    eng::Tween opacityFade_;
};

} // namespace game
