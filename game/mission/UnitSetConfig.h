#pragma once
// An enemy set as contract generation reads it: the range of floor sizes it suits. The units of
// the set belong to the mission field.
#include <glm/vec2.hpp>

namespace game {

class UnitSetConfig {
public:
    glm::vec2 levelSizeRange{4.0f};

    template <class V>
    void describe(V& v) {
        v("levelSizeRange", levelSizeRange);
    }
};

} // namespace game
