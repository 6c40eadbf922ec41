#pragma once
// The game manager's road through the real screens: the scene-root layer's two moves, and the two
// screens the layer pushes. A run the manager starts (the tutorial) is saved as running first, so
// the lobby settles its result like that of a run begun on the pre-game screen.
#include <memory>

#include "game/field/IStartRoad.h"
#include "game/screens/ILayerScreens.h"

namespace game {

class ScreensRoad : public IBasicLayer, public ILayerScreens {
public:
    // IBasicLayer: through the scene's BasicLayer; nothing without one.
    void ToLobby() override;
    void GoToGame(std::shared_ptr<GameContext> context) override;

    // ILayerScreens
    IUIScreen* PushGameScreen(SimpleNavigation& navigation, std::shared_ptr<GameContext> game) override;
    IUIScreen* PushLobbyScreen(SimpleNavigation& navigation) override;
};

} // namespace game
