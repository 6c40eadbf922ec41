/*
 * Compares and deducts amounts; a price equal to the amount passes, so 5 from 5 leaves 0.
 */
#include "game/core/CurrencyDouble.h"

#include <cmath>

namespace game {

bool CurrencyDouble::HasCount(double value) const { return value <= Value(); }

bool CurrencyDouble::TrySpend(double value) {
    if (!std::isfinite(value) || !HasCount(value)) return false;
    SetValue(Value() - value);
    return true;
}

} // namespace game
