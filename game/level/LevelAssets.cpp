/*
 * Loads the level's animation controllers and templates, and makes live floors from the floor
 * template. Load has to come before CreateFloor, which looks the template up among the loaded ones
 * and throws when it isn't there.
 */
#include "game/level/LevelAssets.h"

#include <stdexcept>

#include "engine/anim/AnimationLibrary.h"
#include "engine/data/Assets.h"
#include "engine/nav/NavSurface.h"
#include "engine/scene/Scene.h"
#include "game/level/LevelLayers.h"

namespace game::LevelAssets {

void Load() {
    eng::AnimationLibrary::instance().loadControllers(eng::Assets::readJson(kControllers), kControllers);
    eng::Assets::instance().loadTemplateFolder(kFolder);
}

LevelGenerator& CreateFloor(bool withNavigation) {
    const auto* prefab = eng::Assets::instance().findTemplate<LevelGenerator>(kFloorTemplate);
    if (!prefab) throw std::runtime_error(std::string("no template '") + kFloorTemplate + "' with a LevelGenerator");
    LevelGenerator& generator = eng::instantiate(*prefab);
    if (!withNavigation) return generator;
    // Added to the copy, so the template itself stays without a navigation surface.
    auto& surface = generator.object().addComponent<eng::NavSurface>();
    surface.walkableLayers = LevelLayers::kWalkableMask;
    surface.obstacleLayers = LevelLayers::kObstacleMask;
    return generator;
}

} // namespace game::LevelAssets
