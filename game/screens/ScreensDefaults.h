#pragma once
// The screens' default designer data: their controllers and templates, read after the UI framework's.
namespace game {

class ScreensDefaults {
public:
    static constexpr const char* kControllers = "screens/controllers.json";
    static constexpr const char* kTemplates = "screens/templates.json";
    // Loads the UI framework's defaults first, whose templates the screens name.
    static void Load();
};

} // namespace game
