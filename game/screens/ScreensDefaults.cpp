#include "game/screens/ScreensDefaults.h"

#include "engine/anim/AnimationLibrary.h"
#include "engine/data/Assets.h"
#include "game/ui/UIDefaults.h"

namespace game {

void ScreensDefaults::Load() {
    UIDefaults::Load();
    eng::AnimationLibrary::instance().loadControllers(eng::Assets::readJson(kControllers), kControllers);
    eng::Assets::instance().loadTemplates(kTemplates);
}

} // namespace game
