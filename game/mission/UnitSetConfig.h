#pragma once
// An enemy set as contracts choose it: the key of the field's spawn sets it stands for and the
// range of floor sizes it suits. The spawn sets themselves are the mission field's.
#include <string>

#include <glm/vec2.hpp>

namespace game {

class UnitSetConfig {
public:
    std::string key;
    glm::vec2 levelSizeRange{4.0f};

    template <class V>
    void describe(V& v) {
        v("key", key);
        v("levelSizeRange", levelSizeRange);
    }
};

} // namespace game
