#pragma once
// Fades and gates a UI subtree: alpha multiplies down nested groups, a non-interactable group
// makes every button below it inert, and a group that does not block raycasts lets pointers pass
// through its graphics.
#include "engine/scene/Component.h"

namespace eng {

class Object;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    template <class V>
    void describe(V& v) {
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
    }

    // The product of the alphas of every enabled group on the object and its parents.
    static float effectiveAlpha(const Object& o);
    // False when an enabled group on the object or a parent is not interactable.
    static bool allowsInteraction(const Object& o);
    // False when an enabled group on the object or a parent does not block raycasts.
    static bool allowsRaycasts(const Object& o);
};

} // namespace eng
