#pragma once
// The phone's mobile analytics backend: a dependency check, the collection switch, named events
// with typed parameters and user properties. The stand-in keeps a journal in memory and appends
// every event and property as one JSON line to "analytics_events.jsonl" in the persistent data
// directory; a line it cannot write is logged and dropped, never thrown.
#include <cstdint>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tasks/Task.h"

namespace eng {

// The outcome of the backend's dependency check; only Available lets it run.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther
};
const char* toString(DependencyStatus status);

// One event parameter: integers go as 64-bit, floats as double; there is no bool form.
struct AnalyticsParameter {
    using Value = std::variant<int64_t, double, std::string>;
    std::string name;
    Value value;
    bool operator==(const AnalyticsParameter&) const = default;
};

class IAnalyticsBackend {
public:
    virtual ~IAnalyticsBackend() = default;
    /// Checks and repairs the backend's dependencies; the status arrives in a later frame.
    virtual Task<DependencyStatus> checkAndFixDependencies() = 0;
    /// Switches event collection; the task ends in a later frame.
    virtual Task<void> setAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void logEvent(const std::string& name) = 0;
    /// Parameters keep their order.
    virtual void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
};

class AnalyticsBackend : public Subsystem, public IAnalyticsBackend {
public:
    static constexpr const char* JournalFile = "analytics_events.jsonl";

    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
        bool withParameters = false;  // logEvent(name, {}) and logEvent(name) differ
        bool operator==(const Event&) const = default;
    };

    static AnalyticsBackend& instance() { return Engine::get<AnalyticsBackend>(); }

    // Script for tests: what the dependency check answers.
    DependencyStatus dependencyStatus = DependencyStatus::Available;

    Task<DependencyStatus> checkAndFixDependencies() override;
    Task<void> setAnalyticsCollectionEnabled(bool enabled) override;
    void logEvent(const std::string& name) override;
    void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void setUserProperty(const std::string& name, const std::string& value) override;

    // Journal: the events and properties received, in order.
    const std::vector<Event>& events() const { return events_; }
    const std::vector<std::pair<std::string, std::string>>& userProperties() const { return properties_; }
    bool collectionEnabled() const { return collectionEnabled_; }
    int dependencyChecks() const { return dependencyChecks_; }

    /// One event as its journal line (no line end).
    static std::string eventLine(const Event& event);

private:
    void append(const std::string& line);

    std::vector<Event> events_;
    std::vector<std::pair<std::string, std::string>> properties_;
    bool collectionEnabled_ = false;
    int dependencyChecks_ = 0;
    std::ofstream journal_;
    std::string journalPath_;
    bool writeFailed_ = false;  // logged once until a line goes through again
};

} // namespace eng
