#pragma once
// The one registered implementation of an interface T that a higher folder provides: held weakly
// in an engine subsystem, so every test starts without one.
#include <memory>

#include "engine/core/Engine.h"

namespace game {

template <class T>
class RegisteredService {
public:
    // The registered implementation, or none.
    static std::shared_ptr<T> Current() { return eng::Engine::get<Slot>().current.lock(); }
    static void Register(std::weak_ptr<T> service) { eng::Engine::get<Slot>().current = std::move(service); }

private:
    struct Slot : eng::Subsystem {
        std::weak_ptr<T> current;
    };
};

} // namespace game
