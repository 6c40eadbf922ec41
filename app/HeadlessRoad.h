#pragma once
// The program's own stand-in for the screens above the field until they exist: the lobby is a log
// line, and a game start saves the running contract and opens a headless in-game screen that
// builds the run's floors on the field.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/field/IGameScreenField.h"
#include "game/field/IStartRoad.h"

namespace game {
class SpyField;
}

namespace spyapp {

class HeadlessGameScreen : public eng::Component, public game::IGameScreenField {
public:
    std::shared_ptr<game::GameContext> context;
    std::shared_ptr<game::GameContext> Model() const override { return context; }
    void OnStartFloor() override;
    void OnGoalCollected(game::IGoalMarker*, bool won) override;
    void FinishFloor() override;
    void OnPlayerDied(game::Unit&) override {}
};

class HeadlessRoad : public game::IBasicLayer {
public:
    explicit HeadlessRoad(eng::Handle<game::SpyField> field) : field_(std::move(field)) {}
    void ToLobby() override;
    void GoToGame(std::shared_ptr<game::GameContext> context) override;

private:
    eng::Handle<game::SpyField> field_;
};

} // namespace spyapp
