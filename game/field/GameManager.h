#pragma once
// The game's application root: loads the saved loot and game records when it is created, and on
// start applies the sound option, waits for the game-analytics start-up and begins in the lobby,
// or on the very first start straight in the tutorial. Also the area helpers and the game's area
// and mission analytics events.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "game/core/GameBase.h"
#include "game/field/IStartRoad.h"
#include "game/mission/AreasConfig.h"
#include "game/mission/ContractsConfig.h"

namespace eng {
class AudioMixer;
}

namespace game {

class SpyField;
class UnitsSetupConfig;

class GameManager : public GameBase {
public:
    static constexpr int kFrameRate = 60;

    eng::Handle<SpyField> gameField;
    bool startOnField = false;
    std::shared_ptr<ContractsConfig> contractsConfig;
    std::shared_ptr<AreasConfig> areasConfig;
    std::shared_ptr<UnitsSetupConfig> unitsSetup;
    std::shared_ptr<eng::AudioMixer> _audioMixer;
    std::string _soundEffectsVolume;
    // Above the field: none leaves that step out (logged where the road needs it).
    IBasicLayer* layer = nullptr;
    IGameAnalytics* analytics = nullptr;

    static GameManager* Instance();

    const AreasConfig::AreaInfo* GetArea(std::optional<int32_t> index = std::nullopt, int32_t indexOffset = 0) const;
    int32_t GetReputationTarget(std::optional<int32_t> index = std::nullopt) const;
    bool IsFinishedCurrentArea() const;
    static bool IsTutor();
    void OnSoundsSetup();
    void ToGameTutorial();
    // Hands the run to the layer; a context without a contract or an active stage goes to the lobby.
    void StartRun(std::shared_ptr<GameContext> context);

    void LogEvent_AreaOpen(int32_t areaIndex);
    void LogEvent_GameStart(int32_t contractIndex);
    void LogEvent_GameFinish(int32_t contractIndex, bool success);

    // The start routine's end, awaitable by tests and the program.
    bool isStarted() const { return started_; }

    void awake() override;
    void start() override;

private:
    eng::Task<void> StartRoutine();
    std::string AreaKey(int32_t index) const;
    bool started_ = false;
};

} // namespace game
