/*
 * Reuses scene objects by moving their handles between an active and an inactive list, kept per
 * template name. Awake fills the pools from the prewarm entries, InstantiateElement takes from the
 * inactive list or clones when it is empty, and RemoveElement puts objects back. The object's name
 * is the link from a copy to its pool, so an object renamed while in use is returned to a
 * different pool.
 */
#include "game/core/SimplePooling.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace game {

ENG_REGISTER_COMPONENT(SimplePooling);

void SimplePooling::awake() {
    SceneSingleton<SimplePooling>::awake();
    eng::Object& holder = eng::createObject("[pool]");
    // Set before the loop, because the objects pooled there are parented to this holder.
    inactiveHolder_ = eng::Handle<eng::Transform>(&holder.transform(), holder.transform().lifeToken());
    for (ElementPrecache& entry : prewarm) {
        for (const auto& element : entry.elements) {
            eng::Object* prefab = element.get();
            auto* poolable = prefab ? dynamic_cast<eng::Component*>(prefab->getComponent<IPoolable>()) : nullptr;
            if (!poolable) {
                eng::Log::error("pooling tryed pool not supported object " + (prefab ? prefab->name() : std::string()));
                continue;
            }
            // A count below 1 is raised to 1, so an entry left at 0 still pools one object.
            RegisterElement(*poolable, std::max(entry.count, int32_t{1}), entry.inScene);
        }
    }
}

bool SimplePooling::CanUse(const eng::Component& element) const { return dynamic_cast<const IPoolable*>(&element) != nullptr; }

void SimplePooling::release(ElementPool& pool, eng::Object& o) {
    auto& active = pool.active;
    // Also drops handles of destroyed objects, which nothing else clears from the active list.
    active.erase(std::remove_if(active.begin(), active.end(), [&](const auto& h) { return h.get() == &o || !h; }), active.end());
    pool.inactive.emplace_back(&o, o.lifeToken());
    o.setActive(false);
}

void SimplePooling::addCopy(const eng::Component& prefab, ElementPool& pool) {
    eng::Component& copy = eng::Scene::instance().instantiate(prefab, inactiveHolder_ ? &inactiveHolder_->object() : nullptr);
    // Without the copy suffix, so the copy's name still finds its pool.
    copy.object().setName(prefab.object().name());
    release(pool, copy.object());
}

void SimplePooling::RegisterElement(eng::Component& prefab, int32_t count, bool inScene) {
    ElementPool& pool = pooling_[prefab.object().name()];
    // With count 3 and inScene, left 2 and 1 make copies and left 0 pools the template itself,
    // which then sits at the back and is handed out first.
    for (int32_t left = count - 1; left >= 0; --left) {
        if (inScene && left == 0) {
            prefab.object().setParent(inactiveHolder_ ? &inactiveHolder_->object() : nullptr, false);
            release(pool, prefab.object());
        } else {
            addCopy(prefab, pool);
        }
    }
}

eng::Component& SimplePooling::InstantiateElement(eng::Transform* parent, const eng::Component& prefab) {
    ElementPool& pool = pooling_[prefab.object().name()];
    auto& inactive = pool.inactive;
    // Objects destroyed while pooled are gone for good.
    inactive.erase(std::remove_if(inactive.begin(), inactive.end(), [](const auto& h) { return !h; }), inactive.end());
    // The new copy goes through release into the inactive list, so back() below has an element.
    if (inactive.empty()) addCopy(prefab, pool);
    eng::Object& o = *inactive.back();
    inactive.pop_back();
    pool.active.emplace_back(&o, o.lifeToken());
    o.setActive(true);
    o.setParent(parent ? &parent->object() : nullptr, false);
    // Finds the counterpart of the prefab's component by index, which relies on pooled objects
    // keeping the template's component order.
    return o.component(eng::detail::componentIndex(prefab));
}

void SimplePooling::RemoveElement(eng::Component& element, bool) {
    eng::Object& o = element.object();
    o.setParent(inactiveHolder_ ? &inactiveHolder_->object() : nullptr, false);
    release(pooling_[o.name()], o);
}

} // namespace game
