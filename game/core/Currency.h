#pragma once
// A saved currency amount with a change callback. Only the amount is stored; OnChange is a
// run-time attachment, so a loaded or copied currency starts without subscribers.
#include <utility>

#include "engine/core/Event.h"
#include "game/core/ValueObserved.h"

namespace game {

template <class T>
class Currency {
public:
    Currency() = default;
    explicit Currency(T value) : _value(std::move(value)) {}
    Currency(const Currency& other) : _value(other._value) {}
    Currency& operator=(const Currency& other) {
        _value = other._value;
        return *this;
    }

    // Raised with the new amount after each real change.
    eng::Event<T> OnChange;

    const T& Value() const { return _value; }
    // An equal amount (NaN equals NaN) changes nothing and notifies no one.
    void SetValue(T value) {
        if (detail::sameObserved(_value, value)) return;
        _value = std::move(value);
        OnChange.raise(_value);
    }

protected:
    T _value{};
};

} // namespace game
