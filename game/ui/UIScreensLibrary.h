#pragma once
// A designer asset listing screen templates, registered with the navigation stack by the game
// modules that bring them.
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace game {

class UIScreensLibrary {
public:
    std::vector<eng::Handle<eng::Object>> screens;

    template <class V>
    void describe(V& v) {
        v("screens", screens);
    }

    // With the registered navigation, or else the navigation object found in the scene.
    void RegisterInNavigation() const;
};

} // namespace game
