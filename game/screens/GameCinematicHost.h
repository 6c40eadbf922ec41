#pragma once
// What the kill-cam asks of the game above the floor: the tutorial flag, the running in-game
// screen's HUD and the music's slow-motion snapshot. Placed beside the kill-cam, it hands itself
// to it when created.
#include <string>

#include "engine/scene/Component.h"
#include "game/level/ICinematicHost.h"

namespace game {

class GameCinematicHost : public eng::Component, public ICinematicHost {
public:
    bool IsTutor() const override;
    // Fades the HUD of the running in-game screen, when one runs.
    void ShowGameUI(bool show) override;
    void StartSnapshot(const std::string& key, float enterTime) override;
    void StopSnapshot(const std::string& key) override;

    void awake() override;
};

} // namespace game
