/*
 * Reads the UI data files through the engine's asset calls: one method fills the shared libraries,
 * the other returns a newly read record on each call.
 */
#include "game/ui/UIDefaults.h"

#include "engine/anim/AnimationLibrary.h"
#include "engine/data/Assets.h"
#include "game/ui/DravikUISet.h"

namespace game {

void UIDefaults::Load() {
    eng::AnimationLibrary::instance().loadControllers(eng::Assets::readJson(kControllers), kControllers);
    eng::Assets::instance().loadTemplates(kTemplates);
}

std::shared_ptr<DravikUISet> UIDefaults::LoadUISet() {
    return std::make_shared<DravikUISet>(eng::Assets::readRecord<DravikUISet>(kUISet, "DravikUISet"));
}

} // namespace game
