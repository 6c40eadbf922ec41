#pragma once
// A view bound to a model of type T (a shared object, or a handle for a scene component).
#include <any>

#include "game/ui/ModelRef.h"
#include "game/ui/UIViewBase.h"

namespace game {

template <class T>
class UIView : public UIViewBase {
public:
    using ModelType = T;

    // The model; none before the first SetModel. A model of another type throws std::bad_any_cast.
    ModelRef<T> Model() const {
        const std::any& m = UIViewBase::Model();
        if (!m.has_value()) return {};
        return std::any_cast<ModelRef<T>>(m);
    }

    UIView& SetModel(ModelRef<T> model, bool activate = true) {
        UIViewBase::SetModel(std::any(std::move(model)), activate);
        return *this;
    }
};

} // namespace game
