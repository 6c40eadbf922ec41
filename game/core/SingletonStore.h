#pragma once
// Keeps the registered scene singletons and the plain singletons by type. It is an engine
// subsystem so that a fresh engine (a new scene, each test) starts with none.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

class SingletonStore : public eng::Subsystem {
public:
    static SingletonStore& instance() { return eng::Engine::get<SingletonStore>(); }

    eng::Handle<eng::Component>& sceneSlot(std::type_index type) { return scene_[type]; }
    std::shared_ptr<void>& plainSlot(std::type_index type) { return plain_[type]; }

private:
    std::unordered_map<std::type_index, eng::Handle<eng::Component>> scene_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> plain_;
};

} // namespace game
