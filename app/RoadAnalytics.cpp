/*
 * Writes progressions and events as info-level log lines and keeps nothing between calls. Both
 * event methods share one formatter, which appends each parameter as key and value.
 */
#include "app/RoadAnalytics.h"

#include "engine/core/Log.h"

namespace spyapp {

namespace {
std::string Line(const std::string& name, const game::IGameAnalytics::Params& params) {
    std::string line = name;
    for (const auto& [key, value] : params) line += " " + key + " " + std::to_string(value);
    return line;
}
} // namespace

eng::Task<void> RoadAnalytics::Initialize() { co_return; }

void RoadAnalytics::AddProgressionEvent(Progression status, const std::string& first, const std::string& second) {
    // Indexed by the numeric value of the status, so the order here must follow the enum's.
    static const char* const kNames[] = {"Start", "Complete", "Fail"};
    eng::Log::info(std::string("progression ") + kNames[static_cast<int>(status)] + " [" + first + "] [" + second + "]");
}

// The key is dropped, so the line equals the one LogEvent writes.
void RoadAnalytics::LogEventWithKeying(const std::string& name, const Params& params, const std::string& key) {
    (void)key;
    eng::Log::info(Line(name, params));
}

void RoadAnalytics::LogEvent(const std::string& name, const Params& params) { eng::Log::info(Line(name, params)); }

} // namespace spyapp
