#pragma once
// The in-game screen's hook for the player's death (the screens folder implements it): it decides
// between revival and the end of the run.
namespace game {

class Unit;

class IGameScreen {
public:
    virtual ~IGameScreen() = default;
    virtual void OnPlayerDied(Unit& unit) = 0;
};

} // namespace game
