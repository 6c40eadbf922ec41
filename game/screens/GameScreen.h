#pragma once
// The screen that hosts one mission: it starts the run on the mission field, answers the field's
// floor events, keeps the HUD (floor progress, collected drops, goal arrows and hints), shows the
// lift between floors and decides which final screen ends the run.
#include <memory>

#include "engine/scene/Handle.h"
#include "game/field/IGameScreenField.h"
#include "game/mission/GameContext.h"
#include "game/ui/BasicScreen.h"

namespace game {

class DropItem;
class SpyField;

class GameScreen : public BasicScreen<GameContext>, public IGameScreenField {
public:
    // The running in-game screen, none when no mission runs.
    static eng::Handle<GameScreen> active;

    eng::Handle<SpyField> field;
    bool isSuccessFinished = false;
    bool isFloorActive = false;

    template <class V>
    void describe(V& v) {
        BasicScreen<GameContext>::describe(v);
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

    // The back key does nothing during a mission.
    void OnAndroidBack() override {}
};

} // namespace game
