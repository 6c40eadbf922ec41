#pragma once
// A button: a pointer click on it (or on a graphic below it) raises onClick while it is
// interactable.
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;

    // Raises onClick when interactable, as a click does; returns whether it did.
    bool press();
    void onPointerClick(const PointerEventData& e) override;
};

} // namespace eng
