/*
 * Loads the screens' animation controllers and templates, the shared pair of files first and then
 * each group in the order of kGroups.
 */
#include "game/screens/ScreensDefaults.h"

#include <string>
#include <vector>

#include "engine/anim/AnimationLibrary.h"
#include "engine/data/Assets.h"
#include "game/ui/UIDefaults.h"

namespace game {

void ScreensDefaults::Load() {
    UIDefaults::Load();
    LoadScreens();
}

void ScreensDefaults::LoadScreens() {
    auto& animations = eng::AnimationLibrary::instance();
    animations.loadControllers(eng::Assets::readJson(kControllers), kControllers);
    // Template paths are only collected in the loop and loaded in a single call, after the
    // controllers of every group are in.
    std::vector<std::string> templates{kTemplates};
    for (const char* group : kGroups) {
        const std::string controllers = std::string("screens/") + group + ".controllers.json";
        animations.loadControllers(eng::Assets::readJson(controllers), controllers);
        templates.push_back(std::string("screens/") + group + ".templates.json");
    }
    eng::Assets::instance().loadTemplates(templates);
}

} // namespace game
