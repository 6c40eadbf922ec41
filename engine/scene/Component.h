#pragma once
// Base of every behaviour attached to a scene object. The scene calls the hooks below; a component
// overrides those it needs. Fields that instantiation copies are listed once per type in
//   template <class V> void describe(V& v) { Base::describe(v); v("speed", speed); ... }
// (v(name, field)); the same list serves loading fields from designer data by name.
#include <cstdint>
#include <memory>

#include "engine/scene/Handle.h"
#include "engine/scene/TypeInfo.h"

namespace eng {

class Object;
class Transform;
class Collider;
struct ComponentType;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and past its creation hook.
    bool isActiveAndEnabled() const { return live_; }
    bool destroyed() const { return dead_; }

    const TypeInfo& typeInfo() const;

    // Expires when the component is destroyed (after its destroy hook).
    std::weak_ptr<const void> lifeToken() const { return life_; }
    // Expires when the component is disabled, its object deactivated or it is destroyed; renewed
    // on each enable.
    std::weak_ptr<const void> activeToken() const { return active_; }

    template <class T>
    T* getComponent() const;

    template <class V>
    void describe(V&) {}

    // Hooks, called by the engine.
    virtual void onAfterClone() {}
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}
    virtual void onApplicationPause(bool) {}
    virtual void onApplicationQuit() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class Object;
    friend class Scene;

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    uint64_t seq_ = 0;          // creation order
    bool enabled_ = true;
    bool awoken_ = false;       // creation hook ran
    bool started_ = false;
    bool live_ = false;         // enable hook ran and no disable since
    bool destroying_ = false;
    bool dead_ = false;
    std::shared_ptr<const void> life_ = std::make_shared<char>();
    std::shared_ptr<const void> active_;
};

} // namespace eng
