#pragma once
// The scene's module runner: when it starts it prepares every module of its list in order, then
// initialises every module. There is no ordering by dependency. An error that escapes a module
// stops the pass there.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/TypeInfo.h"
#include "game/core/GameModuleBase.h"
#include "game/core/SceneSingleton.h"

namespace game {

class GameModulesEventBus : public Singleton<GameModulesEventBus> {};

class GameModulesManager : public SceneSingleton<GameModulesManager> {
public:
    // In order of preparation and initialisation; no empty entries.
    std::vector<std::shared_ptr<GameModuleBase>> modules;

    static GameModulesEventBus& events() { return Singleton<GameModulesEventBus>::Instance(); }

    // The first module of the list that is a T; none logs an error.
    template <class T>
    std::shared_ptr<T> GetModule() const {
        for (const auto& m : modules)
            if (auto found = std::dynamic_pointer_cast<T>(m)) return found;
        eng::Log::error("GameModule Error: Module \"" + eng::typeInfoOf<T>().fullName + "\" not active!");
        return nullptr;
    }

protected:
    void start() override;
};

} // namespace game
