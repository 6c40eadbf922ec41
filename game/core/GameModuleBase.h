#pragma once
// The base of game modules: designer-made assets (not scene objects) that bring a feature into the
// application. The module runner prepares every module in list order, then initialises every one.
// Modules are held by std::shared_ptr, as the runner's list holds them.
#include <memory>
#include <tuple>
#include <typeindex>
#include <vector>

#include "engine/io/nrbf/Describe.h"
#include "game/ui/UIScreensLibrary.h"

namespace game {

class GameModuleBase : public std::enable_shared_from_this<GameModuleBase> {
public:
    virtual ~GameModuleBase() = default;

    // The saved record of a module that has nothing to keep.
    struct EmptySaves {
        static constexpr eng::nrbf::TypeName nrbfType{"GameModuleBase+EmptySaves", "Core"};
        static constexpr auto nrbfFields() { return std::tuple{}; }
    };

    // Module types this one relies on; nothing consults it, modules run in list order.
    virtual std::vector<std::type_index> GetDependencies() const { return {}; }
    // The module's screen templates; may be unset.
    std::shared_ptr<UIScreensLibrary> screens;

    // Preparation: registers the module's screens with the navigation. It may rely only on the
    // modules before this one.
    virtual void PreInit() {
        if (screens) screens->RegisterInNavigation();
    }
    // Set-up, once every module is prepared.
    virtual void Init() = 0;
};

} // namespace game
