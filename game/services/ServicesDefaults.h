#pragma once
// The services' own designer data under "services/" in the data folder: the web-view screen
// template and the scene object that carries the service singletons and the (empty) settings
// holders of the ad and analytics networks. The screen template needs the UI defaults first.
namespace game {

class ServicesDefaults {
public:
    static constexpr const char* kTemplates = "services/platform.json";

    static void Load();
};

} // namespace game
