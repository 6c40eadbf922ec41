#pragma once
// Adds up play time per key in stored settings ("TIMELOG_" + key), in game time; pause and quit
// stop the running measurements and resume restarts them.
#include <string>
#include <map>
#include <vector>

#include "game/core/SceneSingleton.h"

namespace game {

class TimeSpendCalculator : public SceneSingleton<TimeSpendCalculator> {
public:
    static constexpr const char* KeyGamePlaying = "game_playing";

    bool UseApplicationPause = true;

    void SetTimeLogging(const std::string& key, bool enable);
    float GetTime(const std::string& key) const;
    float GatTimeGamePlaying() const { return GetTime(KeyGamePlaying); }
    void ResetTime(const std::string& key);

    void start() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

private:
    void stopAll();
    static std::string storeKey(const std::string& key) { return "TIMELOG_" + key; }

    std::map<std::string, float> unsavedTimes;  // key -> game time its measurement began
    std::vector<std::string> applicationPauseTimes;
};

} // namespace game
