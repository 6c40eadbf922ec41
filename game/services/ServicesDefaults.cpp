/*
 * Loads the services' templates into the engine's shared asset store.
 */
#include "game/services/ServicesDefaults.h"

#include "engine/data/Assets.h"

namespace game {

void ServicesDefaults::Load() { eng::Assets::instance().loadTemplates(kTemplates); }

} // namespace game
