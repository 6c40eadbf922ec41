#pragma once
// What the kill-cam asks of the game above the floor: the game manager's tutorial flag, the
// in-game screen's UI and the music's slow-motion snapshot.
// The game manager implements it and hands itself to the controller (CinematicController::host).
#include <string>

namespace game {

class ICinematicHost {
public:
    virtual ~ICinematicHost() = default;
    // GameManager.IsTutor.
    virtual bool IsTutor() const = 0;
    // GameScreen.ShowGameUI on the active in-game screen, when there is one.
    virtual void ShowGameUI(bool show) = 0;
    // The last music player's snapshot.
    virtual void StartSnapshot(const std::string& key, float enterTime) = 0;
    virtual void StopSnapshot(const std::string& key) = 0;
};

} // namespace game
