#pragma once
// Base of every view and screen: a UI component bound to one model object and redrawn from it.
// The model is stored untyped; UIView<T> reads it back as its own model type.
#include <any>

#include "engine/scene/Component.h"

namespace game {

class SimpleNavigation;

class UIViewBase : public eng::Component {
public:
    const std::any& Model() const { return model_; }

protected:
    // Prepares on the first call, stores the model, prepares and redraws, then activates the
    // object when asked. Every call redraws, even with the same model.
    UIViewBase& SetModel(std::any model, bool activate);
    bool IsInitialRefresh() const { return isInitialRefresh_; }
    // The navigation on this object or one of its parents, or none.
    SimpleNavigation* Navigation() const;

    virtual void InitialPrepare() {}
    virtual void Prepare() {}
    virtual void Refresh() = 0;

private:
    std::any model_;
    bool isInitialRefresh_ = true;
};

} // namespace game
