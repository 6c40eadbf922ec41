/*
 * Turns touches, or the keyboard axes while no touch is active, into the observed value, and moves
 * the base and knob to match. Pressing sets isTouchInputActive_, which silences update until
 * ResetJoystick clears it on release. The handlers rely on start having recorded the home
 * position, its depth and the UI camera. Opacity requests all go through SetOpacity, which
 * remembers the last target and ignores repeats.
 */
#include "game/entities/JoystickView.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

ENG_REGISTER_COMPONENT(JoystickView);

namespace {
// Where the last started joystick is kept, reset with the engine.
struct JoystickStatic : eng::Subsystem {
    eng::Handle<JoystickView> last;
};
} // namespace

JoystickView* JoystickView::Static() {
    // The store may not exist before a joystick has started, so find is used here and its result
    // checked, while start uses get.
    const auto* store = eng::Engine::find<JoystickStatic>();
    return store ? store->last.get() : nullptr;
}

void JoystickView::start() {
    eng::Engine::get<JoystickStatic>().last = eng::Handle<JoystickView>(*this);
    if (holderTransform) {
        initialPosition_ = holderTransform->position();
        initialZPosition_ = initialPosition_.z;
    }
    if (const auto* canvas = object().getComponentInParent<eng::Canvas>();
        canvas && canvas->renderMode == eng::RenderMode::ScreenSpaceCamera)
        uiCamera_ = canvas->worldCamera;
    SetOpacity(opacityOnRelease, 0.0f, 5.0f);
}

glm::vec3 JoystickView::TouchPosition(glm::vec2 screen) const {
    if (const eng::Camera* camera = uiCamera_.get()) return camera->screenToWorldPoint(glm::vec3(screen, 0.0f));
    return glm::vec3(screen, 0.0f);
}

void JoystickView::StopGlides() {
    eng::tween::kill(holderTransform);
    eng::tween::kill(knobTransform);
}

void JoystickView::OnPointerDown(const eng::PointerEventData& e) {
    glm::vec3 p = TouchPosition(e.position);
    // The converted point's depth is replaced by the home depth, so the joystick stays on its own
    // plane.
    p.z = initialZPosition_;
    // A glide home still running from the last release would otherwise pull both parts away from
    // the finger.
    StopGlides();
    if (holderTransform) holderTransform->setPosition(p);
    if (knobTransform) knobTransform->setPosition(p);
    ValueObserved.SetValue(glm::vec2(0.0f));
    isTouchInputActive_ = true;
    SetOpacity(opacityOnHold);
}

void JoystickView::OnDrag(const eng::PointerEventData& e) {
    if (!holderTransform) return;
    const glm::vec3 base = holderTransform->position();
    const glm::vec2 d = glm::vec2(TouchPosition(e.position)) - glm::vec2(base);
    const float length = glm::length(d);
    glm::vec2 v = d;
    float overshoot = 0.0f;
    if (length > knobRange) {
        // No travel at all without a positive range.
        v = length > 0.0f && knobRange > 0.0f ? d / length * knobRange : glm::vec2(0.0f);
        overshoot = length;
    }
    // The dead zone is cut out and the rest stretched back to the full range, so the value grows
    // from zero without a jump. With range 1.5 and part 0.2 the dead length is 0.3, and a pull of
    // 0.9 becomes 0.6 / 1.2 * 1.5 = 0.75, a value of 0.5.
    if (knobMinRangePart > 0.0f && knobRange > 0.0f) {
        const float dead = knobMinRangePart * knobRange;
        const float vLength = glm::length(v);
        if (vLength <= dead) v = glm::vec2(0.0f);
        else v = v / vLength * ((vLength - dead) / (knobRange - dead) * knobRange);
    }
    ValueObserved.SetValue(glm::vec2(EvaluateInputValue(v.x), EvaluateInputValue(v.y)));
    // The base follows the finger; without a knob range there is nothing to scale the pull by.
    if (draggingRange > 0.0f && overshoot > draggingRange && knobRange > 0.0f) {
        // Moves the base just enough to leave the finger draggingRange away: with ranges 2 and
        // 1.5, a finger 3 to the right pulls the base by 1.
        const glm::vec2 pull = (overshoot - draggingRange) * v / knobRange;
        holderTransform->setPosition(base + glm::vec3(pull, 0.0f));
    }
    // The holder's position is read again because the pull above may have moved it.
    if (knobTransform) knobTransform->setPosition(holderTransform->position() + glm::vec3(v, 0.0f));
}

void JoystickView::OnPointerUp(const eng::PointerEventData&) { ResetJoystick(); }

void JoystickView::ResetJoystick() {
    StopGlides();
    for (const auto& t : {holderTransform, knobTransform}) {
        if (!t) continue;
        if (fallbackTime > 0.0f) eng::tween::to(eng::positionOf(t), initialPosition_, fallbackTime);
        else t->setPosition(initialPosition_);
    }
    ValueObserved.SetValue(glm::vec2(0.0f));
    isTouchInputActive_ = false;
    SetOpacity(opacityOnRelease);
}

float JoystickView::EvaluateInputValue(float vectorPosition) {
    if (knobRange <= 0.0f) return 0.0f;
    const float share = std::fmin(std::fabs(vectorPosition) / knobRange, 1.0f);
    return vectorPosition > 0.0f ? share : vectorPosition < 0.0f ? -share : 0.0f;
}

void JoystickView::update() {
    // Without the touch check, idle keys would overwrite the dragged value with zero on the next
    // update.
    if (!keyboardInputAvailable || isTouchInputActive_) return;
    auto& input = eng::Input::instance();
    const glm::vec2 keys(input.getAxis(keyboardAxisX), input.getAxis(keyboardAxisY));
    ValueObserved.SetValue(keys);
    if (keys != glm::vec2(0.0f)) SetOpacity(opacityOnKeyboard);
}

void JoystickView::SetOpacity(float value, std::optional<float> from, std::optional<float> time) {
    // Compared with the last requested target, not the current alpha, so update can ask on every
    // frame without restarting the fade.
    if (value == targetOpacity_) return;
    targetOpacity_ = value;
    eng::CanvasGroup* group = opacityHolder.get();
    if (!group) return;
    // A new fade replaces the running one, so an older, longer fade cannot win afterwards.
    opacityFade_.kill();
    const float duration = time.value_or(opacityTime);
    if (duration <= 0.0f) {
        group->alpha = value;
        return;
    }
    if (from) group->alpha = *from;
    // The tween callbacks capture a handle copy rather than this, and check it on each call,
    // because the group may be destroyed during the fade.
    eng::Handle<eng::CanvasGroup> holder = opacityHolder;
    eng::TweenTarget<float> alpha(holder, [holder] { return holder ? holder->alpha : 0.0f; },
                                  [holder](const float& a) {
                                      if (holder) holder->alpha = a;
                                  });
    opacityFade_ = eng::tween::to(std::move(alpha), value, duration);
}

} // namespace game
