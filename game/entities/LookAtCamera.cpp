/*
 * Copies the camera's rotation instead of aiming at its position, so the object stays parallel to
 * the view plane wherever it stands on screen.
 */
#include "game/entities/LookAtCamera.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"

namespace game {

ENG_REGISTER_COMPONENT(LookAtCamera);

eng::Camera* LookAtCamera::GetCamera() { return eng::Camera::main(); }

void LookAtCamera::RefreshDirection() {
    if (eng::Camera* camera = GetCamera()) transform().setRotation(camera->transform().rotation());
}

void LookAtCamera::onEnable() { RefreshDirection(); }

void LookAtCamera::update() {
    if (everyFrame) RefreshDirection();
}

} // namespace game
