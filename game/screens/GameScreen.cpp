#include "game/screens/GameScreen.h"

#include "engine/data/ComponentRegistry.h"
#include "game/field/SpyField.h"

namespace game {

eng::Handle<GameScreen> GameScreen::active;

void GameScreen::OnStartFloor() { isFloorActive = true; }
void GameScreen::FinishFloor() { isFloorActive = false; }
void GameScreen::OnGoalCollected(IGoalMarker*, bool) {}
void GameScreen::OnPlayerDied(Unit&) {}
void GameScreen::OnGameFinal(bool success) { isSuccessFinished = isSuccessFinished || success; }
void GameScreen::OnRestartFloor() {}
void GameScreen::RefreshDrop() {}
bool GameScreen::IsAllGoalsCompleted(bool) const { return true; }
void GameScreen::ShowGameUI(bool, bool) {}
void GameScreen::OnPlayerDropCollected(const DropItem&) {}

} // namespace game

ENG_REGISTER_COMPONENT(game::GameScreen);
