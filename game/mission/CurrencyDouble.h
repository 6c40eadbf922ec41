#pragma once
// A saved currency amount (money, crystals, reputation). Only the amount is stored; being declared
// by the generic base, it is stored under the base's name.
#include <tuple>

#include "engine/io/nrbf/Describe.h"

namespace game {

template <class T>
struct Currency {
    T _value{};
};

struct CurrencyDouble : Currency<double> {
    static constexpr eng::nrbf::TypeName nrbfType{"SavesData.CurrencyDouble", "GameUtils"};
    static constexpr auto nrbfFields() { return std::tuple{eng::nrbf::field("Currency`1+_value", &CurrencyDouble::_value)}; }
};

} // namespace game
