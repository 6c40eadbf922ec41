/*
 * Converts the joystick value to a body velocity in update, fetching the joystick anew each time
 * since it can disappear after start.
 */
#include "game/entities/InputUseDemo.h"

#include <glm/geometric.hpp>

#include "engine/data/ComponentRegistry.h"
#include "game/entities/JoystickView.h"

namespace game {

ENG_REGISTER_COMPONENT(InputUseDemo);

void InputUseDemo::start() {
    if (auto* body = getComponent<eng::Rigidbody>()) body_ = eng::Handle<eng::Rigidbody>(*body);
    if (!JoystickView::Static()) setEnabled(false);
}

void InputUseDemo::update() {
    const JoystickView* stick = JoystickView::Static();
    if (!stick || !body_) return;
    const glm::vec2 value = stick->Value();
    // Stick y drives world z, and the body's vertical velocity is overwritten with zero.
    if (glm::length(value) > kThreshold) body_->setVelocity(glm::vec3(value.x, 0.0f, value.y) * speed);
}

} // namespace game
