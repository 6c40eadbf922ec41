/*
 * Passes the listed screen templates to the navigation.
 */
#include "game/ui/UIScreensLibrary.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/ui/SimpleNavigation.h"

namespace game {

void UIScreensLibrary::RegisterInNavigation() const {
    SimpleNavigation* navigation = SimpleNavigation::Instance();
    if (!navigation) navigation = eng::findObjectOfType<SimpleNavigation>(true);
    // With no navigation the templates are only counted in the error, not kept for later, so
    // registering them takes another call.
    if (!navigation) {
        eng::Log::error("Screens library: no navigation in the scene to register " + std::to_string(screens.size()) +
                        " screens with");
        return;
    }
    navigation->RegisterScreens(screens);
}

} // namespace game
