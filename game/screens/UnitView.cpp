/*
 * Keeps a unit's panel in step with the unit and carries the player's timed use of a spot to its
 * end. Bind() stores the unit, resets the panel and draws it; after that update() calls Refresh()
 * whenever refreshTimeout fires. Refresh() sets the bars and starts a routine that plays gained
 * levels one at a time, with levelUpRunning_ keeping a second routine out. SetUsageState() picks
 * the process to follow in activeProccess, and update() shows its progress, reports it when done
 * and leaves the result state showing.
 */
#include "game/screens/UnitView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Routine.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/field/IGoalMarker.h"
#include "game/field/SpyField.h"
#include "game/loot/DropItemStatic.h"
#include "game/screens/GameScreen.h"
#include "game/services/audio/AudioSourcesManager.h"
#include "game/units/BaseBehaviourState.h"
#include "game/units/IUnitSounds.h"
#include "game/units/StatsMediator.h"
#include "game/units/Unit.h"

namespace game {

ENG_REGISTER_COMPONENT(UnitView);

namespace {
constexpr float kMarkerRaised = 1.0f;
constexpr float kMarkerMoveTime = 0.2f;
// Negative, so the punch shrinks the panel: at scale 1 it pulls by 0.15 towards 0.85.
constexpr float kAppendPunch = -0.15f;
constexpr float kAppendPunchTime = 0.18f;

// A share that a bar can show, in [0, 1]: 0 for a missing or broken whole or part.
float Share(float part, float whole) {
    // Written as a negated test so that a NaN whole is caught along with zero and negative ones.
    if (!(whole > 0)) return 0.0f;
    const float share = part / whole;
    // A NaN part gets past the check above, and clamp would return it unchanged. Otherwise 30 of
    // 120 gives 0.25 and 150 of 100 gives 1.
    return std::isnan(share) ? 0.0f : std::clamp(share, 0.0f, 1.0f);
}

// Null when there is no process or its goal is not an IGoalMarker, so callers need only one check.
IGoalMarker* MarkerOf(const UsageObject::Proccess* proccess) {
    return proccess ? dynamic_cast<IGoalMarker*>(proccess->Goal()) : nullptr;
}
} // namespace

// unit_ must be set before Prepare() and Refresh(), which both read it. hasModel_ is set last
// because Prepare() uses it to tell the first Bind() from a later one.
void UnitView::Bind(Unit& unit) {
    unit_ = eng::Handle<Unit>(unit);
    Prepare();
    Refresh();
    hasModel_ = true;
}

void UnitView::Prepare() {
    Unit* unit = unit_.get();
    isPlayerState.SetState(unit && unit->isPlayer);
    // Emptied here because RefreshLoot() returns early without a unit and would leave the old rows
    // in place.
    lootItems.SetModeles(std::vector<std::shared_ptr<SimpleItemData>>{});
    // Just the first Bind() drops the experience bar to zero; on a rebind it moves on from where
    // it stands.
    if (!hasModel_)
        if (SmoothSlider* slider = expSlider.get()) slider->SetValueUnsmooth(0);
    RefreshLoot(nullptr, false);
    usageState.SetState(UsingState::None);
}

float UnitView::ExpShare() const {
    const Unit* unit = unit_.get();
    return unit && unit->stats ? Share(unit->stats->expCurrent, unit->stats->expTarget) : 0.0f;
}

// Needs a live unit with stats, else the panel keeps what it last showed.
void UnitView::Refresh() {
    Unit* unit = unit_.get();
    if (!unit || !unit->stats) return;
    // A level-up step waits 0.33, longer than the refresh timeout of 0.1, so several refreshes can
    // fall within one step. Without the flag each would start a competing routine.
    // isInitialRefresh_ is spent only when a routine really starts, so a panel refreshed while
    // inactive still gets its silent first pass.
    if (!levelUpRunning_ && expSlider && object().activeInHierarchy()) {
        const bool skip = isInitialRefresh_;
        isInitialRefresh_ = false;
        eng::startRoutine(*this, UpdateExpSlider(skip));
    }
    // The image takes the current share at once, while the slider may still be playing earlier
    // levels.
    if (eng::Image* image = expSliderImage.get()) image->setFillAmount(ExpShare());
    const StatsMediator& stats = *unit->stats;
    const float health = stats.health > 0 ? Share(stats.health, stats.maxHealth()) : 0.0f;
    if (SmoothSlider* slider = hpSlider.get()) slider->SetValue(health);
    // Guards at full health show no bar.
    if (eng::CanvasGroup* canvas = hpSliderCanvas.get()) canvas->alpha = health < 1 || unit->isPlayer ? 1.0f : 0.0f;
}

// Raises lastKnownLevel to the unit's level, then moves the slider to the current share. With
// skipAnim the level is taken over silently, so a unit first shown at level 5 plays no level-ups.
// Otherwise, with 1 known and the unit at 3, the loop runs twice, showing 2 and then 3.
eng::Task<void> UnitView::UpdateExpSlider(bool skipAnim) {
    levelUpRunning_ = true;
    const eng::Handle<UnitView> self(*this);
    if (skipAnim) {
        if (Unit* unit = unit_.get(); unit && unit->stats) lastKnownLevel = unit->stats->level;
    } else {
        for (;;) {
            // The unit and its level are read afresh on each pass: the unit may vanish during the
            // wait, and a level gained meanwhile adds another pass.
            Unit* unit = self ? self->unit_.get() : nullptr;
            if (!unit || !unit->stats || lastKnownLevel >= unit->stats->level) break;
            if (ISpyField* field = unit->field())
                field->ShowHitInfo(HitInfo(std::string("<color=white>Level UP!</color>"), false, false),
                                   unit->transform().position(), kLevelUpTextSize);
            AudioSourcesManager::Play(audioLevelUp);
            if (SmoothSlider* slider = expSlider.get()) slider->SetValue(1);
            co_await eng::waitGame(kLevelUpFillTime);
            // The view may be destroyed during the wait, so no member may be touched before this
            // check.
            if (!self) co_return;
            // The drop to empty is not smoothed, so that each level reads as one fill from the
            // left.
            if (SmoothSlider* slider = expSlider.get()) slider->SetValueUnsmooth(0);
            ++lastKnownLevel;
            SetLevel(lastKnownLevel);
        }
    }
    if (SmoothSlider* slider = expSlider.get()) slider->SetValue(ExpShare());
    SetLevel(lastKnownLevel);
    levelUpRunning_ = false;
}

void UnitView::onDisable() {
    // A hidden panel's level-up routine is cancelled: the next refresh starts a new one.
    levelUpRunning_ = false;
}

void UnitView::SetExpSlider(float value) {
    if (SmoothSlider* slider = expSlider.get()) slider->SetValueUnsmooth(value);
}

// Shows 0 when no level is given and there is no unit with stats.
void UnitView::SetLevel(std::optional<int32_t> level) {
    eng::Text* text = levelText.get();
    if (!text) return;
    const Unit* unit = unit_.get();
    const int32_t shown = level ? *level : (unit && unit->stats ? unit->stats->level : 0);
    text->text = eng::format("{0}", shown);
}

void UnitView::update() {
    if (refreshTimeout.Check()) Refresh();
    // This copy keeps the process alive through the whole step, since SetUsageState() below clears
    // activeProccess.
    const std::shared_ptr<UsageObject::Proccess> proccess = activeProccess;
    if (!proccess) return;
    const float progress = proccess->progress();
    if (eng::Slider* slider = usageSlider.get()) slider->setValue(progress);
    if (eng::Image* filler = usageFiller.get()) filler->setFillAmount(progress);
    Unit* unit = unit_.get();
    // A dead or missing unit completes nothing, even if the process has run out.
    if (!proccess->CheckIsDone() || !unit || !unit->stats || !unit->stats->isAlive()) return;
    const IGoalMarker* marker = MarkerOf(proccess.get());
    // Read before the spot is told, as the marker is not touched again after that call.
    const bool fake = marker && marker->IsFake();
    if (UsageObject* usage = proccess->usage.get()) usage->OnProccessDone(*proccess);
    // An explicit empty pointer is needed: a bare nullptr would pick the IUsageObject overload,
    // which looks up the unit's current process again. The call sets the state to None, so the
    // result state must follow it.
    SetUsageState(std::shared_ptr<UsageObject::Proccess>());
    usageState.SetState(fake ? UsingState::Fail : UsingState::Success);
    AudioSourcesManager::Play(fake ? audioFail : audioSuccess);
}

// The process comes from the unit's behaviour; one of another type casts to null and ends the
// tracking.
void UnitView::SetUsageState(IUsageObject*) {
    Unit* unit = unit_.get();
    auto bev = unit ? unit->Bev() : nullptr;
    SetUsageState(bev ? std::dynamic_pointer_cast<UsageObject::Proccess>(bev->currentProccess) : nullptr);
}

void UnitView::SetUsageState(const std::shared_ptr<UsageObject::Proccess>& proccess) {
    Unit* unit = unit_.get();
    if (!unit) return;
    // The sound plays for the player before the goal is checked, so a spot without a marker is
    // heard too. The spot's own sound needs both a name and the field's sound player; otherwise
    // audioUsage plays.
    if (proccess && unit->isPlayer) {
        UsageObject* spot = proccess->usage.get();
        ISpyField* field = unit->field();
        IUnitSounds* sounds = field ? field->sounds() : nullptr;
        if (spot && !spot->audioUsageCustom.empty() && sounds) sounds->Play(spot->audioUsageCustom, unit->transform().position());
        else AudioSourcesManager::Play(audioUsage);
    }
    if (!unit->isPlayer) return;
    // The old goal is released before the new one is marked. If the same process comes in again,
    // its flag is cleared here and set again below.
    if (IGoalMarker* previous = MarkerOf(activeProccess.get())) previous->Goal().isUsageProccess = false;
    IGoalMarker* marker = MarkerOf(proccess.get());
    // A spot without a goal marker, or with a goal already passed, shows no usage state.
    if (!marker || marker->Goal().isPassed) {
        activeProccess = nullptr;
        usageState.SetState(UsingState::None);
        return;
    }
    activeProccess = proccess;
    GoalItem& goal = marker->Goal();
    goal.isUsageProccess = true;
    eng::Image* icon = usageIcon.get();
    if (goal.CanActivate(*unit)) {
        if (icon) {
            icon->sprite = marker->GetMainIcon();
            icon->object().setActive(true);
        }
        usageState.SetState(UsingState::Active);
        return;
    }
    if (icon) {
        // The icon names what is lacking: the required item's icon first, then that of the
        // required goal, else the marker's own.
        std::string sprite = marker->GetMainIcon();
        if (goal.requiredItem && goal.requiredItem->config) sprite = goal.requiredItem->config->icon;
        else if (goal.requiredGoal) sprite = marker->GetMainIcon(goal.requiredGoal.get());
        icon->sprite = sprite;
        // When the floor must be cleared first, there is no single thing to picture, so the icon
        // is hidden.
        icon->object().setActive(!goal.isClearFloorRequired());
    }
    // activeProccess stays set, so update() goes on drawing the progress of the failed process.
    proccess->isFailed = true;
    AudioSourcesManager::Play(audioFail);
    usageState.SetState(UsingState::RequiredItem);
}

// The comparison below relies on the order of AIMode: Follow and the modes after it raise the
// unit's goal marker to 1, earlier ones bring it back to 0. A unit without a marker changes only
// aiState.
void UnitView::RefreshAIState(int mode) {
    const auto aiMode = static_cast<AIBehaviourState::AIMode>(mode);
    aiState.SetState(aiMode);
    Unit* unit = unit_.get();
    ISpyField* field = unit ? unit->field() : nullptr;
    auto* marker = field ? dynamic_cast<eng::Component*>(field->GetGoal(unit->object())) : nullptr;
    if (!marker) return;
    const float height = aiMode >= AIBehaviourState::AIMode::Follow ? kMarkerRaised : 0.0f;
    eng::tween::to(eng::axisOf(eng::Handle<eng::Transform>(marker->transform()), eng::Axis::Y), height, kMarkerMoveTime)
        .setEase(eng::Ease::OutCubic);
}

void UnitView::RefreshLoot(const DropItem* appendItem, bool) {
    Unit* unit = unit_.get();
    if (!unit) return;
    // The player's panel keeps the drops that stay with the unit (keys); the rest is the run's
    // collection, which the in-game screen shows by the same rule.
    const SpyField* field = dynamic_cast<const SpyField*>(unit->field());
    // Also serves a player whose field is missing or is not a SpyField: no drop then counts as
    // non-collected.
    static const std::vector<std::shared_ptr<DropItemConfig>> none;
    const auto shown = unit->isPlayer ? DropItemStatic::GetLoot(unit->loot, false, field ? field->nonCollectedDrops : none)
                                      : DropItemStatic::GetLoot(unit->loot, std::nullopt, none);
    lootItems.SetModeles(DropItemStatic::ToSimpleViewData(shown, false));
    // Guards stop here, as the in-game screen follows the player's loot alone.
    if (!unit->isPlayer) return;
    if (GameScreen* screen = GameScreen::active.get()) {
        screen->RefreshDrop();
        if (appendItem) screen->OnPlayerDropCollected(*appendItem);
    }
}

void UnitView::AnimAppendDrop() {
    const eng::Handle<eng::Transform> body(transform());
    // Running tweens end first, so pickups in quick succession do not stack their punches.
    eng::tween::kill(body, true);
    eng::tween::punch(eng::localScaleOf(body), kAppendPunch * transform().localScale(), kAppendPunchTime, 2, 0.5f);
}

} // namespace game
