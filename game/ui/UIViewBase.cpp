/*
 * Binds a model to its view and redraws the view on every call.
 */
#include "game/ui/UIViewBase.h"

#include "engine/scene/Object.h"
#include "game/ui/SimpleNavigation.h"

namespace game {

UIViewBase& UIViewBase::SetModel(std::any model, bool activate) {
    if (isInitialRefresh_) InitialPrepare();
    model_ = std::move(model);
    Prepare();
    Refresh();
    // Cleared last, so Prepare and Refresh can still see IsInitialRefresh as true.
    isInitialRefresh_ = false;
    if (activate) object().setActive(true);
    return *this;
}

SimpleNavigation* UIViewBase::Navigation() const { return object().getComponentInParent<SimpleNavigation>(); }

} // namespace game
