#pragma once
// The screens' default designer data: their controllers and templates, read after the UI framework's.
// Each group of screens keeps its own pair of files, so that one screen's data stays beside its kin.
#include <array>

namespace game {

class ScreensDefaults {
public:
    static constexpr const char* kControllers = "screens/controllers.json";
    static constexpr const char* kTemplates = "screens/templates.json";
    // Groups read after the item screens: "screens/<group>.controllers.json" and
    // "screens/<group>.templates.json".
    static constexpr std::array<const char*, 6> kGroups = {"views", "goals", "final", "run", "lobby", "pregame"};
    // Loads the UI framework's defaults first, whose templates the screens name.
    static void Load();
    // The screens' own data alone, over UI framework defaults loaded already.
    static void LoadScreens();
};

} // namespace game
