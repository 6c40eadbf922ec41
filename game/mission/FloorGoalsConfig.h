#pragma once
// A floor-goal set: the key contracts name it by, the icon shown for a stage's final floor, and the
// goals one floor gets, placed in list order.
#include <string>
#include <vector>

#include "game/mission/LevelFloorGoal.h"

namespace game {

class FloorGoalsConfig {
public:
    std::string key;
    std::string icon;  // sprite name
    std::vector<LevelFloorGoal> goals;

    template <class V>
    void describe(V& v) {
        v("key", key);
        v("icon", icon);
        v("goals", goals);
    }

    // Links every goal's drops to the drop kinds (see LevelFloorGoal::Resolve).
    void Resolve(const LevelFloorGoal::DropKinds& kinds, const std::string& file, const std::string& record,
                 const std::string& field) {
        for (size_t i = 0; i < goals.size(); ++i)
            goals[i].Resolve(kinds, file, record, field + ".goals[" + std::to_string(i) + "]");
    }
};

} // namespace game
