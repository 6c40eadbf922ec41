#pragma once
// The scene: owns every live object tree and every template tree, runs the component lifecycle
// (creation, enable, start, frame/late/physics hooks, disable, destroy) inside the frame loop,
// and answers scene-wide lookups. A hook that throws is logged as an error and the frame goes on.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/scene/Object.h"

namespace eng {

class Scene : public Subsystem {
public:
    // Loop step order of the scene's hook passes in their phases; other services order around it.
    static constexpr int kHookStepOrder = 0;
    static constexpr int kDestroyStepOrder = 1000;

    static Scene& instance() { return Engine::get<Scene>(); }

    Scene();
    ~Scene() override;

    Object& createObject(std::string name);
    // A root of a template tree: built like any object but never ticked or found by lookups.
    Object& createTemplate(std::string name);

    // Destroy at the end-of-frame pass (or once `seconds` of game time have passed).
    void destroy(Object& o, float seconds = 0.0f);
    void destroy(Component& c, float seconds = 0.0f);
    // Disable and destroy hooks and detach now.
    void destroyImmediate(Object& o);
    void destroyImmediate(Component& c);
    // Every child of o destroyed now, first to last, as destroyImmediate does each; they leave o
    // at once and are freed together, so clearing n children costs O(n) rather than O(n * scene).
    void destroyChildrenImmediate(Object& o);

    // A copy of the tree under `parent`: local placement kept, or the world pose set.
    Object& instantiate(const Object& original, Object* parent = nullptr);
    Object& instantiate(const Object& original, glm::vec3 position, glm::quat rotation, Object* parent = nullptr);
    // The same, returning the copy of `original` in the copied tree.
    template <ComponentClass T>
    T& instantiate(const T& original, Object* parent = nullptr);
    template <ComponentClass T>
    T& instantiate(const T& original, glm::vec3 position, glm::quat rotation, Object* parent = nullptr);

    // Builds a scene: every creation and enable hook of what `build` makes runs after it, so
    // all of them come before any start.
    void load(const std::function<void()>& build);

    // Scene-wide lookups in creation order; active means active in the hierarchy.
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    Object* findWithTag(std::string_view tag) const;
    Object* findLastWithTag(std::string_view tag) const;
    std::vector<Object*> findObjectsWithTag(std::string_view tag) const;
    std::vector<Object*> rootObjects() const;

    // Moves on every transform write and layer change anywhere, so a follower of many objects
    // (physics) can tell at once whether anything may have changed before looking at each one.
    uint64_t placementEpoch() const { return placementEpoch_; }

    // Runs one hook on every enabled component of an active object (trigger and visibility
    // reports), each guarded.
    template <class... P, class... A>
    void sendToObject(Object& o, void (Component::*hook)(P...), A&&... args);
    // Runs f as a hook of c: an escaping exception is logged, never passed on.
    template <class F>
    void invoke(Component& c, F&& f);

private:
    friend class Object;
    friend class Component;
    friend class Transform;

    struct PendingDestroy {
        std::weak_ptr<const void> token;
        Object* object;
        Component* component;
        float start;
        float delay;
    };

