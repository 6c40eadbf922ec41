#pragma once
// The stored key-value settings: 32-bit integers, 32-bit floats and texts by key. Changes stay in
// memory until save(), which replaces "prefs.json" in the persistent data directory atomically.
// An unreadable file is kept aside as "prefs.json.bad" (then ".bad.2", ...) and the store starts
// empty; an unreadable entry of a readable file is left out alone. A value that would make the file
// larger than its reader takes is refused, so what is saved can always be read back.
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsFile.h"

namespace eng {

class Settings : public Subsystem {
public:
    static constexpr const char* FileName = "prefs.json";

    Settings();  // loads the file of the current persistent data directory
    static Settings& instance() { return Engine::get<Settings>(); }

    bool hasKey(const std::string& key) const { return values_.count(key) > 0; }
    // False, with a logged error and the old value kept, when the store would grow past the file limit.
    bool setInt(const std::string& key, int32_t value) { return put(key, value); }
    bool setFloat(const std::string& key, float value) { return put(key, value); }
    bool setString(const std::string& key, std::string value) { return put(key, std::move(value)); }
    void deleteKey(const std::string& key) { values_.erase(key); }

    // The stored value, or the default when the key is missing or holds another type.
    int32_t getInt(const std::string& key, int32_t defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string getString(const std::string& key, const std::string& defaultValue = {}) const;

    // Writes the whole store; a failure is logged and returned.
    Files::Result save();
    // Calls of save() so far.
    int64_t flushCount() const { return flushes_; }

private:
    template <class T>
    const T* find(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
    }
    bool put(const std::string& key, SettingsValue value);
    void load();

    SettingsMap values_;
    int64_t flushes_ = 0;
};

} // namespace eng
