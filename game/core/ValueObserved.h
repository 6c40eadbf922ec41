#pragma once
// A value that tells its subscribers when it really changes: writing an equal value does nothing;
// a change stores the value first, then raises OnChange with it. BoolObserved is the bool form.
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"

namespace game {

namespace detail {
// The value type's own equality; for floats (and vectors of them) a NaN equals a NaN.
template <class T>
bool sameObserved(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) return a == b || (std::isnan(a) && std::isnan(b));
    else if constexpr (std::is_same_v<T, glm::vec2>) return sameObserved(a.x, b.x) && sameObserved(a.y, b.y);
    else return a == b;
}
} // namespace detail

template <class T>
class ValueObserved {
public:
    explicit ValueObserved(T initial = T{}, std::function<void(T)> onChange = {}) : _value(std::move(initial)) {
        if (onChange) OnChange.add(std::move(onChange));
    }

    // Raised with the new value after each real change.
    eng::Event<T> OnChange;

    const T& Value() const { return _value; }
    void SetValue(T value) {
        if (detail::sameObserved(_value, value)) return;
        _value = std::move(value);
        // Handlers get this change's value even if one of them changes it again.
        OnChange.raise(_value);
    }

private:
    T _value;
};

class BoolObserved : public ValueObserved<bool> {
public:
    explicit BoolObserved(bool initial = false) : ValueObserved<bool>(initial) {}
};

} // namespace game
