/*
 * Carries a started contract from the road to the field without any visible screens. The road
 * marks the contract as running, creates a screen component that holds the context, and gives it
 * to the field. The screen's callbacks then log progress and ask the field for the next floor.
 */
#include "app/HeadlessRoad.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/field/GameManager.h"
#include "game/field/SpyField.h"
#include "game/level/LevelGenerator.h"
#include "game/mission/GameContext.h"
#include "game/mission/GameSaves.h"
#include "game/units/Unit.h"

namespace spyapp {

void HeadlessRoad::ToLobby() { eng::Log::info("Lobby"); }

// The context and its contract must be set, since both are read without a check. If the field is
// already gone, nothing is saved or logged.
void HeadlessRoad::GoToGame(std::shared_ptr<game::GameContext> context) {
    game::SpyField* field = field_.get();
    if (!field) return;
    game::GameSaves::ChangeAndSave([](game::GameSavesData& data) { data.contractRunned = true; });
    auto& screen = eng::createObject("GameScreen").addComponent<HeadlessGameScreen>();
    // The context goes in before StartGame, because Model() hands it to the field.
    screen.context = context;
    if (auto* gm = game::GameManager::Instance()) gm->LogEvent_GameStart(context->contract->index);
    eng::Log::info(eng::format("game_start contract {0}", context->contract->index));
    if (!field->StartGame(screen)) ToLobby();
}

void HeadlessGameScreen::OnStartFloor() {
    auto* field = game::GameManager::Instance() ? game::GameManager::Instance()->gameField.get() : nullptr;
    if (!field || !field->state) return;
    int guards = 0;
    // isEnemy() adds 1 for each enemy unit and 0 for the rest.
    for (game::Unit& u : field->units()) guards += u.isEnemy();
    const auto* generator = field->levelGenerator.get();
    eng::Log::info(eng::format("Floor {0} built: map height {1}, {2} rooms, {3} guards", field->state->floor,
                               generator ? generator->mapHeight : 0,
                               generator ? static_cast<int>(generator->RoomsList().size()) : 0, guards));
}

void HeadlessGameScreen::OnGoalCollected(game::IGoalMarker*, bool won) {
    if (won) eng::Log::info("game_win");
}

void HeadlessGameScreen::FinishFloor() {
    if (auto* gm = game::GameManager::Instance(); gm && gm->gameField) gm->gameField->Rebuild(false);
}

} // namespace spyapp
