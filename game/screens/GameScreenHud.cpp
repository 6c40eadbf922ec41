// The in-game screen's HUD: goal arrows clamped to the screen edges, goal hints touring the active
// goals' markers, and the first-time drop card that slows time.
#include <algorithm>

#include "engine/tasks/Waits.h"
#include "engine/ui/Screen.h"
#include "game/entities/CameraFollow.h"
#include "game/field/DropData.h"
#include "game/field/SpyField.h"
#include "game/level/CinematicController.h"
#include "game/mission/LevelFloorGoal.h"
#include "game/screens/GameArrows.h"
#include "game/screens/GamePresentables.h"
#include "game/screens/LevelFloorGoalStatic.h"
#include "game/screens/GameScreen.h"
#include "game/screens/PresentationScreen.h"
#include "game/ui/SimleNavigationStatic.h"
#include "game/units/Unit.h"

namespace game {

namespace {
// The wait before a tour lets quick changes of the goals settle: a request replaced within this
// second ends before it shows a card.
constexpr int kHintDelayMs = 1000;
constexpr int kHintTourMs = 1800;
constexpr int kDropCardDelayMs = 500;
constexpr float kDropCardTimeScale = 0.1f;

} // namespace

// Holds a screen point inside the rectangle and leaves its depth alone. Corner 0 gives the lower
// bounds, corner 2 the right one and corner 1 the upper one, so the rectangle must lie straight on
// the screen. In a rectangle from (100, 50) to (700, 450), the point (900, 20) becomes (700, 50).
glm::vec3 GameScreen::ClampToRect(const eng::RectTransform& rect, glm::vec3 screenPoint) {
    const auto corners = rect.worldCorners();
    screenPoint.x = std::clamp(screenPoint.x, corners[0].x, corners[2].x);
    screenPoint.y = std::clamp(screenPoint.y, corners[0].y, corners[1].y);
    return screenPoint;
}

// Rebuilds arrows and hint goals in one pass over the markers. After a success the arrows are
// emptied and the method returns early, so no new tour is asked for.
void GameScreen::RefreshGoals() {
    std::vector<std::shared_ptr<SimpleItemData>> arrows;
    if (isSuccessFinished) {
        goalsPanel.SetModeles(arrows);
        return;
    }
    SpyField* f = field.get();
    Unit* player = Player();
    std::vector<GoalRef> activeGoals;
    std::vector<std::string> requiredKeys;
    if (f && f->goalMarkers)
        for (IGoalMarker* m : f->goalMarkers->MarkersUnder(f->object())) {
            auto* component = dynamic_cast<eng::Component*>(m);
            if (!component || !component->enabled() || !m->IsActiveMarker()) continue;
            const GoalItem& g = m->Goal();
            if (g.isBasicLoot || g.isPassed) continue;
            // A goal the player can activate now gets both an arrow and a hint. One that is still
            // blocked falls through: its required item's key is noted for the search among the
            // drops, and it is hinted at, without an arrow, only as a master goal.
            if (player && g.CanActivate(*player)) {
                const bool elevator = g.floorGoal && g.floorGoal->target == TargetType::ElevatorOpen;
                arrows.push_back(GameArrows::Arrow(component->transform(), m->GetMainIcon(), elevator));
                activeGoals.push_back({eng::Handle<eng::Component>(*component), g.floorGoal});
                continue;
            }
            if (g.requiredItem && g.requiredItem->config) requiredKeys.push_back(g.requiredItem->config->key);
            if (g.floorGoal && g.floorGoal->isMasterGoal)
                activeGoals.push_back({eng::Handle<eng::Component>(*component), g.floorGoal});
        }
    // A needed key or item lying on the floor is pointed at as well.
    if (f && !requiredKeys.empty())
        for (DropViewBase& pickup : f->drops()) {
            const DropData* data = pickup.Model().get();
            const std::string kind = data && data->dropItem && data->dropItem->config ? data->dropItem->config->key : "";
            if (std::find(requiredKeys.begin(), requiredKeys.end(), kind) != requiredKeys.end())
                arrows.push_back(GameArrows::Arrow(pickup.transform(), data->icon(), false));
        }
    // The panel gets its new models before placing, since UpdateGoalsPosition walks the panel's
    // views.
    goalsPanel.SetModeles(arrows);
    UpdateGoalsPosition();
    TryShowPresentation(std::move(activeGoals));
}

void GameScreen::UpdateGoalsPosition() {
    eng::RectTransform* holder = goalsPanel.GetRect();
    if (!holder) return;
    // One frame serves all the arrows of a call; the screen size is read anew each time, so a
    // resize is picked up at the next call.
    const GameArrows::Frame frame{eng::Camera::main(), uiCamera.get(), holder,
                                  glm::vec2(eng::Screen::width(), eng::Screen::height())};
    for (SimpleItemView* view : goalsPanel.Views()) GameArrows::Place(*view, frame);
}

void GameScreen::TryShowPresentation(std::vector<GoalRef> activeGoals) {
    // An unchanged list, in the same order, neither restarts a running tour nor repeats a finished
    // one, so RefreshGoals can be called often. The list is kept after the tour ends for this
    // reason.
    if (_presentableGoals && *_presentableGoals == activeGoals) return;
    // The old process must be disposed before the new one is stored: its callback clears
    // _presentableProccess whichever process is in there.
    if (_presentableProccess) _presentableProccess->Dispose();
    _presentableGoals = activeGoals;
    eng::Handle<GameScreen> self(*this);
    auto process = std::make_shared<SimpleDisposable>([self] {
        if (GameScreen* screen = self.get()) screen->_presentableProccess = nullptr;
    });
    _presentableProccess = process;
    eng::spawn(PresentationRoutine(self, std::move(activeGoals), process), lifeToken());
}

eng::Task<void> GameScreen::PresentationRoutine(eng::Handle<GameScreen> self, std::vector<GoalRef> goals,
                                                std::shared_ptr<SimpleDisposable> process) {
    // Released however the run ends, so that a later request can start a tour of its own.
    struct Release {
        std::shared_ptr<SimpleDisposable> handle;
        ~Release() { handle->Dispose(); }
    } release{process};

    co_await eng::delayMs(kHintDelayMs);
    // By now the screen may be gone or a newer list of goals may have replaced this one.
    if (!process->IsActive() || !self) co_return;

    // Groups by floor goal in order of first appearance.
    std::vector<std::pair<const LevelFloorGoal*, std::vector<eng::Handle<eng::Component>>>> groups;
    for (const GoalRef& ref : goals) {
        // Goals without a floor goal have no card to show; they only count when the lists are
        // compared in TryShowPresentation.
        if (!ref.floorGoal) continue;
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == ref.floorGoal; });
        if (it == groups.end()) groups.push_back({ref.floorGoal, {ref.marker}});
        else it->second.push_back(ref.marker);
    }

    for (const auto& [goal, markers] : groups) {
        if (!self) co_return;
        // The number passed with the goal is that of the markers beyond the first: three markers
        // of one floor goal give 2, a single marker gives 0.
        const std::shared_ptr<IPresentable> card =
            LevelFloorGoalStatic::AsPresentable(*goal, static_cast<int32_t>(markers.size()) - 1);
        const std::string key = PresentationStatic::GetKeyWithLevel(*card, true);
        const bool seen = PresentationStatic::IsWasPresent(*card, true);
        // A card already seen rules out an ordinary goal but not a master goal, which is held back
        // only by presetedOnFloor below.
        if (!goal->isMasterGoal && seen) continue;
        auto& shown = self->presetedOnFloor;
        if (std::find(shown.begin(), shown.end(), key) != shown.end()) continue;

        self->LockPlayerInput(true);
        // Noted before the card opens, so a newer run that starts during the waits below finds the
        // key and skips this goal.
        shown.push_back(key);
        const bool masterSeen = goal->isMasterGoal && seen;
        bool first = true;
        for (const auto& marker : markers) {
            eng::Component* m = marker.get();
            // Leaves only the marker loop: the camera and the input lock are still given back
            // below. A return here would leave the player locked.
            if (!m) break;
            if (first) {
                first = false;
                CameraFollow::Follow(&m->transform(), 20.0f);
                auto data = std::make_shared<PresentationData>(card, nullptr);
                data->nonMarkAsPresent = true;
                SimpleNavigation* navigation = self->Nav();
                if (auto* screen = navigation ? navigation->Push<PresentationInGameScreen>(data) : nullptr)
                    co_await SimleNavigationStatic::WaitForFinish(eng::Handle<PresentationInGameScreen>(*screen));
                if (!self) co_return;
            }
            // A master goal seen before gets its card again but no tour of its markers. Otherwise
            // each marker is held for kHintTourMs, the first one again after its card: three
            // markers take 3 x 1800 = 5400 ms beyond the card.
            if (masterSeen) continue;
            // The handle is read again because the marker may have gone while the card was open; m
            // must not be used after that wait.
            if (eng::Component* still = marker.get()) CameraFollow::Follow(&still->transform(), 15.0f);
            co_await eng::delayMs(kHintTourMs);
            if (!self) co_return;
        }
        self->FollowPlayer();
        self->LockPlayerInput(false);
        // A replaced tour stops here, between groups, and not inside one, so the camera and the
        // input are already restored when it ends.
        if (!process->IsActive()) co_return;
    }
}

