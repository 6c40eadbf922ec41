#pragma once
// Base of a scene component of which one instance is reachable by type. The creation hook
// registers it; a second live instance only logs an error and stays unregistered.
#include <string>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"
#include "game/core/SingletonStore.h"

namespace game {

template <class T>
class SceneSingleton : public eng::Component {
public:
    // The registered component of T, or none (also once it was destroyed).
    static T* Instance() {
        auto& slot = SingletonStore::instance().sceneSlot(std::type_index(typeid(T)));
        return static_cast<T*>(slot.get());
    }

    void awake() override {
        auto& slot = SingletonStore::instance().sceneSlot(std::type_index(typeid(T)));
        if (slot.get() != nullptr) {
            eng::Log::error("Singleton '" + eng::typeInfoOf<T>().name + "' trying initialise twice!");
            return;
        }
        slot = eng::Handle<eng::Component>(static_cast<eng::Component*>(this), lifeToken());
    }
};

// Base of a plain object of which one instance is made on first use.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        auto& slot = SingletonStore::instance().plainSlot(std::type_index(typeid(T)));
        if (!slot) {
            auto created = std::make_shared<T>();
            slot = created;
            created->InitInstance();
        }
        return *static_cast<T*>(slot.get());
    }

    virtual void InitInstance() {}
};

} // namespace game
