/*
 * Routes moves between the lobby and a mission through the scene-root layer, logging an error when
 * there is none, and pushes the matching screens onto a given navigation.
 */
#include "game/screens/ScreensRoad.h"

#include "engine/core/Log.h"
#include "game/mission/GameSaves.h"
#include "game/screens/BasicLayer.h"
#include "game/screens/GameScreen.h"
#include "game/screens/LobbyScreen.h"

namespace game {

void ScreensRoad::ToLobby() {
    if (BasicLayer* layer = BasicLayer::Instance()) layer->ToLobby();
    else eng::Log::error("No scene-root layer to open the lobby with");
}

void ScreensRoad::GoToGame(std::shared_ptr<GameContext> context) {
    BasicLayer* layer = BasicLayer::Instance();
    if (!layer) {
        eng::Log::error("No scene-root layer to start the game with");
        return;
    }
    // Saved only once a layer is known to exist, so a failed start does not leave the contract
    // marked as running, and before the layer takes over the context.
    GameSaves::ChangeAndSave([](GameSavesData& data) { data.contractRunned = true; });
    layer->GoToGame(std::move(context));
}

IUIScreen* ScreensRoad::PushGameScreen(SimpleNavigation& navigation, std::shared_ptr<GameContext> game) {
    return navigation.Push<GameScreen>(std::move(game));
}

// The lobby is pushed without a model; a null result goes back to the caller unlogged.
IUIScreen* ScreensRoad::PushLobbyScreen(SimpleNavigation& navigation) {
    IUIScreen* lobby = navigation.Push<LobbyScreen>(nullptr);
    if (lobby) eng::Log::info("Lobby");
    return lobby;
}

} // namespace game
