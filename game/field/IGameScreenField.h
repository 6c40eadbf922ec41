#pragma once
// The in-game screen as the mission field calls it (the screens folder implements it): the run's
// hand-over, the start of a floor, collected goals, and the lift between floors. A plain interface,
// so that a screen component can take it on beside its own base; the field keeps it by handle.
#include <memory>

#include "game/units/IGameScreen.h"

namespace game {

class GameContext;
class IGoalMarker;

class IGameScreenField : public IGameScreen {
public:
    // The screen's model: the contract and equipment of this run.
    virtual std::shared_ptr<GameContext> Model() const = 0;
    virtual void OnStartFloor() = 0;
    // goal none: a check of the floor's goals; won: the game ends as won.
    virtual void OnGoalCollected(IGoalMarker* goal, bool won) = 0;
    // Shows the lift and builds the next floor.
    virtual void FinishFloor() = 0;
};

} // namespace game
