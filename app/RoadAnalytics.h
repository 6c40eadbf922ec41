#pragma once
// The program's game-analytics service: no backend runs here, so each progression and event the
// game manager sends is a log line ("game_start contract 0").
#include "game/field/IStartRoad.h"

namespace spyapp {

class RoadAnalytics : public game::IGameAnalytics {
public:
    eng::Task<void> Initialize() override;
    void AddProgressionEvent(Progression status, const std::string& first, const std::string& second) override;
    void LogEventWithKeying(const std::string& name, const Params& params, const std::string& key) override;
    void LogEvent(const std::string& name, const Params& params) override;
};

} // namespace spyapp
