#include "game/screens/ScreensDefaults.h"

#include "engine/data/Assets.h"
#include "game/ui/UIDefaults.h"

namespace game {

void ScreensDefaults::Load() {
    UIDefaults::Load();
    eng::Assets::instance().loadTemplates(kTemplates);
}

} // namespace game
