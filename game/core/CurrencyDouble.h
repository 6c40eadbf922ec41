#pragma once
// The currency amount used for money, crystals and reputation. Saved as its one inherited field,
// under the generic base's name.
#include <tuple>

#include "engine/io/nrbf/Describe.h"
#include "game/core/Currency.h"

namespace game {

class CurrencyDouble : public Currency<double> {
public:
    using Currency<double>::Currency;

    static constexpr eng::nrbf::TypeName nrbfType{"SavesData.CurrencyDouble", "GameUtils"};
    static constexpr auto nrbfFields() { return std::tuple{eng::nrbf::field("Currency`1+_value", &CurrencyDouble::_value)}; }

    bool HasCount(double value) const;
    // Takes value off the amount when there is that much; otherwise changes nothing. Amounts that
    // are not finite are refused, so a spend can never turn the amount into NaN.
    bool TrySpend(double value);
};

} // namespace game
