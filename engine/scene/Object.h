#pragma once
// A scene object: name, tag, layer, active flag, transform, ordered children and ordered
// components. The scene owns root objects, each object its children and components; everyone
// else keeps Handle<Object> or Handle<T>. Objects come from eng::createObject / instantiate.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace eng {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // Layers are 0..31; anything else is refused with an error.
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    // Part of a template tree: never ticked, not found by scene-wide lookups.
    bool isTemplate() const { return template_; }
    bool destroyed() const { return dead_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Object* parent() const { return parent_; }
    // Re-parents under p (nullptr: a root). keepWorld keeps the world pose, else the local one.
    void setParent(Object* p, bool keepWorld = true);
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Object& child(size_t index) const { return *children_.at(index); }
    bool isChildOf(const Object& ancestor) const;

    std::weak_ptr<const void> lifeToken() const { return life_; }

    // Adds a T after the components T requires; runs its creation and enable hooks when the
    // object is active in the hierarchy.
    template <ComponentClass T>
    T& addComponent();
    // The same for a type known only at run time (components built from data).
    Component& addComponent(const ComponentType& type);

    size_t componentCount() const { return components_.size(); }
    Component& component(size_t index) const { return *components_.at(index); }

    // Lookups are is-a (dynamic_cast) and include disabled components.
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // Self first, then children in pre-order; inactive objects only with includeInactive.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // Self first, then each ancestor; inactive objects included.
    template <class T>
    T* getComponentInParent() const;
    template <class T>
    std::vector<T*> getComponentsInParent() const;

private:
    friend class Scene;
    friend class Transform;
    explicit Object(std::string name);

    Component& attachComponent(std::unique_ptr<Component> component, const ComponentType& type);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool template_ = false;
    bool destroying_ = false;
    bool dead_ = false;
    uint64_t seq_ = 0;
    Object* parent_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

// ---- templates ----

template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

namespace detail {

template <class T>
struct RequiredAdder;
template <class... Ts>
struct RequiredAdder<Requires<Ts...>> {
    static void add(Object& o) { (addOne<Ts>(o), ...); }
    template <class R>
    static void addOne(Object& o) {
        if (!o.getComponent<R>()) o.addComponent<R>();
    }
};

template <class T>
void addRequiredOf(Object& o) {
    if constexpr (requires { typename T::RequiredComponents; }) RequiredAdder<typename T::RequiredComponents>::add(o);
}

template <class T>
constexpr int hookOrderOf() {
    if constexpr (requires { T::hookOrder; })
        return T::hookOrder;
    else
        return 0;
}

} // namespace detail

template <class T>
const ComponentType& componentTypeOf() {
    static const ComponentType type{
        &typeInfoOf<T>(),
        detail::hookOrderOf<T>(),
        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        [](const Component& from, Component& to, const CloneMap& map) {
            copyDescribedFields(static_cast<const T&>(from), static_cast<T&>(to), map);
        },
        &detail::addRequiredOf<T>,
    };
    return type;
}

template <ComponentClass T>
T& Object::addComponent() {
    return static_cast<T&>(addComponent(componentTypeOf<T>()));
}

template <class T>
T* Object::getComponent() const {
    for (const auto& c : components_)
        if (!c->dead_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->dead_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void Object::collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (c->dead_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        child->collectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* Object::getComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> Object::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* Object::getComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::getComponentsInParent() const {
    std::vector<T*> out;
    for (const Object* o = this; o; o = o->parent_)
        for (T* t : o->getComponents<T>()) out.push_back(t);
    return out;
}

template <class T>
Handle<T> CloneMap::remap(const Handle<T>& h) const {
    if (!h) return h;
    const Target* target = find(h.token());
    if (!target) return h;
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Object>) {
        return target->object ? Handle<T>(target->object, target->object->lifeToken()) : h;
    } else if constexpr (std::is_same_v<std::remove_cv_t<T>, Transform>) {
        return target->object ? Handle<T>(&target->object->transform(), target->object->lifeToken()) : h;
    } else {
        if (!target->component) return h;
        T* t = dynamic_cast<T*>(target->component);
        return t ? Handle<T>(t, target->component->lifeToken()) : h;
    }
}

} // namespace eng
