#pragma once
// A floor-goal set as contracts name it: its key and the icon shown for a stage's final floor.
// The goals themselves belong to the floor goals.
#include <string>

namespace game {

class FloorGoalsConfig {
public:
    std::string key;
    std::string icon;  // sprite name

    template <class V>
    void describe(V& v) {
        v("key", key);
        v("icon", icon);
    }
};

} // namespace game
