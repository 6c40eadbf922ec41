/*
 * Fills the engine's animation and template stores, then builds the demonstration scene from them.
 * Load has to run before CreateScene can find its template.
 */
#include "game/fov/demo/FovDemoAssets.h"

#include "engine/anim/AnimationLibrary.h"
#include "engine/data/Assets.h"
#include "engine/data/DataError.h"
#include "engine/scene/Scene.h"
#include "game/fov/demo/CameraChanger.h"

namespace game {

void FovDemoAssets::Load() {
    eng::AnimationLibrary::instance().loadControllers(eng::Assets::readJson(kControllers), kControllers);
    eng::Assets::instance().loadTemplates(kTemplates);
}

CameraChanger& FovDemoAssets::CreateScene() {
    const eng::Object* scene = eng::Assets::instance().findTemplate(kScene);
    const CameraChanger* changer = scene ? scene->getComponentInChildren<CameraChanger>(true) : nullptr;
    // Checked on the template before copying, so a failure throws without leaving a half-usable
    // copy in the scene.
    if (!changer) throw eng::DataError(kTemplates, kScene, "", "no scene template with an example switcher");
    eng::Object& copy = eng::instantiate(*scene);
    return *copy.getComponentInChildren<CameraChanger>(true);
}

} // namespace game
