/*
 * Adds the mobile backend's provider to the base fan-out, sends keyed events as a pair, and reads
 * install time and session number from the application root. Key suffixes pass through the
 * provider's own parameter conversion, so both accept the same value types.
 */
#include "game/services/analytics/GameAnalyticsManager.h"

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/data/ComponentRegistry.h"
#include "game/core/GameBase.h"
#include "game/services/analytics/FirebaseAnalyticsProvider.h"

ENG_REGISTER_COMPONENT(game::GameAnalyticsManager);

namespace game {

namespace {

// The parameter value as the event name's suffix; a value of a type without a text form counts
// as missing.
std::string KeyText(const std::any& value) {
    eng::AnalyticsParameter::Value v;
    try {
        v = FirebaseAnalyticsProvider::ToParameterValue(value);
    } catch (const std::bad_any_cast&) {
        return "unknown";
    }
    // Conversion has already widened int32_t and float, so two numeric branches are enough. What
    // remains must be text, or std::get would throw.
    if (const auto* i = std::get_if<int64_t>(&v)) return eng::format("{0}", *i);
    if (const auto* d = std::get_if<double>(&v)) return eng::format("{0}", *d);
    return std::get<std::string>(v);
}

} // namespace

GameAnalyticsManager* GameAnalyticsManager::Instance() {
    return dynamic_cast<GameAnalyticsManager*>(BaseAnalyticsManager::Instance());
}

float GameAnalyticsManager::TimeFromInstall() const {
    const GameBase* root = GameBase::Instance();
    if (!root) return 0.0f;
    // Both times are taken in UTC, so a change of time zone does not shift the result. An install
    // 36 hours ago gives 1.5.
    const int64_t ticks = eng::DateTime::utcNow().ticks() - root->InstallTime().toUniversalTime().ticks();
    return static_cast<float>(static_cast<double>(ticks) / static_cast<double>(eng::Duration::TicksPerDay));
}

int32_t GameAnalyticsManager::Session() const {
    const GameBase* root = GameBase::Instance();
    return root ? root->SessionIndex() : 0;
}

BaseAnalyticsManager::ProviderList GameAnalyticsManager::GetInitialProviders() {
    ProviderList list = BaseAnalyticsManager::GetInitialProviders();
    list.push_back(std::make_shared<FirebaseAnalyticsProvider>());
    return list;
}

// Event "level_end" with key "result" and the parameter result = "win" sends "level_end" with its
// parameters, then "level_end_win" without any.
void GameAnalyticsManager::LogEventWithKeying(const std::string& eventName, const AnalyticsParametres& parametres,
                                              const std::string& key) {
    LogEvent(eventName, parametres);
    std::string suffix = "unknown";
    for (const auto& [name, value] : parametres)
        if (name == key) {
            // The first parameter of that name decides, even if the list holds it twice. A
            // parameter that is present but empty gives an empty suffix, so the name ends in "_",
            // not in "unknown".
            suffix = KeyText(value);
            break;
        }
    LogEvent(eng::format("{0}_{1}", eventName, suffix));
}

} // namespace game
