/*
 * Implements the object changes that reach beyond the object itself: flags and layer are stored
 * here, while activation, re-parenting and attaching go on to the scene, which runs the hooks.
 */
#include "engine/scene/Object.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace eng {

Object::Object(std::string name) : name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

void Object::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::error("A layer must lie in 0..31, not " + std::to_string(layer) + " (" + name_ + ")");
        return;
    }
    layer_ = layer;
    if (Scene* scene = Engine::find<Scene>()) ++scene->placementEpoch_;
}

void Object::setActive(bool active) {
    if (activeSelf_ == active || dead_) return;
    activeSelf_ = active;
    Scene::instance().hierarchyChanged(*this);
}

void Object::setParent(Object* p, bool keepWorld) { Scene::instance().setParent(*this, p, keepWorld); }

bool Object::isChildOf(const Object& ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

Component& Object::addComponent(const ComponentType& type) {
    // Required components go in first, so they are already attached when this one's own hooks run.
    type.addRequired(*this);
    return attachComponent(type.create(), type);
}

Component& Object::attachComponent(std::unique_ptr<Component> component, const ComponentType& type) {
    Component& c = *component;
    c.object_ = this;
    c.type_ = &type;
    // Owned before the scene hears of it: attach may run awake at once, and lookups made there
    // must find it.
    components_.push_back(std::move(component));
    Scene::instance().attach(*this, c);
    return c;
}

} // namespace eng
