/*
 * Component calls that need the full Object, Scene or ComponentType; enabling flips a flag here
 * and leaves the hooks to the scene.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace eng {

Transform& Component::transform() const { return object_->transform(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!object_->isTemplate() && !dead_) Scene::instance().refreshEnabled(*this);
}

const TypeInfo& Component::typeInfo() const { return *type_->info; }

} // namespace eng
