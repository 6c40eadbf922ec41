#pragma once
// The process-wide saved-data holder of one record type T, created on first use and not loaded by
// that. It lives in an engine subsystem, so every test starts without one.
#include <memory>

#include "engine/core/Engine.h"
#include "game/core/DataSavesObject.h"

namespace game {

template <eng::nrbf::Record T>
class DataSaves {
public:
    static DataSavesObject<T>& instance() { return *shared(); }
    // The same holder, for owners that keep it (a game module reusing it).
    static const std::shared_ptr<DataSavesObject<T>>& shared() { return eng::Engine::get<Slot>()._instance; }

    static const std::shared_ptr<T>& Data() { return instance().Data(); }
    static void Save() { instance().Save(); }
    static void Load() { instance().Load(); }

private:
    struct Slot : eng::Subsystem {
        std::shared_ptr<DataSavesObject<T>> _instance = std::make_shared<DataSavesObject<T>>();
    };
};

} // namespace game
