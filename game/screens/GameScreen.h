#pragma once
// The screen that hosts one mission: it starts the run on the mission field, answers the field's
// floor events, keeps the HUD (floor progress, collected drops, goal arrows and hints), shows the
// lift between floors and decides which final screen ends the run.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SimpleDisposable.h"
#include "game/field/IGameScreenField.h"
#include "game/mission/GameContext.h"
#include "game/screens/ContractView.h"
#include "game/ui/BasicScreen.h"
#include "game/ui/SimpleItemView.h"

namespace game {

class DropItem;
class GameState;
class IPresentable;
class LevelFloorGoal;
class SpyField;

class GameScreen : public BasicScreen<GameContext>, public IGameScreenField {
public:
    static constexpr float kHudFadeSeconds = 0.4f;
    static constexpr float kFlyOverSeconds = 28.0f;
    static constexpr int kLiftDelayMs = 100;
    static constexpr int kReviveDelayMs = 1500;

    // The running in-game screen, none when no mission runs.
    static eng::Handle<GameScreen> active;

    SimpleList dropItems;
    ContractView::ProgressList progressList;
    SimpleList goalsPanel;
    eng::Handle<eng::CanvasGroup> ui;
    eng::Handle<eng::Camera> uiCamera;

    eng::Handle<SpyField> field;
    bool isSuccessFinished = false;
    bool isFloorActive = false;
    // Keys (with level) of the goal hints shown on this floor.
    std::vector<std::string> presetedOnFloor;

    template <class V>
    void describe(V& v) {
        BasicScreen<GameContext>::describe(v);
        v("dropItems", dropItems);
        v("progressList", progressList);
        v("goalsPanel", goalsPanel);
        v("ui", ui);
        v("uiCamera", uiCamera);
        v("field", field);
    }

    std::shared_ptr<GameContext> Model() const override { return BasicScreen<GameContext>::Model(); }
    void OnStartFloor() override;
    void FinishFloor() override;
    void OnGoalCollected(IGoalMarker* goal, bool hardAllCollected) override;
    void OnPlayerDied(Unit& player) override;
    void OnGameFinal(bool success);
    void OnRestartFloor();
    void RefreshDrop();
    bool IsAllGoalsCompleted(bool exceptElevator) const;
    void ShowGameUI(bool show, bool smooth);
    void OnPlayerDropCollected(const DropItem& drop);

    // The point with x between the rect's world corners 0 and 2 and y between corners 0 and 1.
    static glm::vec3 ClampToRect(const eng::RectTransform& rect, glm::vec3 screenPoint);

    // The floor intro of the floor last started; done once the HUD fades in.
    const eng::Task<void>& FloorIntro() const { return floorIntro_; }

    // The back key does nothing during a mission.
    void OnAndroidBack() override {}
    void OnClose() override;
    void update() override;

protected:
    void Prepare() override;
    void Refresh() override;

private:
    // A goal marker of a hint request, by handle: the floor may be rebuilt while a tour waits.
    struct GoalRef {
        eng::Handle<eng::Component> marker;
        const LevelFloorGoal* floorGoal = nullptr;
        bool operator==(const GoalRef& other) const { return marker == other.marker && floorGoal == other.floorGoal; }
    };

    GameState* State() const;
    Unit* Player() const;
    SimpleNavigation* Nav() const;
    void OnFloorComplete();
    void LockPlayerInput(bool lock) const;
    // The camera back on the player, at the distance given or its own.
    void FollowPlayer(std::optional<float> distance = std::nullopt) const;

    static eng::Task<void> StartFloorRoutine(eng::Handle<GameScreen> self);
    static eng::Task<void> FinishFloorRoutine(eng::Handle<GameScreen> self);
    static eng::Task<void> ReviveRoutine(eng::Handle<GameScreen> self, std::shared_ptr<DropItem> medication);
    static eng::Task<void> CameraFlyPreview(eng::Handle<GameScreen> self, float time);

    // HUD: goal arrows, goal hints and drop cards.
    void RefreshGoals();
    void UpdateGoalsPosition();
    void TryShowPresentation(std::vector<GoalRef> activeGoals);
    static eng::Task<void> PresentationRoutine(eng::Handle<GameScreen> self, std::vector<GoalRef> goals,
                                               std::shared_ptr<SimpleDisposable> process);
    static eng::Task<void> DropCardRoutine(eng::Handle<GameScreen> self, std::shared_ptr<IPresentable> card,
                                           std::shared_ptr<SimpleDisposable> process);

    std::shared_ptr<SimpleDisposable> _dropPresetnPoccess;
    std::shared_ptr<SimpleDisposable> _presentableProccess;
    std::optional<std::vector<GoalRef>> _presentableGoals;
    eng::Task<void> floorIntro_;
};

} // namespace game
