// The field as the hub of a floor being played: goals, the cleared floor, the end of a floor, the
// field objects others ask for, the debug keys and the navigation rebuild timer.
#include <algorithm>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tasks/Waits.h"
#include "game/field/SpyField.h"
#include "game/level/AlarmTrigger.h"
#include "game/level/CinematicController.h"
#include "game/level/DetectIndicator.h"
#include "game/level/LevelGenerator.h"
#include "game/units/DecalShotEffect.h"
#include "game/units/IUnitViews.h"
#include "game/units/StatsMediator.h"
#include "game/ui/SimpleNavigation.h"
#include "game/units/Unit.h"

namespace game {

namespace {
constexpr float kExpShare = 0.501f;
constexpr float kHealShare = 0.33f;
// Scales the experience and health rewards of goals gathered by ClearingSequence. Items carried by
// a goal are not scaled.
constexpr float kClearingFactor = 0.5f;
constexpr int kClearingStartMs = 600;
constexpr int kClearingKillCamMs = 3000;
constexpr int kClearingGatherMs = 300;
constexpr int kClearingStepMs = 100;
constexpr int kClearingEndMs = 500;
constexpr float kNothingTextSize = 1.13f;
constexpr float kGoalDropScaling = 1.25f;
constexpr float kGoalCollectRadius = 5.0f;
// Start radius for pickups made while the floor is being cleared, used instead of the normal goal
// radius.
constexpr float kHardCollectRadius = 999.0f;
constexpr float kGoalDropDistance = 3.0f;
} // namespace

// Marks the goal passed before paying anything, so a second call for the same marker returns at
// the first test and pays nothing. Loot follows, then the closing of a secret goal, and the screen
// hears of it last.
void SpyField::OnGoalCollected(IGoalView& view, bool isClearingCollectng) {
    auto* marker = dynamic_cast<IGoalMarker*>(&view);
    if (!marker || marker->Goal().isPassed) return;
    marker->MarkPassed();
    Unit* player = playerUnit.get();
    // Stays empty when the carrier's key is in neither list below or the player has no stats.
    // GiveGoalLoot then hands out just the goal's own item, if it has one.
    std::function<void()> action;
    if (IGoalsTargetObject* carrier = marker->GetOwnerObject(); carrier && player && player->stats) {
        const std::string key = carrier->GetTargetKey();
        const float k = isClearingCollectng ? kClearingFactor : 1.0f;
        // The reward may run later, when the pickup arrives, so it holds a handle and looks the
        // player up again instead of keeping a reference.
        eng::Handle<Unit> target(*player);
        if (Contains(envTypesExp, key)) {
            // With an expTarget of 100 this is 50.1, or 25.05 while clearing. The amount is fixed
            // now, and the callback raises it to at least 1.
            const float exp = k * (player->stats->expTarget * kExpShare);
            action = [target, exp] {
                if (Unit* u = target.get(); u && u->stats) u->stats->CheckExpAndUpgrade(std::max(1.0f, exp), 0);
            };
        } else if (Contains(envTypesHeal, key)) {
            // A share of the maximum, not of the current health: a maxHealth of 100 gives 33, or
            // 16.5 while clearing. Without a config the amount is 0.
            const float health = k * ((player->config ? player->config->maxHealth : 0.0f) * kHealShare);
            action = [target, health] {
                if (Unit* u = target.get(); u && u->stats) u->stats->AppendHealth(health, false, false);
            };
        }
    }
    if (player) GiveGoalLoot(*player, *marker, action, isClearingCollectng);
    if (marker->Goal().isSecret) CloseSecretGoal(*marker);
    if (IGameScreenField* screen = game.get()) screen->OnGoalCollected(marker, false);
}

void SpyField::GiveGoalLoot(Unit& player, IGoalMarker& marker, const std::function<void()>& onArrive,
                            bool hardCollect) {
    GoalItem& goal = marker.Goal();
    // A fake goal shows its text and stops here: no pickup, no required item taken and no loot
    // refresh.
    if (goal.isFake) {
        ShowHitInfo(HitInfo(std::string("<color=white>Nothing</color>"), false, false), marker.MarkerPosition(),
                    kNothingTextSize);
        return;
    }
    const bool withDrop = goal.dropItem && goal.dropItem->config;
    // Either an item or a callback is enough for a pickup. With neither, only the required item
    // and the loot display are dealt with.
    if (withDrop || onArrive) {
        auto drop = std::make_shared<DropData>(eng::Handle<SpyField>(*this), withDrop ? goal.dropItem : nullptr, onArrive);
        // There is no item to take a picture from, so the pickup shows the marker's own icon.
        if (!withDrop) drop->spriteCustom = marker.GetMainIcon();
        drop->scaling = kGoalDropScaling;
        drop->startCollectRadius = hardCollect ? kHardCollectRadius : kGoalCollectRadius;
        if (DropViewBase* view = CreateDrop(drop, marker.MarkerPosition())) {
            view->DropAnim(glm::vec3(0.0f), kGoalDropDistance);
        } else {
            // No pickups on this field: the reward is handed over at once.
            if (withDrop) player.AppendDrop(goal.dropItem);
            if (onArrive) onArrive();
        }
    }
    // A floor goal can let the player keep the required item after it has been used.
    const bool keep = goal.floorGoal && goal.floorGoal->notRemoveItems;
    if (goal.requiredItem && goal.requiredItem->config && !keep) {
        auto it = std::find_if(player.loot.begin(), player.loot.end(),
                               [&](const auto& e) { return e.first == goal.requiredItem->config; });
        // Takes one unit and drops the entry once none are left: a count of 3 becomes 2 and stays,
        // a count of 1 becomes 0 and is erased.
        if (it != player.loot.end() && --it->second <= 0) player.loot.erase(it);
    }
    if (player.ui) player.ui->RefreshLoot(nullptr, false);
}

// Markers that share one floorGoal are closed together. Once each of them is either fake or
// passed, the remaining fakes are marked passed too, so they no longer hold back IsAllGoalsDone.
void SpyField::CloseSecretGoal(const IGoalMarker& collected) {
    if (!goalMarkers) return;
    const GoalItem& record = const_cast<IGoalMarker&>(collected).Goal();
    std::vector<IGoalMarker*> same;
    for (IGoalMarker* m : goalMarkers->MarkersUnder(object()))
        if (!m->Goal().isBasicLoot && m->Goal().floorGoal == record.floorGoal) same.push_back(m);
    if (std::all_of(same.begin(), same.end(), [](IGoalMarker* m) { return m->Goal().isFake || m->Goal().isPassed; }))
        for (IGoalMarker* m : same) m->MarkPassed();
}

// A field without goal markers counts as done. Inactive markers, basic loot and passed goals are
// skipped, and the first other marker left open decides the answer.
bool SpyField::IsAllGoalsDone() {
    if (!goalMarkers) return true;
    const bool cleared = IsAllEnemyKilled();
    for (IGoalMarker* m : goalMarkers->MarkersUnder(object())) {
        const GoalItem& g = m->Goal();
        if (!m->IsActiveMarker() || g.isBasicLoot || g.isPassed) continue;
        // With all enemies killed, an unpassed goal to open the elevator no longer holds the floor
        // back.
        if (cleared && g.floorGoal && g.floorGoal->target == TargetType::ElevatorOpen) continue;
        return false;
    }
    return true;
}

void SpyField::ClearingFloorCollecting() { eng::spawn(ClearingSequence(buildNumber)); }

void SpyField::OnUnitKilled(Unit&) {
    if (IsAllEnemyKilled()) ClearingFloorCollecting();
}

// Collects the floor's remaining basic loot and pickups one at a time, nearest first. The build
// number comes in by value, so it still names the floor the sequence began on after the field has
// moved to another.
eng::Task<void> SpyField::ClearingSequence(int32_t build) {
    // Each wait may outlive the floor (a replay, a closed game) or the field itself: the handle and
    // the build number are checked after every one.
    const eng::Handle<SpyField> self(*this);
    co_await eng::delayMs(kClearingStartMs);
    if (!self || !self->IsCurrentBuild(build)) co_return;
    // An active cinematic adds its own wait, so the text appears after 3600 ms instead of 600.
    if (auto* cinematic = CinematicController::Instance(); cinematic && cinematic->isActive()) {
        co_await eng::delayMs(kClearingKillCamMs);
        if (!self || !self->IsCurrentBuild(build)) co_return;
    }
    Unit* player = self->playerUnit.get();
    if (!player) co_return;
    self->ShowHitInfo(HitInfo(std::string("<color=white>Clear floor!</color>"), false, false),
                      player->transform().position() + glm::vec3(0, 0, 2), 2);
    // Markers now, pickups as they lie once the wait is over; all by distance from where the player
    // stood, equal distances in gathering order.
    const glm::vec3 at = player->transform().position();
    // Squared distance, gathering index and item. Items are held by handle because any of them may
    // be destroyed during the waits between steps.
    std::vector<std::tuple<float, size_t, eng::Handle<eng::Component>>> items;
    const auto gather = [&](eng::Component& item, glm::vec3 position) {
        // Squared distances sort in the same order as real ones, so no root is needed: items 3 and
        // 2 away compare as 9 and 4.
        const glm::vec3 d = position - at;
        items.emplace_back(glm::dot(d, d), items.size(), eng::Handle<eng::Component>(item));
    };
    if (self->goalMarkers)
        for (IGoalMarker* m : self->goalMarkers->MarkersUnder(self->object())) {
            const GoalItem& g = m->Goal();
            // Only unpassed basic loot is swept up. Secret loot and the floor's real goals are
            // left to the player.
            if (!g.isBasicLoot || g.isPassed || g.isSecret) continue;
            if (auto* c = dynamic_cast<eng::Component*>(m)) gather(*c, m->MarkerPosition());
        }
    co_await eng::delayMs(kClearingGatherMs);
    if (!self || !self->IsCurrentBuild(build)) co_return;
    for (DropViewBase& drop : self->drops()) gather(drop, drop.transform().position());
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        // The handle is left out of the comparison. The index differs for every item, so the order
        // is fully settled without it.
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    for (const auto& item : items) {
        co_await eng::delayMs(kClearingStepMs);
        if (!self || !self->IsCurrentBuild(build) || !self->playerUnit) co_return;
        // An item destroyed in the meantime gives null here. Both casts then fail and the step
        // passes without effect.
        eng::Component* c = std::get<2>(item).get();
        if (auto* marker = dynamic_cast<IGoalMarker*>(c)) self->OnGoalCollected(*marker, true);
        else if (auto* drop = dynamic_cast<DropViewBase*>(c)) drop->OnUnitCollect(*self->playerUnit);
    }
    co_await eng::delayMs(kClearingEndMs);
    if (!self || !self->IsCurrentBuild(build)) co_return;
    // On the final floor the screen is told with a null marker, meaning no particular goal.
    // OnFloorComplete makes the same call with true as its second argument.
    if (self->isFinalFloor())
        if (IGameScreenField* screen = self->game.get()) screen->OnGoalCollected(nullptr, false);
}

// On the final floor this only reports to the screen and leaves the state as it was. Otherwise the
// floor number and the player's values are stored first, and FinishFloor is called once they are
// in place.
void SpyField::OnFloorComplete() {
    if (!state || !state->milestone) return;
    if (state->isFinalFloor()) {
        eng::Log::info("Game Complete!");
        if (IGameScreenField* screen = game.get()) screen->OnGoalCollected(nullptr, true);
        return;
    }
    state->floor += 1;
    if (Unit* player = playerUnit.get(); player && player->stats) {
        state->playerLevel = player->stats->level;
        state->playerExp = player->stats->expCurrent;
        state->playerHealth = player->stats->health;
        // Without a config the maximum stored earlier is kept.
        state->playerHealthMax = player->config ? player->config->maxHealth : state->playerHealthMax;
    }
    // The medicine count is per floor, so it starts again from zero.
    state->floorUsedMedicine = 0;
    if (IGameScreenField* screen = game.get()) screen->FinishFloor();
}

void SpyField::CreateDetectIndicator(glm::vec3 position, float radius) {
    DetectIndicator* prefab = detectPrefab.get();
    if (!prefab) return;
    DetectIndicator& made = eng::instantiate(*prefab, position, glm::quat(1, 0, 0, 0), nullptr);
    made.Push(*this, radius);
}

void SpyField::CreateAlarmTrigger(glm::vec3 position, float radius) {
    AlarmTrigger* prefab = alarmTriggerPrefab.get();
    if (!prefab) return;
    // The trigger is placed at height 0 whatever height was asked for, while a detect indicator
    // keeps the position it is given.
    position.y = 0;
    AlarmTrigger& made = eng::instantiate(*prefab, position, glm::quat(1, 0, 0, 0), nullptr);
    made.Push(*this, radius);
}

eng::Object* SpyField::decalShotPrefab() const {
    DecalShotEffect* prefab = decalPrefab_.get();
    return prefab ? &prefab->object() : nullptr;
}

DecalShotEffect* SpyField::CreateShotDecal() {
    DecalShotEffect* prefab = decalPrefab_.get();
    return prefab ? &eng::instantiate(*prefab, &object()) : nullptr;
}

// The screen is looked up by the dynamic type of the object behind the pointer, not by the
// interface. Nothing happens without a navigation or when the game is not a screen.
void SpyField::PopScreensToGame() {
    auto* navigation = SimpleNavigation::Instance();
    const auto* screen = dynamic_cast<const IUIScreen*>(game.get());
    if (!navigation || !screen) return;
    (void)navigation->PopScreensTo(std::type_index(typeid(*screen)), true);
}

void SpyField::CloseGame() {
    // The new number makes a ClearingSequence still waiting stop at its next check.
    ++buildNumber;
    units_->Clear(true);
    playerUnit = {};
    object().setActive(false);
}

void SpyField::update() {
    auto& input = eng::Input::instance();
    if (input.getKeyDown(eng::KeyCode::B)) {
        PopScreensToGame();
        Rebuild(false);
    }
    if (input.getKeyDown(eng::KeyCode::N)) Rebuild(true);
    if (input.getKeyDown(eng::KeyCode::F)) OnFloorComplete();
    if (input.getKeyDown(eng::KeyCode::E))
        if (Unit* player = playerUnit.get()) CreateDetectIndicator(player->transform().position(), 1);
    // The timer is checked on every update, whether or not a rebuild is wanted. Requests made
    // between two ticks therefore end in a single rebuild, and the flag is cleared first so that
    // one raised during the rebuild is kept for the next tick.
    if (rareTimeout.Check() && needRebuildNavMesh) {
        needRebuildNavMesh = false;
        if (LevelGenerator* generator = levelGenerator.get()) generator->RebuildNav();
    }
}

} // namespace game
