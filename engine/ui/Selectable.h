#pragma once
// Base of the UI controls a player can use (buttons, toggles, sliders): its own interactable flag,
// which every canvas group above it must also allow.
#include "engine/scene/Component.h"

namespace eng {

class Selectable : public Component {
public:
    bool interactable = true;

    template <class V>
    void describe(V& v) {
        v("interactable", interactable);
    }

    // Interactable itself, active and enabled, and not inside a non-interactable canvas group.
    bool isInteractable() const;
};

} // namespace eng
