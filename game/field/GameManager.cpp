/*
 * Takes the program from its saved records to the first screen and reports area and mission
 * progress to analytics. The saves are loaded in awake, then start spawns a coroutine that ends in
 * the lobby, a run or the tutorial. Both routes into a run go through StartRun, which checks the
 * context before the layer gets it. Area lookups without an index, the tutorial check and the
 * finish check read the saved data, so they rely on awake having run.
 */
#include "game/field/GameManager.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "game/field/SpyField.h"
#include "game/loot/LootSaves.h"
#include "game/mission/GameContext.h"
#include "game/mission/GameSaves.h"

namespace game {

namespace {
// Mixer levels in decibels: 0 leaves the signal unchanged, -80 cuts its amplitude to one
// ten-thousandth, which is silence in practice.
constexpr float kSoundOnDb = 0.0f;
constexpr float kSoundOffDb = -80.0f;
} // namespace

// Null when there is no root object or when the running one is of another GameBase kind, so
// callers need a check.
GameManager* GameManager::Instance() { return dynamic_cast<GameManager*>(GameBase::Instance()); }

void GameManager::awake() {
    GameBase::awake();
    LootSaves::Load();
    GameSaves::LoadAndCheck();
}

void GameManager::start() {
    GameBase::start();
    eng::spawn(StartRoutine());
}

eng::Task<void> GameManager::StartRoutine() {
    // The manager can be destroyed while the coroutine is suspended. The handle is taken before
    // the first wait and tested after the last one, and from there on members are reached through
    // gm.
    const eng::Handle<GameManager> self(*this);
    if (SpyField* field = gameField.get()) field->object().setActive(false);
    OnSoundsSetup();
    if (analytics) co_await analytics->Initialize();
    co_await eng::delayMs(1);
    if (!self) co_return;
    GameManager& gm = *self.get();
    const GameSavesData& saves = *GameSaves::Data();
    // A saved area other than 0 or a non-empty contract list marks a returning player, who goes to
    // the lobby; otherwise the tutorial starts. startOnField overrides both.
    if (gm.startOnField)
        gm.StartRun(std::make_shared<GameContext>());
    else if (saves.areaNum != 0 || (saves.contracts && !saves.contracts->empty())) {
        if (gm.layer) gm.layer->ToLobby();
    } else
        gm.ToGameTutorial();
    gm.started_ = true;
}

// Without an index the saved area is used. The offset is added before the upper clamp, so with 5
// areas index 4 and offset 1 give min(5, 4) = 4, the last area again.
const AreasConfig::AreaInfo* GameManager::GetArea(std::optional<int32_t> index, int32_t indexOffset) const {
    if (!areasConfig) return nullptr;
    const int32_t num = (index ? *index : GameSaves::Data()->areaNum) + indexOffset;
    return areasConfig->GetAreaByNum(std::min(num, areasConfig->GetAreasCount() - 1));
}

int32_t GameManager::GetReputationTarget(std::optional<int32_t> index) const {
    const AreasConfig::AreaInfo* area = GetArea(index);
    return area ? area->reputationTarget : 0;
}

// A save without a reputation record counts as not finished; reaching the target exactly counts as
// finished.
bool GameManager::IsFinishedCurrentArea() const {
    const auto& reputation = GameSaves::Data()->Reputation;
    return reputation && reputation->Value() >= GetReputationTarget();
}

bool GameManager::IsTutor() { return GameSaves::Data()->areaNum <= 0; }

void GameManager::OnSoundsSetup() {
    if (!_audioMixer) return;
    _audioMixer->setFloat(_soundEffectsVolume, Settings().soundsValue() ? kSoundOnDb : kSoundOffDb);
}

void GameManager::ToGameTutorial() {
    LogEvent_AreaOpen(0);
    if (!contractsConfig) {
        eng::Log::error("No contracts to start the tutorial with");
        if (layer) layer->ToLobby();
        return;
    }
    auto contract = contractsConfig->GetNewContract(nullptr, nullptr, 1);
    // The saved list is replaced by this single contract before the run begins. The next launch
    // then finds a non-empty list and opens the lobby instead of the tutorial.
    GameSaves::ChangeAndSave([&](GameSavesData& data) {
        data.contracts = eng::nrbf::makeList<std::shared_ptr<ContractData>>();
        data.contracts->push_back(contract);
    });
    auto context = std::make_shared<GameContext>();
    context->contract = contract;
    StartRun(context);
}

void GameManager::StartRun(std::shared_ptr<GameContext> context) {
    if (!context || !context->contract || !context->contract->GetActiveMilestones()) {
        eng::Log::error("A run needs a contract with an active stage; back to the lobby");
        if (layer) layer->ToLobby();
        return;
    }
    if (layer) layer->GoToGame(std::move(context));
}

// Keys count from 1 while indexes count from 0. Past the last area the number keeps rising but the
// name stays: with 5 areas, index 6 gives "7. " and the fifth area's name.
std::string GameManager::AreaKey(int32_t index) const {
    const AreasConfig::AreaInfo* area = GetArea(index);
    return eng::format("{0}. {1}", index + 1, area ? area->name : std::string());
}

// Opening an area also completes the one before it: index 3 completes the key starting "3." and
// starts the one starting "4.". Index 0 has no predecessor and only starts.
void GameManager::LogEvent_AreaOpen(int32_t areaIndex) {
    if (!analytics) return;
    if (areaIndex > 0) analytics->AddProgressionEvent(IGameAnalytics::Progression::Complete, AreaKey(areaIndex - 1), "");
    analytics->AddProgressionEvent(IGameAnalytics::Progression::Start, AreaKey(areaIndex), "");
    analytics->LogEventWithKeying("area_open", {{"index", areaIndex}}, "index");
}

void GameManager::LogEvent_GameStart(int32_t contractIndex) {
    if (!analytics) return;
    analytics->AddProgressionEvent(IGameAnalytics::Progression::Start, "", std::to_string(contractIndex));
    analytics->LogEvent("game_start", {{"contract", contractIndex}});
}

// The contract index goes in the second progression slot, as in LogEvent_GameStart, so that the
// start and the end of a mission carry the same key.
void GameManager::LogEvent_GameFinish(int32_t contractIndex, bool success) {
    if (!analytics) return;
    analytics->AddProgressionEvent(success ? IGameAnalytics::Progression::Complete : IGameAnalytics::Progression::Fail,
                                   "", std::to_string(contractIndex));
    analytics->LogEvent(success ? "game_win" : "game_fail", {{"contract", contractIndex}});
}

} // namespace game
