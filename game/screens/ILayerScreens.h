#pragma once
// The two screens the scene-root layer moves to: the in-game screen and the lobby. Each push
// returns the pushed screen, or none when no template has it. The screens that provide them are
// set on the layer; the layer itself only fades and pops.
#include <memory>

#include "game/mission/GameContext.h"
#include "game/ui/IUIScreen.h"
#include "game/ui/SimpleNavigation.h"

namespace game {

class ILayerScreens {
public:
    virtual ~ILayerScreens() = default;
    // Pushes GameScreen with the run's hand-over as its model.
    virtual IUIScreen* PushGameScreen(SimpleNavigation& navigation, std::shared_ptr<GameContext> game) = 0;
    // Pushes LobbyScreen with no model.
    virtual IUIScreen* PushLobbyScreen(SimpleNavigation& navigation) = 0;
};

} // namespace game
