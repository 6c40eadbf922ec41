#pragma once
// The UI framework's own designer data under "ui/" in the data folder: the screen and append-target
// animator controllers, the base screen, navigation, item-view and append-effect templates that the
// game's screens build on, and the UI-set module record.
#include <memory>

namespace game {

class DravikUISet;

class UIDefaults {
public:
    static constexpr const char* kControllers = "ui/controllers.json";
    static constexpr const char* kTemplates = "ui/templates.json";
    static constexpr const char* kUISet = "ui/DravikUISet.json";

    // Controllers first: templates name them.
    static void Load();
    // The UI-set module as the designer set it up (its templates must be loaded).
    static std::shared_ptr<DravikUISet> LoadUISet();
};

} // namespace game
