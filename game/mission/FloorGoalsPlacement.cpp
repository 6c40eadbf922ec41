/*
 * Turns each goal of a set into markers handed to the push callback. The carriers are filtered by
 * target type, narrowed by key where possible, shuffled and cut to the wanted count. Goals run in
 * set order, because a marker may link to the last one pushed and the goals share one random
 * sequence.
 */
#include "game/mission/FloorGoalsPlacement.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/loot/EnumText.h"

namespace game {

void FloorGoalsPlacement::Place(const FloorGoalsConfig& set, const std::vector<IGoalsTargetObject*>& candidates,
                                eng::SeededRandom& random, const PushGoal& push) {
    std::shared_ptr<GoalItem> last;
    for (const LevelFloorGoal& goal : set.goals) {
        std::vector<IGoalsTargetObject*> carriers;
        for (IGoalsTargetObject* c : candidates)
            if (c->GetTargetType() == goal.target) carriers.push_back(c);
        if (!goal.targetKeys.empty()) {
            std::vector<IGoalsTargetObject*> keyed;
            for (IGoalsTargetObject* c : carriers)
                if (std::find(goal.targetKeys.begin(), goal.targetKeys.end(), c->GetTargetKey()) != goal.targetKeys.end())
                    keyed.push_back(c);
            // When no carrier of the right type has a listed key, the goal falls back to the whole
            // type list.
            if (!keyed.empty())
                carriers = std::move(keyed);
            else
                eng::Log::error(eng::format("Can't find target with Tag on level to goal: {0}...", EnumText(goal.target)));
        }
        if (carriers.empty()) {
            eng::Log::error(eng::format("Can't find ANY TARGET to goal: {0}...", EnumText(goal.target)));
            // A skipped goal draws nothing from random and leaves last as it was.
            continue;
        }
        // With targetsCount 2 and potentialTargetsCount 5, wanted is 5 and real is 2. Four
        // carriers then give two real markers and two fakes, all secret; two carriers give two
        // real ones, not secret.
        const size_t wanted = static_cast<size_t>(std::max({1, goal.targetsCount, goal.potentialTargetsCount}));
        const size_t real = static_cast<size_t>(std::max(1, goal.targetsCount));

        // Equal draws keep the carriers' order: the index breaks ties.
        std::vector<std::tuple<double, size_t, IGoalsTargetObject*>> shuffled;
        // Carriers that end up unused still take a draw, so changing the candidates shifts the
        // results of later goals for the same seed.
        for (IGoalsTargetObject* c : carriers) shuffled.emplace_back(random.nextDouble(), shuffled.size(), c);
        std::sort(shuffled.begin(), shuffled.end(), [](const auto& a, const auto& b) {
            return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
        });
        const size_t chosen = std::min(shuffled.size(), wanted);

        const bool secret = real < chosen;
        size_t remaining = std::min(real, chosen);
        for (size_t i = 0; i < chosen; ++i) {
            auto item = std::make_shared<GoalItem>();
            item->dropItem = goal.dropItems.empty() ? nullptr : goal.dropItems.front();
            item->requiredItem = goal.requiredItems.empty() ? nullptr : goal.requiredItems.front();
            // The marker keeps an address inside the set, so the set must outlive it.
            item->floorGoal = &goal;
            item->requiredGoal = goal.isPreviosGoalRequired ? last : nullptr;
            item->isFake = remaining < 1;
            item->isSecret = secret;
            push(*std::get<2>(shuffled[i]), item);
            last = item;
            if (remaining > 0) --remaining;
        }
    }
}

} // namespace game
