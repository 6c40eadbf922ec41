/*
 * Measures time per key by remembering when each key began and adding the difference to the stored
 * total when it stops. Play time begins with the component; a pause stops the running keys through
 * the ordinary stop and notes them for the resume.
 */
#include "game/core/TimeSpendCalculator.h"

#include <algorithm>

#include "engine/core/Loop.h"
#include "engine/io/Settings.h"

namespace game {

void TimeSpendCalculator::start() { SetTimeLogging(KeyGamePlaying, true); }

void TimeSpendCalculator::SetTimeLogging(const std::string& key, bool enable) {
    if (enable) {
        // A key that is already running keeps its first start time, so a repeated start loses
        // nothing.
        unsavedTimes.emplace(key, eng::Time::time());
        return;
    }
    // Done before the early return below, because a key stopped by a pause is no longer running;
    // this cancels its restart.
    std::erase(applicationPauseTimes, key);
    auto it = unsavedTimes.find(key);
    if (it == unsavedTimes.end()) return;
    auto& store = eng::Settings::instance();
    // With 100 s stored, a start at 20 and the clock at 50, the new total is 130.
    const float total = store.getFloat(storeKey(key), 0.0f) + (eng::Time::time() - it->second);
    store.setFloat(storeKey(key), total);
    store.save();
    unsavedTimes.erase(it);
}

float TimeSpendCalculator::GetTime(const std::string& key) const {
    float running = 0;
    if (auto it = unsavedTimes.find(key); it != unsavedTimes.end()) running = eng::Time::time() - it->second;
    return eng::Settings::instance().getFloat(storeKey(key), 0.0f) + running;
}

void TimeSpendCalculator::ResetTime(const std::string& key) {
    // A running key continues from now; otherwise the time before the reset would be added again
    // at its next stop.
    if (auto it = unsavedTimes.find(key); it != unsavedTimes.end()) it->second = eng::Time::time();
    auto& store = eng::Settings::instance();
    store.setFloat(storeKey(key), 0.0f);
    store.save();
}

void TimeSpendCalculator::stopAll() {
    // A second stop without a resume between adds to the keys to restart instead of forgetting them.
    std::vector<std::string> stopped;
    // The keys are copied first because each stop erases from the map. Stopping also removes the
    // key from the restart list, so the keys are added there only afterwards.
    for (const auto& [key, start] : unsavedTimes) stopped.push_back(key);
    for (const auto& key : stopped) SetTimeLogging(key, false);
    for (auto& key : stopped)
        if (std::find(applicationPauseTimes.begin(), applicationPauseTimes.end(), key) == applicationPauseTimes.end())
            applicationPauseTimes.push_back(std::move(key));
}

void TimeSpendCalculator::onApplicationPause(bool paused) {
    if (!UseApplicationPause) return;
    if (paused) {
        stopAll();
        return;
    }
    std::vector<std::string> restart;
    restart.swap(applicationPauseTimes);
    for (const auto& key : restart) SetTimeLogging(key, true);
}

void TimeSpendCalculator::onApplicationQuit() {
    if (UseApplicationPause) stopAll();
}

} // namespace game
