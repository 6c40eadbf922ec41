#pragma once
// Makes effect instances under the navigation's effect layer. The template is switched off first,
// so the instance starts off and its Show switches it on.
#include "engine/scene/Scene.h"
#include "game/ui/SimpleNavigation.h"

namespace game {

class BaseEffectStatic {
public:
    template <eng::ComponentClass T>
    static T& MakeSimpleEffectFromPrefab(T& prefab) {
        prefab.object().setActive(false);
        SimpleNavigation* navigation = SimpleNavigation::Instance();
        eng::Object* parent = navigation ? &navigation->GetEffectParent().object() : nullptr;
        return eng::instantiate(prefab, parent);
    }
};

} // namespace game
