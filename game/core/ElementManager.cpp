/*
 * Routes each make or release request to the first creator in the chain that accepts the
 * component, building the chain at the first request. A release asks the chain again and doesn't
 * remember who made the element, so a creator's CanUse must answer alike for a template and the
 * objects made from it.
 */
#include "game/core/ElementManager.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/SimplePooling.h"

namespace game {

struct ElementManager::Slot : eng::Subsystem {
    ElementManager manager;
};

ElementManager& ElementManager::Instance() { return eng::Engine::get<Slot>().manager; }

void ElementManager::Init() {
    // Set even when no pool is found, so a pool that appears later is never added.
    inited = true;
    if (SimplePooling* pool = SimplePooling::Instance()) {
        hasPoling = true;
        // The life token lets the handle notice the pool's end; hasPoling stays true even then.
        managers.emplace_back(static_cast<IElementManager*>(pool), pool->lifeToken());
    }
    managers.emplace_back(static_cast<IElementManager*>(&fallback_), fallback_.lifeToken());
}

IElementManager& ElementManager::creatorFor(const eng::Component& c) {
    if (!inited) Init();
    // A pool destroyed with its scene is passed over.
    for (const auto& m : managers)
        if (IElementManager* creator = m.get(); creator && creator->CanUse(c)) return *creator;
    return fallback_;
}

eng::Component& ElementManager::InstantiateElement(eng::Transform* parent, const eng::Component& prefab) {
    return creatorFor(prefab).InstantiateElement(parent, prefab);
}

void ElementManager::RemoveElement(eng::Component& element, bool immediate) {
    creatorFor(element).RemoveElement(element, immediate);
}

eng::Component& ElementManager::EmptyElementManager::InstantiateElement(eng::Transform* parent,
                                                                       const eng::Component& prefab) {
    return eng::Scene::instance().instantiate(prefab, parent ? &parent->object() : nullptr);
}

void ElementManager::EmptyElementManager::RemoveElement(eng::Component& element, bool immediate) {
    if (immediate) eng::destroyImmediate(element.object());
    else eng::destroy(element.object());
}

} // namespace game
