#pragma once
// Places a goal set's goals on a floor's carriers: per goal, the qualifying carriers are shuffled
// by the floor's generator, the first ones get the real goals and the rest of the wanted count
// decoys; a goal spread over decoys shows every marker as secret.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/SeededRandom.h"
#include "game/mission/FloorGoalsConfig.h"
#include "game/mission/GoalItem.h"
#include "game/mission/IGoalsTargetObject.h"

namespace game {

class FloorGoalsPlacement {
public:
    // Puts a marker with the record on the carrier (and tells the carrier).
    using PushGoal = std::function<void(IGoalsTargetObject& carrier, std::shared_ptr<GoalItem> goal)>;

    // Draws one value per qualifying carrier, goal by goal, from random. Candidates: the guards,
    // then the props, then the elevators.
    static void Place(const FloorGoalsConfig& set, const std::vector<IGoalsTargetObject*>& candidates,
                      eng::SeededRandom& random, const PushGoal& push);
};

} // namespace game
