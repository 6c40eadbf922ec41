/*
 * Passes the cinematic's requests on to the game manager, the in-game screen and the music player.
 * The screen and the player are looked up at each call, so a request made while there is none does
 * nothing.
 */
#include "game/screens/GameCinematicHost.h"

#include "engine/data/ComponentRegistry.h"
#include "game/field/GameManager.h"
#include "game/level/CinematicController.h"
#include "game/screens/GameScreen.h"
#include "game/services/audio/MusicPlayer.h"

namespace game {

bool GameCinematicHost::IsTutor() const { return GameManager::IsTutor(); }

void GameCinematicHost::ShowGameUI(bool show) {
    if (GameScreen* screen = GameScreen::active.get()) screen->ShowGameUI(show, true);
}

void GameCinematicHost::StartSnapshot(const std::string& key, float enterTime) {
    if (MusicPlayer* music = MusicPlayer::instanceLast()) music->StartSnapshot(key, enterTime, -1);
}

void GameCinematicHost::StopSnapshot(const std::string& key) {
    if (MusicPlayer* music = MusicPlayer::instanceLast()) music->AudioEventSnapshotStop(key);
}

void GameCinematicHost::awake() {
    // A controller on the same object takes precedence; the shared instance is asked only when
    // there is none here.
    if (CinematicController* cinematic = getComponent<CinematicController>())
        cinematic->host = eng::Handle<ICinematicHost>(*this);
    else if (CinematicController* any = CinematicController::Instance())
        any->host = eng::Handle<ICinematicHost>(*this);
}

} // namespace game

ENG_REGISTER_COMPONENT(game::GameCinematicHost);