    Object& adoptRoot(std::unique_ptr<Object> o, bool asTemplate);
    void registerTree(Object& o);
    void attach(Object& o, Component& c);
    void awaken(Component& c);
    void refreshEnabled(Component& c);
    void hierarchyChanged(Object& o);
    void setParent(Object& o, Object* parent, bool keepWorld);
    void runHooks(Phase phase);
    void runPendingStarts();
    void mergeTickAdds();
    void destroyPass();
    void destroyNow(Object& o);
    void destroyNow(Component& c);
    std::unique_ptr<Object> detach(Object& o);
    void markDead(Object& o);
    void unlist(Component& c);
    void collectGarbage();
    bool safeToFree() const;
    Object& cloneTree(const Object& original, Object* parent, const glm::vec3* position, const glm::quat* rotation);
    std::unique_ptr<Object> copyNode(const Object& from, CloneMap& map,
                                     std::vector<std::pair<const Component*, Component*>>& pairs);
    void logHookError(const std::exception_ptr& error);
    // Hook order: type order, then creation.
    static bool hookBefore(const Component* a, const Component* b) {
        return a->type_->order != b->type_->order ? a->type_->order < b->type_->order : a->seq_ < b->seq_;
    }
    static bool ticks(const Object& o) { return !o.template_ && !o.destroying_ && o.activeInHierarchy_; }

    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<std::unique_ptr<Object>> templates_;
    std::vector<Object*> objects_;        // live objects, creation order
    std::vector<Component*> components_;  // live components, creation order
    std::vector<Component*> ticking_;     // awoken components, by hook order then creation
    std::vector<Component*> tickAdds_;    // awoken while ticking_ is being walked
    std::vector<Component*> pendingStart_;
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<std::unique_ptr<Object>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    uint64_t nextSeq_ = 1;
    uint64_t placementEpoch_ = 0;
    int hookDepth_ = 0;
    int walking_ = 0;
    bool loading_ = false;
    bool inDestroyPass_ = false;
    std::vector<int> steps_;
    std::vector<int> listeners_;
};

// ---- free functions on the scene ----

inline Object& createObject(std::string name) { return Scene::instance().createObject(std::move(name)); }
inline void destroy(Object& o, float seconds = 0.0f) { Scene::instance().destroy(o, seconds); }
inline void destroy(Component& c, float seconds = 0.0f) { Scene::instance().destroy(c, seconds); }
inline void destroyImmediate(Object& o) { Scene::instance().destroyImmediate(o); }
inline void destroyImmediate(Component& c) { Scene::instance().destroyImmediate(c); }
inline void destroyChildrenImmediate(Object& o) { Scene::instance().destroyChildrenImmediate(o); }
inline Object& instantiate(const Object& t, Object* parent = nullptr) { return Scene::instance().instantiate(t, parent); }
inline Object& instantiate(const Object& t, glm::vec3 position, glm::quat rotation, Object* parent = nullptr) {
    return Scene::instance().instantiate(t, position, rotation, parent);
}
template <ComponentClass T>
T& instantiate(const T& t, Object* parent = nullptr) {
    return Scene::instance().instantiate(t, parent);
}
template <ComponentClass T>
T& instantiate(const T& t, glm::vec3 position, glm::quat rotation, Object* parent = nullptr) {
    return Scene::instance().instantiate(t, position, rotation, parent);
}
template <class T>
T* findObjectOfType(bool includeInactive = false) {
    return Scene::instance().findObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
    return Scene::instance().findObjectsOfType<T>(includeInactive);
}

// ---- templates ----

namespace detail {
// Position of c among its object's components.
size_t componentIndex(const Component& c);
} // namespace detail

template <ComponentClass T>
T& Scene::instantiate(const T& original, Object* parent) {
    const Object& owner = original.object();
    const size_t index = detail::componentIndex(original);
    Object& copy = instantiate(owner, parent);
    return static_cast<T&>(copy.component(index));
}

template <ComponentClass T>
T& Scene::instantiate(const T& original, glm::vec3 position, glm::quat rotation, Object* parent) {
    const Object& owner = original.object();
    const size_t index = detail::componentIndex(original);
    Object& copy = instantiate(owner, position, rotation, parent);
    return static_cast<T&>(copy.component(index));
}

template <class T>
T* Scene::findObjectOfType(bool includeInactive) const {
    for (Component* c : components_) {
        if (c->dead_ || (!includeInactive && !c->object_->activeInHierarchy_)) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : components_) {
        if (c->dead_ || (!includeInactive && !c->object_->activeInHierarchy_)) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

template <class F>
void Scene::invoke(Component&, F&& f) {
    ++hookDepth_;
    try {
        f();
    } catch (...) {
        logHookError(std::current_exception());
    }
    --hookDepth_;
}

template <class... P, class... A>
void Scene::sendToObject(Object& o, void (Component::*hook)(P...), A&&... args) {
    std::vector<Handle<Component>> targets;
    for (const auto& c : o.components_) targets.emplace_back(c.get(), c->lifeToken());
    for (const auto& h : targets) {
        Component* c = h.get();
        if (c && c->live_) invoke(*c, [&] { (c->*hook)(args...); });
    }
}

} // namespace eng
