/*
 * Flies the camera by adding up the held direction keys and turning it by the pointer's movement
 * since the previous frame. The pose saved in awake is what onEnable restores.
 */
#include "game/fov/demo/CameraMover.h"

#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Object.h"

namespace game {

namespace {
// Dropping the height before normalising keeps the speed the same however far the camera looks up
// or down.
glm::vec3 Flat(glm::vec3 v) { return eng::normalized(glm::vec3(v.x, 0.0f, v.z)); }
} // namespace

void CameraMover::awake() {
    startPosition = transform().position();
    startRotation = transform().rotation();
    isInitialized = true;
    const glm::vec2 p = eng::Input::instance().pointerPosition();
    mouseX = p.x;
    mouseY = p.y;
}

void CameraMover::onEnable() {
    // An enable that arrives before awake has no saved pose to restore.
    if (!isInitialized) return;
    transform().setPosition(startPosition);
    transform().setRotation(startRotation);
}

void CameraMover::update() {
    using K = eng::KeyCode;
    const eng::Input& in = eng::Input::instance();
    const float step = speed * eng::Time::deltaTime();
    eng::Transform& t = transform();
    glm::vec3 move{0.0f};
    if (in.getKey(K::W) || in.getKey(K::UpArrow)) move += Flat(t.forward());
    if (in.getKey(K::S) || in.getKey(K::DownArrow)) move -= Flat(t.forward());
    if (in.getKey(K::A) || in.getKey(K::LeftArrow)) move -= Flat(t.right());
    if (in.getKey(K::D) || in.getKey(K::RightArrow)) move += Flat(t.right());
    if (in.getKey(K::Q)) move -= eng::kUp;
    if (in.getKey(K::E)) move += eng::kUp;
    if (move != glm::vec3(0.0f)) t.setPosition(t.position() + move * step);

    // The headless pointer stands in for the right mouse button.
    const glm::vec2 p = in.pointerPosition();
    if (in.pointerHeld()) {
        const glm::vec3 e = t.eulerAngles();
        // At the default sensitivity, 100 units of pointer travel to the right turn the camera 15
        // degrees. Roll is held at zero.
        t.setRotation(eng::euler(e.x - (p.y - mouseY) * sensivity, e.y + (p.x - mouseX) * sensivity, 0.0f));
    }
    // Stored even when the pointer isn't held, so a new drag starts from no movement and the view
    // doesn't jump.
    mouseX = p.x;
    mouseY = p.y;
}

} // namespace game
