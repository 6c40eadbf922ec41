#pragma once
// What the game manager's start-up road calls above the field (the screens and the analytics
// services implement them): the scene-root layer's two moves, the pre-game start of a run, and
// the game-analytics start-up and events.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"

namespace game {

class GameContext;

class IBasicLayer {
public:
    virtual ~IBasicLayer() = default;
    virtual void ToLobby() = 0;
    // Saves that a run started, then fades into the in-game screen with the context.
    virtual void GoToGame(std::shared_ptr<GameContext> context) = 0;
};

class IGameAnalytics {
public:
    enum class Progression { Start, Complete, Fail };
    using Params = std::vector<std::pair<std::string, int64_t>>;

    virtual ~IGameAnalytics() = default;
    // The game-analytics service's start-up.
    virtual eng::Task<void> Initialize() = 0;
    virtual void AddProgressionEvent(Progression status, const std::string& first, const std::string& second) = 0;
    virtual void LogEventWithKeying(const std::string& name, const Params& params, const std::string& key) = 0;
    virtual void LogEvent(const std::string& name, const Params& params) = 0;
};

} // namespace game
