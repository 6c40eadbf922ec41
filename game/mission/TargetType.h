#pragma once
// The kind of object a floor goal is carried by. No carrier reports Place.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/data/FieldReader.h"

namespace game {

enum class TargetType : int32_t { Enemy = 0, EnvirementObject = 1, ElevatorOpen = 2, Place = 3 };

} // namespace game

template <>
struct eng::EnumNames<game::TargetType> {
    using E = game::TargetType;
    static constexpr std::array<std::pair<std::string_view, E>, 4> values{{{"Enemy", E::Enemy},
                                                                           {"EnvirementObject", E::EnvirementObject},
                                                                           {"ElevatorOpen", E::ElevatorOpen},
                                                                           {"Place", E::Place}}};
};
