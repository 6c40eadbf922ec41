#pragma once
// The mobile backend's remote configuration: defaults handed over by the game, a fetch of the
// remote values and their activation over the defaults. The stand-in's "server" is the JSON
// object in "remote_config.json" in the persistent data directory (key -> boolean, number or
// text); no file means no remote values. A damaged file is logged and fails the fetch, so the
// defaults stay. Tests can make every fetch fail.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/tasks/Task.h"

namespace eng {

using RemoteValue = std::variant<bool, int64_t, double, std::string>;
using RemoteValues = std::map<std::string, RemoteValue>;

// The value as text: "true"/"false", integers in decimal, doubles in the shortest round-trip form.
std::string remoteValueText(const RemoteValue& value);

enum class RemoteValueSource { Static, Default, Remote };

struct RemoteConfigValue {
    std::optional<RemoteValue> value;  // none for a key known nowhere
    RemoteValueSource source = RemoteValueSource::Static;
};

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    /// Replaces the defaults; ends in a later frame.
    virtual Task<void> setDefaultsAsync(RemoteValues defaults) = 0;
    /// Fetches the remote values unless the cached ones are younger than the age; a failure
    /// faults the task. Fetched values wait for activateAsync.
    virtual Task<void> fetchAsync(int64_t cacheExpirationSeconds) = 0;
    /// Makes the fetched values active; true when that changed anything.
    virtual Task<bool> activateAsync() = 0;
    /// The active value, else the default, else none.
    virtual RemoteConfigValue getValue(const std::string& key) const = 0;
};

class RemoteConfig : public Subsystem, public IRemoteConfig {
public:
    static constexpr const char* FileName = "remote_config.json";
    static constexpr size_t MaxBytes = 1u << 20;

    static RemoteConfig& instance() { return Engine::get<RemoteConfig>(); }

    // Script for tests: when set, every fetch fails with this message.
    std::optional<std::string> fetchFailure;

    Task<void> setDefaultsAsync(RemoteValues defaults) override;
    Task<void> fetchAsync(int64_t cacheExpirationSeconds) override;
    Task<bool> activateAsync() override;
    RemoteConfigValue getValue(const std::string& key) const override;

    const RemoteValues& defaults() const { return defaults_; }
    int fetches() const { return fetches_; }

    /// Reads the file's JSON object strictly; false with a reason on any fault.
    static bool decode(const std::string& text, RemoteValues& out, std::string& error);

private:
    RemoteValues defaults_;
    std::optional<RemoteValues> fetched_;
    RemoteValues active_;
    int fetches_ = 0;
};

} // namespace eng
