/*
 * Fans analytics calls out to the provider list and keeps once-only marks and event counters in
 * the settings store. StartInitialization fills the list and starts its providers; a call made
 * earlier reaches no provider, though subscribers of onEventLogged still hear of events, and marks
 * and counters are still stored. LogEventUnique ends in LogEvent, so a once-only event takes the
 * same road as an ordinary one, while the counter methods touch only the store.
 */
#include "game/services/analytics/BaseAnalyticsManager.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/scene/TypeInfo.h"

namespace game {

namespace {
const std::string kUniquePrefix = "ANALYTIC_EVT_";
const std::string kNumberPrefix = "ANALYTIC_NUM_";
} // namespace

// The copied shared pointers also keep a provider alive through its own call if that call replaces
// the list. Null entries are skipped.
template <class F>
void BaseAnalyticsManager::ForEachProvider(F&& call) {
    // A copy: a provider may start a new initialisation from inside its call.
    const ProviderList list = providers;
    for (const auto& provider : list) {
        try {
            if (provider) call(*provider);
        } catch (...) {
            CatchException(std::current_exception());
        }
    }
}

void BaseAnalyticsManager::start() {
    if (!manualInitialization) StartInitialization();
}

void BaseAnalyticsManager::StartInitialization() {
    // Assigned, not appended: a second initialisation drops the earlier entries, so they get no
    // further events.
    providers = GetInitialProviders();
    ForEachProvider([](IAnalitycsProvider& p) { p.StartInit(); });
}

void BaseAnalyticsManager::LogEvent(const std::string& eventName, const std::optional<AnalyticsParametres>& parametres) {
    ForEachProvider([&](IAnalitycsProvider& p) { p.LogEvent(eventName, parametres); });
    // The event guards each subscriber itself.
    if (!onEventLogged.empty()) onEventLogged.raise(eventName);
}

void BaseAnalyticsManager::SetProperty(const std::string& propertyName, const std::string& value) {
    ForEachProvider([&](IAnalitycsProvider& p) { p.SetProperty(propertyName, value); });
}

void BaseAnalyticsManager::ForceSendEvents() {
    ForEachProvider([](IAnalitycsProvider& p) { p.ForceSendEvents(); });
}

void BaseAnalyticsManager::CatchException(const std::exception_ptr& error) {
    // No stack trace in C++: the exception's type stands in for it.
    std::string message = "unknown error";
    std::string trace = "(unknown)";
    // An exception_ptr shows its content only when rethrown. A thrown value that does not derive
    // from std::exception keeps the two default texts.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = e.what();
        trace = eng::demangle(typeid(e));
    } catch (...) {
    }
    eng::Log::error("Analytics Exception: " + message + "\n" + trace);
}

// Event "level_end" with data "3" gives "ANALYTIC_EVT_level_end3". These keys live in stored
// settings, so a changed prefix or order would make events already marked count as new.
std::string BaseAnalyticsManager::GetUniqueKey(const std::string& eventName, const std::string& uniqueData) {
    return kUniquePrefix + eventName + uniqueData;
}

bool BaseAnalyticsManager::IsEventLogged(const std::string& eventName, const std::string& uniqueData) const {
    return eng::Settings::instance().hasKey(GetUniqueKey(eventName, uniqueData));
}

void BaseAnalyticsManager::LogEventUnique(const std::string& eventName,
                                          const std::optional<AnalyticsParametres>& parameters,
                                          const std::string& uniqueData, bool uniqueIsChecked) {
    const std::string key = GetUniqueKey(eventName, uniqueData);
    auto& store = eng::Settings::instance();
    // With uniqueIsChecked the lookup is left out and the event goes out even if its mark exists;
    // it suits a caller that has just asked IsEventLogged.
    if (!uniqueIsChecked && store.hasKey(key)) return;
    store.setInt(key, 1);
    // The mark is saved before the event is sent, so a crash in between loses the event instead of
    // sending it twice. A provider's failure does not take the mark back.
    store.save();
    LogEvent(eventName, parameters);
}

int32_t BaseAnalyticsManager::GetNumberEvent(const std::string& keyEvent) const {
    return eng::Settings::instance().getInt(kNumberPrefix + keyEvent, 0);
}

int32_t BaseAnalyticsManager::IncrementNumberEvent(const std::string& keyEvent) {
    // A key that was never stored reads as 0, so the first call returns 0 and stores 1. At
    // 2147483647 the stored value becomes -2147483648.
    const int32_t count = GetNumberEvent(keyEvent);
    auto& store = eng::Settings::instance();
    // Wraps like the platform's 32-bit integers instead of overflowing.
    store.setInt(kNumberPrefix + keyEvent, static_cast<int32_t>(static_cast<uint32_t>(count) + 1u));
    store.save();
    return count;
}

} // namespace game
