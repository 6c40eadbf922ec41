#pragma once
// The base of game modules: designer-made assets that bring a feature into the application.
#include <tuple>

#include "engine/io/nrbf/Describe.h"

namespace game {

class GameModuleBase {
public:
    // The saved record of a module that has nothing to keep.
    struct EmptySaves {
        static constexpr eng::nrbf::TypeName nrbfType{"GameModuleBase+EmptySaves", "Core"};
        static constexpr auto nrbfFields() { return std::tuple{}; }
    };
};

} // namespace game
