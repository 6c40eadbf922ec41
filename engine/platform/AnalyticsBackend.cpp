/*
 * Records analytics events and user properties twice: in memory, and as one JSON object per line
 * in a local journal file. Both kinds of record are stored in memory first and then go through
 * append, which opens the journal on demand and reopens it after a failure or a change of path. A
 * failed write therefore costs the journal line but not the record in memory. The dependency check
 * and the collection switch update their state at once and hand back a task for the answer.
 */
#include "engine/platform/AnalyticsBackend.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/Answers.h"

namespace eng {

const char* toString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new one is not handled.
    return "UnavailableOther";
}

Task<DependencyStatus> AnalyticsBackend::checkAndFixDependencies() {
    ++dependencyChecks_;
    return platform::answerLater(dependencyStatus);
}

Task<void> AnalyticsBackend::setAnalyticsCollectionEnabled(bool enabled) {
    collectionEnabled_ = enabled;
    return platform::answerLater();
}

void AnalyticsBackend::logEvent(const std::string& name) {
    events_.push_back(Event{name, {}, false});
    append(eventLine(events_.back()));
}

void AnalyticsBackend::logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    // The flag keeps an empty list apart from no list: the first writes "parameters":[], the
    // overload above writes no such key.
    events_.push_back(Event{name, parameters, true});
    append(eventLine(events_.back()));
}

void AnalyticsBackend::setUserProperty(const std::string& name, const std::string& value) {
    // A name set again adds another entry; earlier values stay.
    properties_.emplace_back(name, value);
    append(nlohmann::json{{"property", name}, {"value", value}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::string AnalyticsBackend::eventLine(const Event& event) {
    nlohmann::json line = {{"event", event.name}};
    if (event.withParameters) {
        nlohmann::json parameters = nlohmann::json::array();
        for (const AnalyticsParameter& p : event.parameters) {
            nlohmann::json entry = {{"name", p.name}};
            // The key tells the type, so a reader can tell integer 1 from double 1.0: an int64
            // parameter level of 3 becomes {"int":3,"name":"level"}.
            if (const auto* i = std::get_if<int64_t>(&p.value)) entry["int"] = *i;
            else if (const auto* d = std::get_if<double>(&p.value)) entry["double"] = *d;
            else entry["text"] = std::get<std::string>(p.value);
            parameters.push_back(std::move(entry));
        }
        line["parameters"] = std::move(parameters);
    }
    // Texts from outside may hold anything: invalid UTF-8 is replaced, never thrown.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AnalyticsBackend::append(const std::string& line) {
    const std::string path = Files::pathOf(JournalFile);
    // The path is looked up for every line, so a changed location moves the journal with the next
    // record.
    if (path != journalPath_ || !journal_.is_open()) {
        journal_.close();
        // Closing a stream that is not open sets its fail bit, which is reset here before opening.
        journal_.clear();
        journal_.open(path, std::ios::out | std::ios::app | std::ios::binary);
        journalPath_ = path;
    }
    if (journal_.is_open()) {
        journal_ << line << '\n';
        // Flushing per line brings a write error to light in the check below, and leaves no
        // finished line in the stream's buffer.
        journal_.flush();
    }
    if (journal_.is_open() && journal_.good()) {
        writeFailed_ = false;
        return;
    }
    // One warning per run of failures; a successful write arms it again.
    if (!writeFailed_) Log::warning(std::string("Analytics journal '") + path + "' cannot be written; events are not kept");
    writeFailed_ = true;
    journal_.close();  // try again with the next line
}

} // namespace eng