void GameScreen::OnPlayerDropCollected(const DropItem& drop) {
    // A drop collected while another card is pending or open is passed over, not queued.
    if (_dropPresetnPoccess && _dropPresetnPoccess->IsActive()) return;
    std::shared_ptr<IPresentable> card = GamePresentables::AsPresentable(drop);
    if (!card || PresentationStatic::IsWasPresent(*card, true)) return;
    eng::Handle<GameScreen> self(*this);
    auto process = std::make_shared<SimpleDisposable>([self] {
        if (GameScreen* screen = self.get()) screen->_dropPresetnPoccess = nullptr;
    });
    _dropPresetnPoccess = process;
    eng::spawn(DropCardRoutine(self, std::move(card), process), lifeToken());
}

eng::Task<void> GameScreen::DropCardRoutine(eng::Handle<GameScreen> self, std::shared_ptr<IPresentable> card,
                                            std::shared_ptr<SimpleDisposable> process) {
    // Set up ahead of the first wait so that every exit restores time, including one before time
    // was slowed, where the call merely asks for normal speed again.
    struct Release {
        std::shared_ptr<SimpleDisposable> handle;
        ~Release() {
            // Time must not stay slowed when the screen goes mid-card.
            if (auto* cinematic = CinematicController::Instance()) cinematic->TimeScaleTo(1.0f, 0.1f);
            handle->Dispose();
        }
    } release{process};

    if (auto* cinematic = CinematicController::Instance()) cinematic->End();
    self->FollowPlayer(16.0f);
    co_await eng::delayMs(kDropCardDelayMs);
    // The screen may have gone during the delay; leaving now means time is never slowed for a card
    // that cannot open.
    if (!self) co_return;
    if (auto* cinematic = CinematicController::Instance()) cinematic->TimeScaleTo(kDropCardTimeScale, 1.0f);
    SimpleNavigation* navigation = self->Nav();
    if (auto* screen = navigation ? navigation->Push<PresentationScreen>(std::make_shared<PresentationData>(card, nullptr))
                                  : nullptr)
        co_await SimleNavigationStatic::WaitForFinish(eng::Handle<PresentationScreen>(*screen));
    // On the normal path the camera goes back to the player first; time speeds up again as release
    // is destroyed just after.
    if (self) self->FollowPlayer();
}

} // namespace game
