/*
 * Runs a mission floor by floor in answer to the mission field's callbacks. Prepare finds the
 * field and starts the game, OnStartFloor plays the intro, and FinishFloor banks the loot, shows
 * the lift and has the field rebuilt. Collected goals and the player's death lead either back to
 * play or to OnGameFinal. The intro, lift and revival are coroutines spawned with the screen's
 * life token, and they reach the screen, field and player through handles, since these can go away
 * during a wait.
 */
#include "game/screens/GameScreen.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTargets.h"
#include "game/entities/CameraFollow.h"
#include "game/fov/MainFOVGenerator.h"
#include "game/field/GameManager.h"
#include "game/field/SpyField.h"
#include "game/level/CinematicController.h"
#include "game/loot/DropItemStatic.h"
#include "game/mission/GameState.h"
#include "game/screens/FinalIntent.h"
#include "game/screens/GamePresentables.h"
#include "game/screens/LiftGameScreen.h"
#include "game/screens/PresentationScreen.h"
#include "game/services/audio/MusicPlayer.h"
#include "game/ui/IScreenSounds.h"
#include "game/ui/SimleNavigationStatic.h"
#include "game/units/CombatMediator.h"
#include "game/units/PlayerBehaviourState.h"
#include "game/units/Unit.h"

namespace game {

eng::Handle<GameScreen> GameScreen::active;

namespace {
// The key is taken by value: the coroutine keeps its own copy through the delay, when a reference
// to the caller's string could dangle.
eng::Task<void> PlayAfter(std::string soundKey, int ms) {
    co_await eng::delayMs(ms);
    IScreenSounds::PlayIfSet(soundKey);
}
} // namespace

GameState* GameScreen::State() const {
    SpyField* f = field.get();
    return f ? f->state.get() : nullptr;
}

Unit* GameScreen::Player() const {
    SpyField* f = field.get();
    return f ? f->playerUnit.get() : nullptr;
}

// Prefers the navigation this screen belongs to and falls back to the shared one. Both can be
// missing, so callers check for null.
SimpleNavigation* GameScreen::Nav() const {
    SimpleNavigation* navigation = Navigation();
    return navigation ? navigation : SimpleNavigation::Instance();
}

void GameScreen::LockPlayerInput(bool lock) const {
    Unit* player = Player();
    if (!player) return;
    // The lock lives in the player's behaviour state, so the call has no effect while the unit is
    // in a state of another type.
    if (auto state = std::dynamic_pointer_cast<PlayerBehaviourState>(player->GetCurrentState())) state->SetLockInput(lock);
}

void GameScreen::FollowPlayer(std::optional<float> distance) const {
    Unit* player = Player();
    if (player) CameraFollow::Follow(&player->transform(), distance);
}

void GameScreen::Prepare() {
    BasicScreen<GameContext>::Prepare();
    // The manager's field replaces one set through the designer data, which stays in use when the
    // manager has none.
    if (GameManager* manager = GameManager::Instance(); manager && manager->gameField) field = manager->gameField;
    SpyField* f = field.get();
    if (!f) {
        eng::Log::error("The in-game screen has no mission field");
        return;
    }
    f->StartGame(eng::Handle<IGameScreenField>(*this));
    // Set only once a field is found, so a screen without a mission never becomes the active one.
    active = eng::Handle<GameScreen>(*this);
    if (GameManager* manager = GameManager::Instance(); manager && Model() && Model()->contract)
        manager->LogEvent_GameStart(Model()->contract->index);
}

void GameScreen::Refresh() {
    GameState* state = State();
    if (state && state->milestone && state->contract()) {
        SpyField* f = field.get();
        // A floor in play counts as passed as soon as nothing but the elevator goal is left: on
        // floor 2 with its other goals done, passed is 3.
        const int32_t passed = state->floor + (isFloorActive && IsAllGoalsCompleted(true) ? 1 : 0);
        progressList.SetModeles(
            state->contract()->ToViewData(*state->milestone, 0, 0, passed, f ? f->contractsConfig.get() : nullptr));
    }
    RefreshDrop();
}

void GameScreen::RefreshDrop() {
    std::shared_ptr<GameContext> context = Model();
    SpyField* f = field.get();
    Unit* player = Player();
    DropItemStatic::Drops carried;
    // The HUD shows one merged list: drops already banked in the context and loot the player still
    // carries, which OnFloorComplete moves over later.
    if (player && f) carried = DropItemStatic::GetLoot(player->loot, true, f->nonCollectedDrops);
    const DropItemStatic::Drops collected = context ? context->collectedDrop : DropItemStatic::Drops{};
    dropItems.SetModeles(DropItemStatic::ToSimpleViewData(DropItemStatic::Merge(collected, carried), false));
    RefreshGoals();
}

// Inactive markers, basic loot and passed goals do not hold the floor back, and without a field or
// markers nothing does. With only an unopened elevator left, the answer is true when
// exceptElevator is set and false otherwise.
bool GameScreen::IsAllGoalsCompleted(bool exceptElevator) const {
    SpyField* f = field.get();
    if (!f || !f->goalMarkers) return true;
    for (IGoalMarker* m : f->goalMarkers->MarkersUnder(f->object())) {
        if (!m->IsActiveMarker()) continue;
        const GoalItem& g = m->Goal();
        if (g.isBasicLoot || g.isPassed) continue;
        if (exceptElevator && g.floorGoal && g.floorGoal->target == TargetType::ElevatorOpen) continue;
        return false;
    }
    return true;
}

void GameScreen::OnStartFloor() {
    presetedOnFloor.clear();
    isFloorActive = true;
    Refresh();
    // Hidden without a fade, so the HUD is not seen during the intro, which fades it in as its
    // last step.
    ShowGameUI(false, false);
    // Kept in a member so that FloorIntro can tell others when the intro is done.
    floorIntro_ = StartFloorRoutine(eng::Handle<GameScreen>(*this));
    eng::spawn(floorIntro_, lifeToken());
}

eng::Task<void> GameScreen::StartFloorRoutine(eng::Handle<GameScreen> self) {
    GameState* state = self->State();
    if (!state || !state->milestone) co_return;
    const int32_t f = state->floor;
    const int32_t n = state->milestone->subtasksCount;
    // True on the last floor: with 5 subtasks the floors run 0..4, and floor 4 leaves 1. It is
    // tested before the first-floor case, so a mission of a single floor takes this branch and
    // gets no fly-over. Floors in between start no game music of their own.
    if (n - f <= 1) {
        if (MusicPlayer* music = MusicPlayer::instanceLast()) music->StartGameMusic(false);
    } else if (f == 0) {
        // Only the first contract before any failed replay, so the long fly-over is not repeated
        // after a failure.
        const bool firstMission = state->contract() && state->contract()->index == 0 && state->failReplaysCount == 0;
        if (firstMission) {
            if (MusicPlayer* music = MusicPlayer::instanceLast()) music->StartSnapshot("Zero", -1, -1);
            SpyField* fieldNow = self->field.get();
            if (fieldNow && fieldNow->contractsConfig) {
                eng::spawn(PlayAfter(fieldNow->contractsConfig->zeroMissionAudioStartNarrative, 1000));
            }
            co_await CameraFlyPreview(self, kFlyOverSeconds);
            // The preview lasts over 28 seconds and the screen may be gone by now. The state
            // pointer read before the wait must not be used past this point either.
            if (!self) co_return;
        }
        if (MusicPlayer* music = MusicPlayer::instanceLast()) music->StartGameMusic(true);
    }
    if (MusicPlayer* music = MusicPlayer::instanceLast()) music->StartSnapshot("GamePassive", 2.5f, 90);
    self->ShowGameUI(true, true);
}

eng::Task<void> GameScreen::CameraFlyPreview(eng::Handle<GameScreen> self, float time) {
    co_await eng::delayMs(1);
    SpyField* f = self ? self->field.get() : nullptr;
    if (!f) co_return;
    for (Unit& unit : f->units())
        if (auto* cone = unit.view.get()) cone->object().setActive(false);
    // A temporary object for the camera to follow; the tween moves it, and the camera comes along.
    eng::Handle<eng::Object> target(eng::createObject("__camTarget"));
    self->LockPlayerInput(true);

    const eng::Bounds bounds = f->levelBounds;
    const float minX = bounds.center.x - bounds.extents.x, maxX = bounds.center.x + bounds.extents.x;
    const float minZ = bounds.center.z - bounds.extents.z, maxZ = bounds.center.z + bounds.extents.z;
    const float width = maxX - minX, cx = (minX + maxX) / 2;
    CameraFollow::Follow(&target->transform(), 15.0f);
    const glm::vec3 p0(cx, 0, maxZ - 10);
    target->transform().setPosition(p0);
    // Sweeps from near the far z edge to the near one, swinging to both sides. With bounds centred
    // on zero and extents of 10 in x and 30 in z, the points (x, z) are (0, 20), (-6, 3.5), (6,
    // -13) and (0, -30).
    const std::vector<glm::vec3> path{p0, {cx - 0.3f * width, 0, p0.z + 0.33f * (minZ - p0.z)},
                                      {cx + 0.3f * width, 0, p0.z + 0.66f * (minZ - p0.z)}, {cx, 0, minZ}};
    eng::Handle<eng::Transform> moved(target->transform());
    eng::tween::path(eng::positionOf(moved), path, time, 10).setEase(eng::Ease::Linear);
    // Waits 0.5 longer than the tween runs, so the camera reaches the end of the path before it is
    // taken back.
    co_await CombatMediator::Wait(time + 0.5f);

    if (self) {
        // The camera returns to the player before its temporary target is destroyed below, so it
        // is not left following a dead transform.
        self->FollowPlayer();
        self->LockPlayerInput(false);
    }
    // Outside the check on self, so the target is removed even when the screen closed during the
    // flight.
    if (eng::Object* o = target.get()) eng::destroy(*o);
    // The field is looked up again after the wait. All views were hidden for the flight, but the
    // player's own is not switched back on.
    if (SpyField* now = self ? self->field.get() : nullptr)
        for (Unit& unit : now->units())
            if (auto* cone = unit.view.get(); cone && !unit.isPlayer) cone->object().setActive(true);
}

void GameScreen::FinishFloor() {
    // Cleared before OnFloorComplete, whose Refresh would otherwise still be able to add the
    // current floor to the progress.
    isFloorActive = false;
    OnFloorComplete();
    eng::spawn(FinishFloorRoutine(eng::Handle<GameScreen>(*this)), lifeToken());
}

eng::Task<void> GameScreen::FinishFloorRoutine(eng::Handle<GameScreen> self) {
    co_await eng::delayMs(kLiftDelayMs);
    SimpleNavigation* navigation = self->Nav();
    LiftGameScreen* lift = navigation ? navigation->Push<LiftGameScreen>(self) : nullptr;
    if (lift) co_await SimleNavigationStatic::WaitForFinish(eng::Handle<LiftGameScreen>(*lift));
    // Comes after the lift screen has finished, so the rebuild happens behind it; if no lift could
    // be shown, it follows at once.
    if (SpyField* f = self->field.get()) f->Rebuild(false);
}

void GameScreen::OnFloorComplete() {
    GameState* state = State();
    Unit* player = Player();
    std::shared_ptr<GameContext> context = Model();
    if (player && context) {
        SpyField* f = field.get();
        static const std::vector<std::shared_ptr<DropItemConfig>> none;
        for (auto& drop : DropItemStatic::GetLoot(player->loot, true, f ? f->nonCollectedDrops : none))
            context->collectedDrop.push_back(std::move(drop));
        // OnFloorComplete can run more than once on a floor, as when another goal is collected
        // after a win. Emptying the loot keeps the same drops from being banked twice.
        player->loot.clear();
    }
    if (state && state->contract()) state->contract()->MarkPassFloor(state->floor);
    PresentationScreen::MarkAsPresent(presetedOnFloor);
    if (CinematicController* cinematic = CinematicController::Instance(); cinematic && player) {
        const glm::vec3 at = player->transform().position();
        eng::spawn(cinematic->Run(at, at + player->transform().forward(), CinematicController::AnimType::Default, true,
                                  false, true));
    }
    Refresh();
}

void GameScreen::OnGoalCollected(IGoalMarker*, bool hardAllCollected) {
    Refresh();
    SpyField* f = field.get();
    // Killing every enemy excuses the elevator goal only; any other open goal still counts. The
    // hardAllCollected flag skips this check altogether, but not the final-floor condition below.
    const bool all = IsAllGoalsCompleted(false) || (f && f->IsAllEnemyKilled() && IsAllGoalsCompleted(true));
    GameState* state = State();
    if ((hardAllCollected || all) && state && state->milestone && state->isFinalFloor()) {
        // Repeated after a win as well: loot picked up since still joins the collection.
        OnFloorComplete();
        OnGameFinal(true);
    }
}

void GameScreen::OnGameFinal(bool success) {
    // After a win, later calls only refresh the goals, so a death that follows cannot push a
    // failure screen.
    if (!isSuccessFinished) {
        isSuccessFinished = success;
        if (SimpleNavigation* navigation = Nav())
            navigation->Push<BasicScreen<FinalIntent>>(std::make_shared<FinalIntent>(eng::Handle<GameScreen>(*this), success));
        // Logged with the final screen only: a won run's later goal checks end nothing new.
        GameManager* manager = GameManager::Instance();
        if (manager && Model() && Model()->contract) manager->LogEvent_GameFinish(Model()->contract->index, success);
    }
    RefreshGoals();
}

void GameScreen::OnPlayerDied(Unit&) {
    SpyField* f = field.get();
    std::shared_ptr<GameContext> context = Model();
    // Only banked drops are searched, not loot carried on this floor. Kinds are matched by config
    // pointer, and the check that a drop has a config keeps an unset dropMedicine from matching a
    // drop without a kind.
    std::shared_ptr<DropItem> medication;
    if (f && context)
        for (const auto& drop : context->collectedDrop)
            if (drop && drop->config && drop->config == f->dropMedicine) {
                medication = drop;
                break;
            }
    Unit* player = Player();
    // Medicine does not help outside the building: the run is lost there even if some was
    // collected.
    if (!medication || !player || player->isOutsideTheBuilding()) {
        OnGameFinal(false);
        return;
    }
    eng::spawn(ReviveRoutine(eng::Handle<GameScreen>(*this), std::move(medication)), lifeToken());
}

eng::Task<void> GameScreen::ReviveRoutine(eng::Handle<GameScreen> self, std::shared_ptr<DropItem> medication) {
    co_await eng::delayMs(kReviveDelayMs);
    std::shared_ptr<GameContext> context = self->Model();
    if (context) {
        // The pointer shares the entry in the collected list, so this uses up one unit there: a
        // count of 3 becomes 2 and stays listed, while 1 becomes 0 and the entry is removed.
        medication->count -= 1;
        if (medication->count <= 0) std::erase(context->collectedDrop, medication);
    }
    self->RefreshDrop();
    eng::Handle<SpyField> fieldNow = self->field;
    // Finds the field and player when called rather than now, since the card may be closed much
    // later. It captures the field's handle and not the screen.
    auto revive = [fieldNow] {
        if (SpyField* f = fieldNow.get())
            if (Unit* player = f->playerUnit.get()) player->Respawn();
    };
    // The card gets a fresh item with a count of 1, because the collected entry may just have
    // dropped to 0.
    std::shared_ptr<IPresentable> card = GamePresentables::AsPresentable(DropItem(medication->config, 1));
    SimpleNavigation* navigation = self->Nav();
    if (!card || !navigation || !navigation->Push<PresentationInGameScreen>(std::make_shared<PresentationData>(card, revive))) {
        // Without a card to close, the player is revived at once rather than left dead.
        revive();
    }
}

void GameScreen::OnRestartFloor() {
    if (SpyField* f = field.get()) f->Rebuild(false);
    Refresh();
}

void GameScreen::OnClose() {
    // Checked first, so that closing an older screen does not unregister a newer one.
    if (active.get() == this) active = {};
    BasicScreen<GameContext>::OnClose();
    if (SpyField* f = field.get()) f->CloseGame();
}

void GameScreen::ShowGameUI(bool show, bool smooth) {
    eng::CanvasGroup* group = ui.get();
    if (!group) return;
    // A fade still running would keep overwriting the alpha set here. After the kill, a new fade
    // starts from whatever alpha the old one had reached.
    eng::tween::kill(ui);
    const float alpha = show ? 1.0f : 0.0f;
    if (smooth) eng::tween::to(eng::alphaOf(ui), alpha, kHudFadeSeconds);
    else group->alpha = alpha;
}

// Runs each frame because both the targets and the camera can move, which shifts the arrows on the
// HUD.
void GameScreen::update() { UpdateGoalsPosition(); }

} // namespace game

ENG_REGISTER_COMPONENT(game::GameScreen);
